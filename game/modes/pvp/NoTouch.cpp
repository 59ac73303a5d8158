/*
 * Looks up the notice once when enabled, then polls the first touch every frame and lets its phase
 * decide whether the notice is active. All switching goes through ShowNotice, which resolves the
 * handle each time, so with no notice found the calls do nothing.
 */
#include "game/modes/pvp/NoTouch.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/system/Log.h"

void NoTouch::OnEnable() {
    const engine::GameObject* view = engine::GameObject::Find(kViewName);
    const engine::Transform* notice = view ? view->transform().Find(kNoticeName) : nullptr;  // a direct child
    rival = notice ? &notice->gameObject() : nullptr;
    if (!rival)
        engine::Log::Warning(std::string("NoTouch: no \"") + kNoticeName + "\" under \"" + kViewName +
                             "\"; touches during the rival's turn show nothing");
    ShowNotice(false);
}

void NoTouch::Update() { MobileDetect(); }

// A finger still down at this point has its Ended phase go unseen by Update, so the notice is
// hidden here.
void NoTouch::OnDisable() { ShowNotice(false); }

void NoTouch::MobileDetect() {
    if (engine::Input::touchCount() == 0) return;
    switch (engine::Input::GetTouch(0).phase) {
        case engine::TouchPhase::Began:
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            ShowNotice(true);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            ShowNotice(false);
            break;
    }
}

void NoTouch::ShowNotice(bool shown) {
    if (engine::GameObject* notice = rival.Get()) notice->SetActive(shown);
}
