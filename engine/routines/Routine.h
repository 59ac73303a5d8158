#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct RoutineState;
using RoutineId = std::uint64_t;

// A timed routine: a coroutine that co_awaits waits (WaitForSeconds, NextFrame, WaitUntil,
// WaitForSecondsRealtime) or another Routine. It does nothing until a component starts it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, nullptr); }

    // Awaiting a routine runs it as a step of the awaiting one.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & noexcept { return {handle_}; }
    Awaiter operator co_await() && noexcept { return {handle_}; }

private:
    Handle handle_;
};

// Logs the exception being handled as the error that ended a routine.
void LogRoutineError();

// Frame lengths are floats, so a sum of them strays from the decimal time it stands for by a few
// parts in 10^8 of it; a wait or a delay that is due to within this is due.
inline constexpr double kDueTolerance = 1e-5;

// Waits. Each suspends the routine until the routines phase of a later frame.
struct WaitForSeconds {
    float seconds;  // scaled game time
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;  // unscaled time
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }  // checked from the next frame on, like every wait
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
