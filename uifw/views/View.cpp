/*
 * Shows and hides a page by starting a transition that Update advances each frame; the object
 * stays active until a hide has finished.
 */
#include "uifw/views/View.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace uifw {

void View::Show() {
    if (isVisible()) return;
    // Only an inactive page starts from hidden; one caught while hiding is not reset, which would
    // make it jump.
    if (!gameObject().activeSelf()) transitionState_.SnapHidden();
    hiding_ = false;
    transitionState_.BeginShow();
    // Applied before activation, so the page does not appear at a stale scale.
    ApplyLook();
    gameObject().SetActive(true);
}

void View::Hide() {
    if (!isVisible()) return;
    hiding_ = true;
    transitionState_.BeginHide();
}

bool View::isVisible() const { return gameObject().activeSelf() && !hiding_; }

void View::Update() {
    const bool finished = transitionState_.Advance(engine::Time::unscaledDeltaTime(), transition);
    ApplyLook();
    // A finished show also arrives here, so hiding_ decides whether to deactivate.
    if (finished && hiding_) {
        hiding_ = false;
        gameObject().SetActive(false);
    }
}

void View::ApplyLook() {
    const float scale = transitionState_.scale(transition);
    transform().SetLocalScale({scale, scale, 1});
}

}  // namespace uifw
