#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : states_)
        if (state->root) state->root.destroy();
}

RoutineId RoutineScheduler::Start(RoutineOwner owner, Routine routine) {
    if (!routine.Valid()) return 0;
    std::unique_ptr<RoutineState> state = TakeState();
    state->scheduler = this;
    state->id = nextId_++;
    state->owner = std::move(owner);
    state->root = routine.Release();
    state->current = state->root;
    state->root.promise().state = state.get();
    RoutineState& started = *state;
    const RoutineId id = started.id;
    states_.push_back(std::move(state));
    Run(started);  // a routine that ends at once is freed here
    return id;
}

void RoutineScheduler::Run(RoutineState& state) {
    // The old wait is cleared before resuming because the coroutine records its next one during
    // resume().
    state.wait = RoutineWait::None;
    state.condition = nullptr;
    state.running = true;
    ++resumeDepth_;
    state.current.resume();
    --resumeDepth_;
    state.running = false;
    // An error in a child leaves the root suspended and not done, so the failed flag is checked
    // too.
    if (state.root.done() || state.failed) state.finished = true;
    if (resumeDepth_ == 0) RemoveEnded();
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& state : states_)
        if (state->id == id) state->stopped = true;
    if (resumeDepth_ == 0) RemoveEnded();
}

void RoutineScheduler::StopAllOf(const void* ownerIdentity) {
    for (auto& state : states_)
        if (state->owner.identity == ownerIdentity) state->stopped = true;
    if (resumeDepth_ == 0) RemoveEnded();
}

void RoutineScheduler::StopAll() {
    for (auto& state : states_) state->stopped = true;
    if (resumeDepth_ == 0) RemoveEnded();
}

void RoutineScheduler::SetClock(std::uint64_t frame, double scaledTime, double realTime) {
    frame_ = frame;
    scaledTime_ = scaledTime;
    realTime_ = realTime;
}

bool RoutineScheduler::ConditionHolds(RoutineState& state) {
    try {
        return state.condition();
    } catch (...) {
        // The condition is part of the routine: its error ends the routine, not the frame.
        LogRoutineError();
        state.failed = true;
        state.finished = true;
        return false;
    }
}

bool RoutineScheduler::IsDue(RoutineState& state) const {
    if (state.notBeforeFrame > frame_) return false;
    switch (state.wait) {
        case RoutineWait::None:
        case RoutineWait::NextFrame: return true;
        // With resumeAt at 2.0, a clock of 1.999995 is already due, since adding the tolerance
        // gives 2.000005.
        case RoutineWait::ScaledSeconds: return scaledTime_ + kDueTolerance >= state.resumeAt;
        case RoutineWait::RealSeconds: return realTime_ + kDueTolerance >= state.resumeAt;
        case RoutineWait::Condition: return !state.condition || ConditionHolds(state);
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    // Holding the depth above zero keeps Run and the stop methods from sweeping inside the loop,
    // so the indices stay valid.
    ++resumeDepth_;
    // Routines started while resuming have already run to their first wait this frame.
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *states_[i];
        if (state.finished || state.stopped) continue;
        // The alive flag must not be null. An owner destroyed earlier in this pass ends its
        // routine here.
        if (!*state.owner.alive) {
            state.stopped = true;
            continue;
        }
        if (IsDue(state)) Run(state);
    }
    --resumeDepth_;
    RemoveEnded();
}

std::unique_ptr<RoutineState> RoutineScheduler::TakeState() {
    if (spare_.empty()) return std::make_unique<RoutineState>();
    std::unique_ptr<RoutineState> state = std::move(spare_.back());
    spare_.pop_back();
    return state;
}

void RoutineScheduler::RemoveEnded() {
    const auto isEnded = [](const auto& state) { return !state->running && (state->finished || state->stopped); };
    // Most frames end nothing: nothing to free. A frame's destructors may stop more: another round.
    while (std::any_of(states_.begin(), states_.end(), isEnded)) {
        // Detach first, the rest kept in order: destroying a coroutine frame can run destructors
        // that stop or start other routines, which only mark them while the depth is up.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < states_.size(); ++i) {
            if (isEnded(states_[i])) ended_.push_back(std::move(states_[i]));
            else if (kept++ != i) states_[kept - 1] = std::move(states_[i]);
        }
        states_.resize(kept);
        ++resumeDepth_;
        for (auto& state : ended_)
            if (state->root) state->root.destroy();
        --resumeDepth_;
        // The records go back for the next starts, let go of their owners.
        for (auto& state : ended_) {
            *state = RoutineState{};
            spare_.push_back(std::move(state));
        }
        ended_.clear();
    }
}

std::size_t RoutineScheduler::ActiveCount() const {
    // Stopped routines can stay in the list until the sweep, so they are left out of the count.
    return static_cast<std::size_t>(std::count_if(states_.begin(), states_.end(), [](const auto& state) {
        return !state->finished && !state->stopped;
    }));
}

}  // namespace engine
