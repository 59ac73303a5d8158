#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class RoutineScheduler;

// Who a routine belongs to: the owner's identity, to stop all of its routines by, and a flag that
// reads false once the owner is destroyed, which ends them.
struct RoutineOwner {
    const void* identity = nullptr;
    std::shared_ptr<const bool> alive;
};

enum class RoutineWait { None, ScaledSeconds, RealSeconds, NextFrame, Condition };

// One started routine: the coroutine at its root, the innermost one that runs now, and what it waits for.
struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    RoutineId id = 0;
    RoutineOwner owner;
    Routine::Handle root;
    Routine::Handle current;
    RoutineWait wait = RoutineWait::None;
    double resumeAt = 0;
    std::function<bool()> condition;
    std::uint64_t notBeforeFrame = 0;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool failed = false;
};

// Runs the routines of one world: starts them, resumes them when their wait is over, ends them
// with their owner.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starting runs the routine at once up to its first wait.
    RoutineId Start(RoutineOwner owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const void* ownerIdentity);
    void StopAll();

    // Called once a frame, after the updates.
    void ResumeDue();

    // The clock the waits read; the world sets it at the start of every frame.
    void SetClock(std::uint64_t frame, double scaledTime, double realTime);
    std::uint64_t Frame() const { return frame_; }
    double ScaledTime() const { return scaledTime_; }
    double RealTime() const { return realTime_; }

    std::size_t ActiveCount() const;

private:
    void Run(RoutineState& state);
    bool IsDue(RoutineState& state) const;
    static bool ConditionHolds(RoutineState& state);
    void RemoveEnded();
    // A record for a new routine: an ended one's, or a new one.
    std::unique_ptr<RoutineState> TakeState();

    std::vector<std::unique_ptr<RoutineState>> states_;
    // Kept so that a routine's start and end allocate no more than its coroutine frame.
    std::vector<std::unique_ptr<RoutineState>> ended_;
    std::vector<std::unique_ptr<RoutineState>> spare_;
    RoutineId nextId_ = 1;
    std::uint64_t frame_ = 0;
    double scaledTime_ = 0;
    double realTime_ = 0;
    int resumeDepth_ = 0;
};

}  // namespace engine
