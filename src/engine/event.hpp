#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/ref.hpp"

/// A function that is called only while its owner lives.
///
/// It is made from an owner and either one of the owner's methods, with any leading arguments, or a lambda. Both may
/// leave out the call's own arguments. A lambda may capture its owner by reference; anything else that can be
/// destroyed must be captured as a Ref.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Owner, class Fn, class... Bound>
    Callback(Owner& owner, Fn fn, Bound... bound) : owner_(static_cast<const Tracked&>(owner)) {
        if constexpr (std::is_member_function_pointer_v<Fn>) {
            bind(fn, &owner, bound...);
        } else {
            bind(fn, bound...);
        }
    }

    explicit operator bool() const { return bool(owner_); }
    bool ownedBy(const Tracked& owner) const { return owner_ == &owner; }

    void operator()(Args... args) const {
        // The copy lets a handler replace or clear itself.
        if (owner_) std::function<void(Args...)>{fn_}(args...);
    }

private:
    template <class Fn, class... Bound>
    void bind(Fn fn, Bound... bound) {
        fn_ = [fn, bound...]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::is_invocable_v<Fn&, Bound&..., Args...>) {
                std::invoke(fn, bound..., args...);
            } else {
                std::invoke(fn, bound...);
            }
        };
    }

    Ref<const Tracked> owner_;
    std::function<void(Args...)> fn_;
};

/// Any number of callbacks, called in the order they were added.
template <class... Args>
class Event {
public:
    template <class Owner, class... Handler>
    void add(Owner& owner, Handler... handler) {
        std::erase_if(handlers_, [](const auto& h) { return !h; });
        handlers_.emplace_back(owner, handler...);
    }
    void remove(const Tracked& owner) {
        std::erase_if(handlers_, [&](const auto& h) { return h.ownedBy(owner); });
    }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

    void operator()(Args... args) const {
        for (const auto& handler : std::vector(handlers_)) handler(args...);
    }

private:
    std::vector<Callback<Args...>> handlers_;
};
