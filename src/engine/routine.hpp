#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

/// What a routine waits for. It always resumes on a later frame.
struct Wait {
    float seconds = 0;
    bool unscaled = false;
    std::function<bool()> condition;
};

/// A method that can `co_await nextFrame()`, `seconds(t)`, `realSeconds(t)` or `until(condition)`.
/// It does nothing before it is given to Component::start. Take its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool done() const { return handle_.done(); }
    Wait& wait() { return handle_.promise().wait; }
    /// Runs to the next wait, passing on what the routine throws.
    void resume() {
        handle_.resume();
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

inline Wait nextFrame() {
    return {};
}
inline Wait seconds(float time) {
    return {.seconds = time};
}
inline Wait realSeconds(float time) {
    return {.seconds = time, .unscaled = true};
}
inline Wait until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}
