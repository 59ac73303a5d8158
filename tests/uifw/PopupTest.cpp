/*
 * Tests popups from the catalogue that makes them through show, hide and removal, together with
 * the stack that keeps input from what lies below. A test writes a popup file, gets an instance,
 * sets its texts or actions and shows it, then runs frames to move its transitions on. Frames last
 * a sixtieth of a second, and the frame counts are chosen to fall just before or just after a
 * transition's end. The fixture also records the popup trace, so that tests can compare what was
 * shown, hidden or missing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiContent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"
#include "uifw/popups/PopupStack.h"
#include "uifw/popups/PopupTrace.h"
#include "uifw/widgets/Text.h"

namespace {

class PopupTest : public UiContentTest {
protected:
    PopupTest() {
        // The watcher writes into this fixture, so the destructor removes it. An entry is the kind
        // and the name, as in \"show LevelUp\".
        watcher_ = uifw::PopupTrace::AddWatcher([this](uifw::PopupTrace::Kind kind, std::string_view name) {
            trace_.push_back(std::string(uifw::PopupTrace::KindName(kind)) + " " + std::string(name));
        });
    }
    ~PopupTest() override { uifw::PopupTrace::RemoveWatcher(watcher_); }

    // The index is not checked, so the popup must have that many labels.
    std::string LabelText(uifw::Popup& popup, int index) { return popup.labels[index]->text; }

    std::vector<std::string> trace_;
    int watcher_ = 0;
};

TEST_F(PopupTest, AnInstanceIsFreshAndLivesUnderTheMenusPopups) {
    // The name holds a typographic apostrophe, which must come through the file name, the path and
    // the popup's own name unchanged.
    const std::string name = "PVP - Rival\u2019s Turn";
    WritePopup(name);
    LoadMenu(R"({"name": "Canvas"})");
    uifw::Popup* first = uifw::PopupCatalogue::Get(name);
    uifw::Popup* second = uifw::PopupCatalogue::Get(name);
    ASSERT_TRUE(first && second);
    // Getting the same name twice gives two objects, so changing one leaves the other as authored.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->gameObject().Path(), "Main Menu/Popups/" + name);
    EXPECT_EQ(first->popupName(), name);
    EXPECT_FALSE(first->isShown());
}

TEST_F(PopupTest, InstancesLiveOnTheHomeSceneTheGameNamesEvenWithAMenuLoaded) {
    WritePopup("Card");
    content_.Write("scenes/Title.json", R"({"objects": [{"name": "Canvas"}]})");
    LoadMenu(R"({"name": "Canvas"})");
    Load("Title");
    // Both scenes are loaded, so the menu would be there to take the popup; the scene named here
    // goes before it.
    uifw::PopupCatalogue::SetHomeScene("Title");
    uifw::Popup* popup = uifw::PopupCatalogue::Get("Card");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject().Path(), "Title/Popups/Card");
}

// A name to ask for and the file, if there is one, that must not be taken for it.
struct MissingCase {
    const char* name;
    const char* writtenFile;  // null: nothing written
    const char* text;
};

class PopupMissingTest : public PopupTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(PopupMissingTest, GivesNoneWithADebugLineNamingIt) {
    const MissingCase& given = GetParam();
    if (given.writtenFile) content_.Write(given.writtenFile, given.text);
    EXPECT_EQ(uifw::PopupCatalogue::Get(given.name), nullptr);
    EXPECT_TRUE(traces_.Contains("log", std::string("popup \"") + given.name + "\" is not in the catalogue"));
    // The trace has this one entry and no other, so a miss is told once.
    EXPECT_EQ(trace_, std::vector<std::string>{std::string("missing ") + given.name});
}

// In turn: no file; a plain apostrophe asked for where the file has the typographic one; a name
// with a slash, refused though a file lies at that path; a file whose object has no Popup; and one
// with an unknown component.
INSTANTIATE_TEST_SUITE_P(
    Names, PopupMissingTest,
    ::testing::Values(MissingCase{"PvpToturial", nullptr, ""},
                      MissingCase{"Rival's Turn", "popups/Rival\u2019s Turn.json", R"({"name": "A", "components": [{"Popup": {}}]})"},
                      MissingCase{"sub/Card", "popups/sub/Card.json", R"({"name": "A", "components": [{"Popup": {}}]})"},
                      MissingCase{"NoPopup", "popups/NoPopup.json", R"({"name": "A"})"},
                      MissingCase{"Broken", "popups/Broken.json", R"({"name": "A", "components": [{"Nope": {}}]})"}));

TEST_F(PopupTest, APopupOfTemplatesThatMultiplyIsMissingAndTheLogNamesItsFile) {
    // Each level instances the next twice: 2^20 objects, far past what one popup may build.
    for (int i = 0; i < 20; ++i) {
        // Half0 holds Half1 twice, and so on to Half19, which holds Half20 twice. Twenty doublings
        // give 2^20 = 1048576 leaves out of 21 tiny files.
        const std::string next = R"({"template": "Half)" + std::to_string(i + 1) + R"("})";
        content_.Write("templates/Half" + std::to_string(i) + ".json",
                       R"({"name": "H", "children": [)" + next + ", " + next + "]}");
    }
    // Ends the chain: without it the deepest level would name a template that does not exist, and
    // the popup would fail for that reason instead.
    content_.Write("templates/Half20.json", R"({"name": "Leaf"})");
    content_.Write("popups/Swarm.json", R"({"name": "Swarm", "components": [{"Popup": {}}],
                                           "children": [{"template": "Half0"}]})");
    LoadMenu(R"({"name": "Canvas"})");
    const std::size_t before = world_->objectCount();
    EXPECT_EQ(uifw::PopupCatalogue::Get("Swarm"), nullptr);
    EXPECT_EQ(trace_, std::vector<std::string>{"missing Swarm"});
    EXPECT_TRUE(traces_.Contains("log", "cannot instantiate template: popups/Swarm.json: "));
    EXPECT_TRUE(traces_.Contains("log", "the most one scene or popup builds"));
    // What was built before the limit stopped it has been taken away again, so a refused popup
    // does not leave its parts in the world.
    EXPECT_EQ(world_->objectCount(), before + 1) << "only the popups' container is left";
}

TEST_F(PopupTest, TheFirstLabelShowsTheFirstText) {
    WritePopup("ToolTip");
    uifw::Popup* popup = uifw::PopupCatalogue::Get("ToolTip");
    ASSERT_TRUE(popup);
    // One text for two labels: the first is set, even to an empty text, and the second keeps what
    // its file gave it.
    popup->SetLabelTexts({""});
    EXPECT_EQ(LabelText(*popup, 0), "");
    EXPECT_EQ(LabelText(*popup, 1), "body");
    // A text beyond the last label is dropped without harm.
    popup->SetLabelTexts({"Not Enough Coins.", "second", "more than labels"});
    EXPECT_EQ(LabelText(*popup, 0), "Not Enough Coins.");
    EXPECT_EQ(LabelText(*popup, 1), "second");
}

TEST_F(PopupTest, AssigningAnActionReplacesTheOneBefore) {
    WritePopup("Banner", R"({"transition": {"showDuration": 0.1, "hideDuration": 0.1}})");
    std::vector<std::string> calls;
    // The second opening gets a new instance and must run its own two actions once each, with
    // nothing left over from the first.
    for (int opening = 0; opening < 2; ++opening) {
        uifw::Popup* popup = uifw::PopupCatalogue::Get("Banner");
        ASSERT_TRUE(popup);
        popup->SetShowStartAction([&] { calls.push_back("first start"); });
        popup->SetShowStartAction([&] { calls.push_back("start"); });
        popup->SetHideFinishedAction([&] { calls.push_back("first end"); });
        popup->SetHideFinishedAction([&] { calls.push_back("end"); });
        popup->Show();
        // Ten frames are about 0.17 s, enough for a transition of 0.1 s to end.
        Frames(10);
        popup->Hide();
        Frames(10);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end", "start", "end"}));
}

TEST_F(PopupTest, AHiddenPopupGoesOnceItsHideFinishedActionRan) {
    WritePopup("LevelUp", R"({"transition": {"showDuration": 0.1, "hideDuration": 0.5}})");
    uifw::Popup* popup = uifw::PopupCatalogue::Get("LevelUp");
    ASSERT_TRUE(popup);
    // The popup destroys itself after hiding, so its raw pointer cannot tell whether it still
    // lives; the handle turns false when it has gone.
    engine::Handle<uifw::Popup> handle(popup);
    bool aliveInAction = false;
    popup->SetHideFinishedAction([&] { aliveInAction = static_cast<bool>(handle); });
    popup->Show();
    Frames(10);
    popup->Hide();
    Frames(20);  // 0.33 s: still hiding
    EXPECT_TRUE(handle);
    EXPECT_FALSE(aliveInAction);
    // 32 frames since the hide, about 0.53 s, are past the 0.5 s. The action must have run while
    // the popup was still alive, and the popup must be gone by now.
    Frames(12);
    EXPECT_TRUE(aliveInAction);
    EXPECT_FALSE(handle);
    EXPECT_EQ(trace_, (std::vector<std::string>{"show LevelUp", "hide LevelUp"}));
}

TEST_F(PopupTest, AnAuthoredAutoHideHidesAfterItsTimeOnUnscaledTime) {
    WritePopup("ToolTip", R"({"autoHideAfter": 2, "transition": {"showDuration": 0.25, "hideDuration": 0.25}})");
    // With the scale at 0 scaled time stands still, so a transition or a timer that ran on it
    // would not move on at all.
    engine::Time::SetTimeScale(0);
    uifw::Popup* popup = uifw::PopupCatalogue::Get("ToolTip");
    ASSERT_TRUE(popup);
    engine::Handle<uifw::Popup> handle(popup);
    popup->Show();
    Frames(15 + 115);  // shown at 0.25 s, 1.92 s after
    EXPECT_TRUE(popup->isShown());
    // 125 frames after the show ended, about 2.08 s, the 2 s are over.
    Frames(10);
    EXPECT_FALSE(popup->isShown());
    Frames(20);
    EXPECT_FALSE(handle);
    // The scale is static state, not the popup's, so it is put back for what runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(PopupTest, TheShowScalesAndFadesInFromTheAuthoredHiddenLook) {
    WritePopup("Card", R"({"transition": {"showDuration": 1, "hiddenScale": 0.5, "hiddenAlpha": 0}})");
    uifw::Popup* popup = uifw::PopupCatalogue::Get("Card");
    ASSERT_TRUE(popup);
    popup->Show();
    // No frame has run yet: the show itself sets the hidden look, so the popup is not seen at full
    // size for a moment first.
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(popup->alpha(), 0);
    Frames(30);
    // Halfway through, an even fade would stand at about 0.5; the check asks for more, so the fade
    // has to run ahead of an even one.
    EXPECT_GT(popup->alpha(), 0.5f);
    EXPECT_LT(popup->alpha(), 1);
    // 61 frames in all, just past the second that the show takes.
    Frames(31);
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(popup->alpha(), 1);
}

TEST_F(PopupTest, AShownPopupIsModalUntilItHasGone) {
    WritePopup("Room Selection", R"({"transition": {"showDuration": 0.1, "hideDuration": 0.1}})");
    LoadMenu(R"({"name": "Canvas", "children": [{"name": "Play"}]})");
    engine::GameObject& below = At("Main Menu/Canvas/Play");
    uifw::Popup* popup = uifw::PopupCatalogue::Get("Room Selection");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(uifw::PopupStack::IsModalOpen());
    popup->Show();
    // Modal from the call to show on, before a frame has run, so no press can slip through to the
    // menu while the popup fades in.
    EXPECT_TRUE(uifw::PopupStack::IsModalOpen());
    EXPECT_EQ(uifw::PopupStack::Top(), popup);
    EXPECT_FALSE(uifw::PopupStack::ReachesInput(below));
    // The popup's own children still get input; the menu's objects do not.
    EXPECT_TRUE(uifw::PopupStack::ReachesInput(At("Main Menu/Popups/Room Selection/Title")));
    popup->Hide();
    // Checked after the hide has ended, about 0.17 s on against its 0.1 s: input returns to the
    // menu once the popup has gone.
    Frames(10);
    EXPECT_FALSE(uifw::PopupStack::IsModalOpen());
    EXPECT_TRUE(uifw::PopupStack::ReachesInput(below));
}

}  // namespace
