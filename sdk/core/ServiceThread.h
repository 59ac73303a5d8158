#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

namespace sdk {

// The thread of an outside service: the stand-ins deliver their notifications from one, as the
// real SDKs do. Its jobs wait on the service clock (ServiceClock), which the game moves once a
// frame, so a job runs on this thread, in the order of due times, exactly when the clock
// passes its due time: the same script gives the same deliveries, run after run.
class ServiceThread {
public:
    explicit ServiceThread(std::string name);
    ~ServiceThread();  // drops what is left and joins
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    // Scheduling, from the main thread or from a job: `job` runs on this thread when the clock
    // reaches now + delay ("now" is the clock's time, or within a job the job's due time).
    void Schedule(double delaySeconds, std::function<void()> job);
    // Drops every job that has not run (a new run).
    void Clear();

    const std::string& name() const { return name_; }
    bool IsCurrentThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    friend class ServiceClock;
    struct Job {
        double due;
        std::uint64_t order;
        std::function<void()> run;
    };
    struct LaterFirst {
        bool operator()(const Job& a, const Job& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };

    // Driven by the clock: run everything due by `time`, then report idle. False when nothing
    // is due, and so nothing to wait for.
    bool BeginAdvance(double time);
    bool WaitIdle(double timeoutSeconds);

    void Work();
    bool HasDueJob() const;  // with the lock held

    std::string name_;
    int index_;  // its place among the services, for ordering deliveries
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::priority_queue<Job, std::vector<Job>, LaterFirst> jobs_;
    std::uint64_t nextOrder_ = 0;
    double runUntil_ = 0;
    bool advancing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

// The one clock of the outside services: the unscaled time of the game's frames. Moving it runs
// every service's due jobs on their threads and waits for them, so when it returns every
// notification due by then has been handed over (HandOver).
class ServiceClock {
public:
    static void AdvanceTo(double time);  // main thread; never moves back
    static double Now();                 // the last time advanced to; within a job, its due time

    // Where a delivery stands in the order: its due time, then its service, then its place.
    struct Stamp {
        double due;
        int service;
        std::uint64_t order;
        auto operator<=>(const Stamp&) const = default;
    };
    // The stamp for something posted now from this thread.
    static Stamp NextStamp();

    static constexpr double kWaitLimitSeconds = 5;  // a service stuck longer is left behind, logged
};

}  // namespace sdk
