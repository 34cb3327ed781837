#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace detail {
/// Outlives its object for as long as a Ref looks at it.
struct Life {
    int holders = 1;
    bool alive = true;
};
void release(Life* life);
[[noreturn]] void throwEmptyRef(const char* type);
}  // namespace detail

/// Base of everything a Ref can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool alive() const { return life_->alive; }

protected:
    /// Empties every Ref now, although the memory may be kept a little longer.
    void expire() { life_->alive = false; }

private:
    template <class>
    friend class Ref;
    detail::Life* life_ = new detail::Life;
};

/// A handle that owns nothing, reads as empty once its target is gone and throws when used empty.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? static_cast<const Tracked*>(target)->life_ : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : Ref(other.target_, other.life_) {}
    Ref(Ref&& other) noexcept : target_(other.target_), life_(std::exchange(other.life_, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}
    ~Ref() {
        if (life_) detail::release(life_);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        std::swap(life_, other.life_);
        return *this;
    }

    T* get() const { return life_ && life_->alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        if (!get()) detail::throwEmptyRef(typeid(T*).name());
        return target_;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !get(); }

private:
    Ref(T* target, detail::Life* life) : target_(target), life_(life) {
        if (life_) ++life_->holders;
    }

    T* target_ = nullptr;
    detail::Life* life_ = nullptr;
};
