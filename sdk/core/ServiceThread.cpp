#include "sdk/core/ServiceThread.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>

#include "engine/system/CurrentException.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"

namespace sdk {
namespace {

struct Services {
    std::mutex mutex;
    std::vector<ServiceThread*> threads;
    // nextIndex only grows, so an index is not given twice and the stamps of two services cannot
    // tie.
    int nextIndex = 0;
};

Services& Registry() {
    static Services services;
    return services;
}

std::atomic<double>& ClockTime() {
    static std::atomic<double> time{0};
    return time;
}

std::atomic<std::uint64_t>& MainThreadPosts() {
    static std::atomic<std::uint64_t> posts{0};
    return posts;
}

// What the running job is, on a service's thread.
thread_local int t_service = -1;
thread_local double t_jobDue = 0;
thread_local std::uint64_t t_posts = 0;

// A new run starts its clock at zero with nothing scheduled.
void ResetServices() {
    ClockTime() = 0;
    Services& services = Registry();
    const std::lock_guard lock(services.mutex);
    for (ServiceThread* thread : services.threads) thread->Clear();
}

const engine::RunState::Registration serviceThreadRunState("sdk::ServiceClock", &ResetServices);

}  // namespace

ServiceThread::ServiceThread(std::string name) : name_(std::move(name)) {
    Services& services = Registry();
    {
        const std::lock_guard lock(services.mutex);
        index_ = services.nextIndex++;
        services.threads.push_back(this);
    }
    // Started last, outside the registry lock: Work reads index_, which must be set by then.
    thread_ = std::thread([this] { Work(); });
}

ServiceThread::~ServiceThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_ = {};
    }
    wake_.notify_all();
    thread_.join();
    Services& services = Registry();
    const std::lock_guard lock(services.mutex);
    std::erase(services.threads, this);
}

void ServiceThread::Schedule(double delaySeconds, std::function<void()> job) {
    // Counting from the job's due time keeps chains independent of frame length: a job due at 2.0
    // but run by a frame at 2.3 that asks for a delay of 0.2 gets 2.2, and the new job still runs
    // in that same advance.
    const double now = t_service == index_ ? t_jobDue : ClockTime().load();
    const std::lock_guard lock(mutex_);
    jobs_.push(Job{now + std::max(0.0, delaySeconds), nextOrder_++, std::move(job)});
}

void ServiceThread::Clear() {
    const std::lock_guard lock(mutex_);
    jobs_ = {};
}

bool ServiceThread::BeginAdvance(double time) {
    {
        const std::lock_guard lock(mutex_);
        runUntil_ = time;
        // Most frames nothing is due: the thread sleeps on.
        if (!HasDueJob()) return false;
        advancing_ = true;
    }
    wake_.notify_one();
    return true;
}

bool ServiceThread::WaitIdle(double timeoutSeconds) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [this] { return !advancing_; });
}

bool ServiceThread::HasDueJob() const { return !jobs_.empty() && jobs_.top().due <= runUntil_; }

void ServiceThread::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || advancing_; });
        if (stopping_) return;
        while (!stopping_ && HasDueJob()) {
            Job job = jobs_.top();
            jobs_.pop();
            // The lock is not held while the job runs, so the job can call Schedule or Clear on
            // this thread without deadlock; the queue is looked at afresh afterwards.
            lock.unlock();
            t_service = index_;
            t_jobDue = job.due;
            // An exception that left the thread's function would end the process.
            try {
                job.run();
            } catch (...) {
                engine::Log::Error(name_ + ": a service job failed: " + engine::CurrentExceptionMessage());
            }
            job.run = nullptr;  // what it holds goes before the clock says idle
            t_service = -1;
            lock.lock();
        }
        advancing_ = false;
        idle_.notify_all();
    }
}

void ServiceClock::AdvanceTo(double time) {
    const double target = std::max(time, ClockTime().load());
    ClockTime() = target;
    Services& services = Registry();
    const std::lock_guard lock(services.mutex);
    // Every thread with due jobs is woken before the first wait, so the services work side by
    // side.
    std::vector<ServiceThread*> working;
    for (ServiceThread* thread : services.threads)
        if (thread->BeginAdvance(target)) working.push_back(thread);
    for (ServiceThread* thread : working)
        if (!thread->WaitIdle(kWaitLimitSeconds))
            engine::Log::Error(thread->name() + ": the service has not answered for " +
                               std::to_string(static_cast<int>(kWaitLimitSeconds)) + " s; the game goes on without it");
}

double ServiceClock::Now() { return t_service >= 0 ? t_jobDue : ClockTime().load(); }

ServiceClock::Stamp ServiceClock::NextStamp() {
    if (t_service >= 0) return Stamp{t_jobDue, t_service, t_posts++};
    // INT_MAX puts the main thread's posts after those of every service with the same due time.
    return Stamp{ClockTime().load(), INT_MAX, MainThreadPosts()++};
}

}  // namespace sdk
