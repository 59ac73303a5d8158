/*
 * Drives the game one fixed step at a time and works its menu. Press and StepUntil both advance
 * through Step, which keeps `frames_` equal to the frames stepped since the last reset.
 */
#include "app/headless/autoplay/MenuHands.h"

#include "app/headless/ObjectPaths.h"
#include "app/headless/ScenarioRunner.h"
#include "app/headless/WidgetUse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "uifw/popups/Popup.h"

bool MenuHands::Press(const std::string& path, int maxFrames, std::string& error) {
    // Tries before stepping, so a ready button costs no frame. Each refusal steps one frame, even
    // with `maxFrames` 0, and the last reason stays in `error`.
    for (int frame = 0; frame <= maxFrames; ++frame) {
        error = WidgetUse::PressButton(world_, path);
        if (error.empty()) return true;
        Step();
    }
    return false;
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

std::vector<uifw::Popup*> MenuHands::ShownPopups() const {
    std::vector<uifw::Popup*> shown;
    std::string ignored;
    if (const engine::GameObject* popups = ObjectPaths::Find(world_, "Main Menu/Popups", ignored))
        for (const engine::Transform* child : popups->transform().children())
            if (auto* popup = child->gameObject().GetComponent<uifw::Popup>(); popup && popup->isShown())
                shown.push_back(popup);
    return shown;
}

void MenuHands::PutAwayPopups(const uifw::Popup* kept, std::string_view keptName) const {
    // ShownPopups returns a separate list, so hiding a popup does not disturb the loop.
    for (uifw::Popup* popup : ShownPopups())
        if (popup != kept && popup->popupName() != keptName) popup->Hide();
}
