#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/system/RunState.h"
#include "sdk/core/HandOver.h"
#include "sdk/core/ServicePump.h"
#include "sdk/core/ServiceThread.h"
#include "support/engine/WorldFixture.h"

namespace sdk {
namespace {

// Two services as the game has them: each delivers on its own thread and hands over.
class ServiceHandOverTest : public ::testing::Test {
protected:
    ServiceHandOverTest() { engine::RunState::ResetAll(); }
    ~ServiceHandOverTest() override { engine::RunState::ResetAll(); }

    // A notification from `service` at now + delay: on the service's thread it notes where it ran
    // and hands `label` over; handled on the main thread it lands in `handled`.
    void Deliver(ServiceThread& service, double delay, std::string label) {
        service.Schedule(delay, [this, &service, label = std::move(label)] {
            if (!service.IsCurrentThread()) offThread = true;
            HandOver::Post([this, label] {
                if (std::this_thread::get_id() != mainThread) offThread = true;
                handled.push_back(label);
            });
        });
    }

    std::vector<std::string> FrameAt(double time) {
        handled.clear();
        ServiceClock::AdvanceTo(time);
        HandOver::Drain();
        return handled;
    }

    ServiceThread ads{"ads"};
    ServiceThread social{"social"};
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> offThread{false};
    std::vector<std::string> handled;
};

TEST_F(ServiceHandOverTest, ANotificationIsHandledOnTheMainThreadAtTheFirstFramePastItsDueTime) {
    Deliver(ads, 0.5, "loaded");
    Deliver(social, 0, "login");
    Deliver(ads, 0, "init");
    EXPECT_EQ(HandOver::Pending(), 0u);  // nothing runs between frames

    EXPECT_EQ(FrameAt(0.25), (std::vector<std::string>{"init", "login"}));  // same due time: by service
    EXPECT_EQ(FrameAt(0.45), (std::vector<std::string>{}));
    EXPECT_EQ(FrameAt(0.5), (std::vector<std::string>{"loaded"}));
    EXPECT_FALSE(offThread);
}

TEST_F(ServiceHandOverTest, AJobSchedulesFromItsOwnDueTimeAndTheClockNeverRunsBack) {
    ads.Schedule(1, [this] {
        Deliver(ads, 0, "opened");
        Deliver(ads, 2, "reward");
        Deliver(ads, 2, "closed");
    });
    EXPECT_EQ(FrameAt(1.5), (std::vector<std::string>{"opened"}));
    EXPECT_EQ(FrameAt(0.1), (std::vector<std::string>{}));  // still 1.5
    EXPECT_EQ(ServiceClock::Now(), 1.5);
    EXPECT_EQ(FrameAt(3), (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(ServiceHandOverTest, WhatAHandledNotificationPostsWaitsForTheNextFrame) {
    HandOver::Post([this] {
        handled.push_back("first");
        HandOver::Post([this] { handled.push_back("second"); });
    });
    EXPECT_EQ(FrameAt(0), (std::vector<std::string>{"first"}));
    EXPECT_EQ(FrameAt(0), (std::vector<std::string>{"second"}));
}

TEST_F(ServiceHandOverTest, ANewRunDropsWhatWasScheduledAndPosted) {
    Deliver(ads, 1, "stale");
    HandOver::Post([this] { handled.push_back("stale post"); });
    engine::RunState::ResetAll();
    EXPECT_EQ(ServiceClock::Now(), 0);
    EXPECT_EQ(FrameAt(5), (std::vector<std::string>{}));
}

// The same requests, made at the same frames, are handled in the same order, however the
// threads happen to be scheduled.
TEST_F(ServiceHandOverTest, TwoRunsOfTheSameRequestsHandleThemAlike) {
    const auto run = [this] {
        engine::RunState::ResetAll();
        std::mt19937 random(7);
        std::uniform_real_distribution<double> delay(0, 0.2);
        std::vector<std::string> all;
        for (int frame = 1; frame <= 75; ++frame) {
            for (int i = 0; i < 5 && frame <= 60; ++i) {
                ServiceThread& service = random() % 2 ? ads : social;
                Deliver(service, delay(random), service.name() + std::to_string(frame) + "." + std::to_string(i));
            }
            for (const std::string& label : FrameAt(frame / 60.0)) all.push_back(label);
        }
        return all;
    };
    const std::vector<std::string> first = run();
    EXPECT_EQ(first.size(), 300u);
    EXPECT_EQ(run(), first);
}

// Thousands of rewards from two threads while frames run: each one arrives once, on the main
// thread, none lost and none doubled.
TEST_F(ServiceHandOverTest, ThousandsOfNotificationsArriveOnceEach) {
    constexpr int kRewards = 4000;
    std::map<int, int> rewardsSeen;
    for (int id = 0; id < kRewards; ++id) {
        ServiceThread& service = id % 2 ? ads : social;
        service.Schedule(id * 0.001, [this, &rewardsSeen, &service, id] {
            if (!service.IsCurrentThread()) offThread = true;
            HandOver::Post([this, &rewardsSeen, id] {
                if (std::this_thread::get_id() != mainThread) offThread = true;
                ++rewardsSeen[id];
            });
        });
    }
    for (int frame = 1; frame <= 300; ++frame) FrameAt(frame / 60.0);
    ASSERT_EQ(rewardsSeen.size(), static_cast<std::size_t>(kRewards));
    for (const auto& [id, count] : rewardsSeen) EXPECT_EQ(count, 1) << id;
    EXPECT_FALSE(offThread);
}

// In a running world the pump hands over at the start of each frame.
class ServicePumpTest : public WorldFixture {};

TEST_F(ServicePumpTest, TheWorldHandsOverAtTheStartOfEachFrame) {
    ServiceThread ads{"ads"};
    Frames(1);  // a pump started late counts from the world's time, not from zero
    ServicePump::EnsureRunning();
    std::vector<double> handledAt;
    ads.Schedule(0.06, [&] { HandOver::Post([&] { handledAt.push_back(world_->time().unscaledTime); }); });
    Frames(3);  // 2/60 to 4/60 s: not yet due at 1/60 + 0.06
    EXPECT_TRUE(handledAt.empty());
    Frames(1);
    ASSERT_EQ(handledAt.size(), 1u);
    EXPECT_NEAR(handledAt[0], 5.0 / 60.0, 1e-6);
}

}  // namespace
}  // namespace sdk
