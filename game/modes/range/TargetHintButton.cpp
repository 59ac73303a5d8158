/*
 * Asks the rifle for its hint, fills in a fallback when none comes, and empties the rifle's text
 * once a deadline in unscaled time passes.
 */
#include "game/modes/range/TargetHintButton.h"

#include "engine/core/Time.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "uifw/widgets/Text.h"

void TargetHintButton::Ask() {
    BoltActionSniperRifle* aiming = rifle.Get();
    uifw::Text* hint = aiming ? aiming->text.Get() : nullptr;
    if (!hint) return;
    // Emptied first, so any words found after ShowTargetPos are its own answer and not those of an
    // earlier press.
    hint->text.clear();
    aiming->ShowTargetPos();
    if (hint->text.empty()) hint->text = aiming->AimsAtTarget() ? kOnTarget : kNoTargetNear;
    hideAt_ = engine::Time::unscaledTime() + kShownSeconds;
}

void TargetHintButton::Update() {
    if (hideAt_ < 0 || engine::Time::unscaledTime() < hideAt_) return;
    hideAt_ = -1;
    if (BoltActionSniperRifle* aiming = rifle.Get())
        if (uifw::Text* hint = aiming->text.Get()) hint->text.clear();
}
