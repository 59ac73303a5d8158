#include "app/headless/autoplay/MenuHands.h"

#include <algorithm>

#include "app/headless/ObjectPaths.h"
#include "app/headless/ScenarioRunner.h"
#include "app/headless/WidgetUse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "sdk/ads/AdScreen.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupStack.h"

namespace {

// The shipped rewarded video plays 10 s: well past it an ad is stuck, not slow.
constexpr int kLongestAdFrames = 60 * script::kFramesPerSecond;

// The popup that a widget at `path` is part of; none for a widget outside every popup.
const uifw::Popup* PopupOfWidget(const engine::World& world, const std::string& path) {
    std::string ignored;
    const engine::GameObject* object = ObjectPaths::Find(world, path, ignored);
    for (const engine::Transform* at = object ? &object->transform() : nullptr; at; at = at->parent())
        if (const auto* popup = at->gameObject().GetComponent<uifw::Popup>()) return popup;
    return nullptr;
}

}  // namespace

bool MenuHands::Press(const std::string& path, int maxFrames, std::string& error) {
    WaitOutAd();
    for (int frame = 0; frame <= maxFrames; ++frame) {
        error = WidgetUse::PressButton(world_, path);
        if (error.empty()) return true;
        PutAwayCardOver(path);
        Step();
    }
    return false;
}

// Popups stack in the order they showed: a popup above the screen, once that screen shows, came
// up over it, and every popup is over a page of the menu. A screen still on its way in is waited for.
void MenuHands::PutAwayCardOver(const std::string& path) const {
    const uifw::Popup* screen = PopupOfWidget(world_, path);
    uifw::Popup* top = uifw::PopupStack::Top();
    if (top && top != screen && (!screen || screen->isShown()) && top->isShown()) top->Hide();
}

void MenuHands::WaitOutAd() {
    for (int frame = 0; frame < kLongestAdFrames && sdk::ads::AdScreen::FullScreen(); ++frame) Step();
}

bool MenuHands::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        Step();
    }
    // Checks once more, so that a condition met by the last step still counts.
    return done();
}

void MenuHands::Step() {
    world_.Step(ScenarioRunner::kFrameSeconds);
    ++frames_;
}

std::vector<uifw::Popup*> MenuHands::Popups() const {
    std::vector<uifw::Popup*> popups;
    std::string ignored;
    if (const engine::GameObject* parent = ObjectPaths::Find(world_, "Main Menu/Popups", ignored))
        for (const engine::Transform* child : parent->transform().children())
            if (auto* popup = child->gameObject().GetComponent<uifw::Popup>()) popups.push_back(popup);
    return popups;
}

std::vector<uifw::Popup*> MenuHands::ShownPopups() const {
    std::vector<uifw::Popup*> shown = Popups();
    std::erase_if(shown, [](const uifw::Popup* popup) { return !popup->isShown(); });
    return shown;
}

bool MenuHands::AnyPopupNotShown() const {
    const std::vector<uifw::Popup*> popups = Popups();
    return std::any_of(popups.begin(), popups.end(), [](const uifw::Popup* popup) { return !popup->isShown(); });
}

void MenuHands::PutAwayPopups(const uifw::Popup* kept, std::string_view keptName) const {
    // ShownPopups returns a separate list, so hiding a popup does not disturb the loop.
    for (uifw::Popup* popup : ShownPopups())
        if (popup != kept && popup->popupName() != keptName) popup->Hide();
}
