/*
 * Implements the coroutine side of routines: frame ownership, nesting and waiting. The promises of
 * nested routines share one RoutineState, whose `current` names the innermost coroutine, the one
 * to resume. Awaiting a child hands that role down, and a normal finish hands it back to the
 * parent. Each wait records in the state when the scheduler may resume.
 */
#include "engine/routines/Routine.h"

#include <string>

#include "engine/routines/RoutineScheduler.h"
#include "engine/system/CurrentException.h"
#include "engine/system/Log.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void LogRoutineError() { Log::Error("a routine stopped on an error: " + CurrentExceptionMessage()); }

void Routine::promise_type::unhandled_exception() {
    // The exception is still being handled here, so its message can be read. The failed flag then
    // keeps FinalAwaiter from resuming the parent, so a child's error ends the whole routine.
    LogRoutineError();
    if (state) state->failed = true;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> done) noexcept {
    promise_type& promise = done.promise();
    if (promise.parent && promise.state && !promise.state->failed) {
        promise.state->current = promise.parent;
        return promise.parent;
    }
    // With no parent, or after a failure, control returns to whoever called resume().
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    RoutineState* state = parent.promise().state;
    child.promise().parent = parent;
    child.promise().state = state;
    if (state) state->current = child;
    return child;
}

namespace {
void Suspend(Routine::Handle routine, RoutineWait wait, double resumeAt) {
    RoutineState* state = routine.promise().state;
    if (!state) return;
    state->wait = wait;
    state->resumeAt = resumeAt;
    // Even a wait of zero seconds made in frame 7 cannot end before frame 8.
    state->notBeforeFrame = state->scheduler->Frame() + 1;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle routine) const noexcept {
    RoutineState* state = routine.promise().state;
    if (state) Suspend(routine, RoutineWait::ScaledSeconds, state->scheduler->ScaledTime() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const noexcept {
    RoutineState* state = routine.promise().state;
    if (state) Suspend(routine, RoutineWait::RealSeconds, state->scheduler->RealTime() + seconds);
}

void NextFrame::await_suspend(Routine::Handle routine) const noexcept {
    Suspend(routine, RoutineWait::NextFrame, 0);
}

void WaitUntil::await_suspend(Routine::Handle routine) const noexcept {
    RoutineState* state = routine.promise().state;
    if (!state) return;
    Suspend(routine, RoutineWait::Condition, 0);
    state->condition = condition;
}

}  // namespace engine
