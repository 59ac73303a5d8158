/*
 * Writes small menu scenes into a content fixture, loads them into a game world and checks what
 * the detector in them does to its lock overlays, to the log and to a second detector.
 * MenuWithLocks builds the scene text, and a test picks the number of locks to suit its case. The
 * detector instance and the network reachability are static state that outlives a test, so the
 * fixture's destructor resets both.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/system/Network.h"
#include "game/ui/InternetDetection.h"
#include "support/engine/ContentFixture.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/widgets/Text.h"

namespace {

// A menu with `count` lock overlays, each with its text one level down, as the home page has.
std::string MenuWithLocks(int count) {
    std::string locks;
    std::string objects;
    for (int i = 0; i < count; ++i) {
        const std::string name = "Lock " + std::to_string(i);
        objects += R"({"name": ")" + name + R"(", "children": [{"name": "Label", "components": [{"Text": {"text": "?"}}]}]},)";
        // The comma precedes each name but the first, so a count of 2 gives "Lock 0", "Lock 1".
        // The objects can each end in a comma because the Detector object follows them.
        locks += (i ? ", \"" : "\"") + name + "\"";
    }
    return R"({"objects": [)" + objects + R"({"name": "Detector", "components": [{"InternetDetection": {"nonePveLock": [)" +
           locks + "]}}]}]}";
}

class InternetDetectionTest : public GameWorldFixture {
protected:
    InternetDetectionTest() { content_.Write("project.json", "{}"); }
    ~InternetDetectionTest() override {
        InternetDetection::Instance.Reset();
        engine::Network::SetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
    }
    ContentFixture content_;
};

TEST_F(InternetDetectionTest, ShowsLocksOneTwoAndFourAllWithTheUnlockText) {
    content_.Write("scenes/Menu.json", MenuWithLocks(5));
    Load("Menu");
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& lock = At("Menu/Lock " + std::to_string(i));
        // The label text is checked on all five locks, the hidden 0 and 3 included.
        EXPECT_EQ(lock.activeSelf(), i == 1 || i == 2 || i == 4) << i;
        EXPECT_EQ(At("Menu/Lock " + std::to_string(i) + "/Label").GetComponent<uifw::Text>()->text, "Unlock at Level 30");
    }
}

TEST_F(InternetDetectionTest, TooFewLocksAreReportedNotReadPast) {
    content_.Write("scenes/Menu.json", MenuWithLocks(2));
    Load("Menu");
    EXPECT_TRUE(At("Menu/Lock 1").activeSelf());
    // With two entries, indices 2 and 4 lie past the end; each is logged by its own number, and
    // lock 1 is still shown.
    EXPECT_TRUE(traces_.Contains("log", "no lock overlay at 2"));
    EXPECT_TRUE(traces_.Contains("log", "no lock overlay at 4"));
}

TEST_F(InternetDetectionTest, ReachabilityAndItsPeriodicCheck) {
    content_.Write("scenes/Menu.json", MenuWithLocks(5));
    Load("Menu");
    Frames(1);
    EXPECT_TRUE(InternetDetection::InternetDetect());
    engine::Network::SetReachability(engine::NetworkReachability::ViaCarrierDataNetwork);
    EXPECT_TRUE(InternetDetection::InternetDetect());
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(InternetDetection::InternetDetect());
    // InternetDetect itself writes no such line: 1740 frames pass without it, and it appears
    // within the next 120. At 60 frames a second that puts the check between 29 and 31 seconds.
    Frames(60 * 29);
    EXPECT_FALSE(traces_.Contains("log", "the network is not reachable"));
    Frames(60 * 2);
    EXPECT_TRUE(traces_.Contains("log", "the network is not reachable"));
}

TEST_F(InternetDetectionTest, ASecondDetectorGoesAtTheEndOfTheFrame) {
    content_.Write("scenes/Menu.json", MenuWithLocks(5));
    content_.Write("scenes/Other.json", MenuWithLocks(5));
    Load("Menu");
    InternetDetection* first = InternetDetection::Instance.Get();
    Load("Other");
    // The frame has to run out before the second detector's object is gone and At throws.
    Frames(1);
    EXPECT_EQ(InternetDetection::Instance.Get(), first);
    EXPECT_THROW(At("Other/Detector"), std::runtime_error);
}

}  // namespace
