/*
 * Takes one popup from creation to destruction. Show and Hide set the state and begin the
 * transition; Update advances it and ends in FinishHide, which destroys the object. The popup
 * stays in PopupStack from Show until FinishHide or OnDestroy, so it is still modal while it fades
 * out.
 */
#include "uifw/popups/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "uifw/popups/PopupStack.h"
#include "uifw/popups/PopupTrace.h"
#include "uifw/widgets/ShowText.h"

namespace uifw {

const std::string& Popup::popupName() const { return gameObject().name(); }

void Popup::Show() {
    // A popup that is still hiding may be shown again; a finished one may not, since its object is
    // already due for destruction.
    if (isShown() || state_ == State::Finished) return;
    if (state_ == State::Created) transitionState_.SnapHidden();
    state_ = State::Showing;
    transitionState_.BeginShow();
    ApplyLook();
    // A popup shown again while hiding is still in the stack; Push moves it to the top.
    PopupStack::Push(*this);
    PopupTrace::Notify(PopupTrace::Kind::Show, popupName());
    if (showStart_) {
        const auto action = showStart_;  // the action may replace itself
        action();
    }
}

void Popup::Hide() {
    if (!isShown()) return;
    state_ = State::Hiding;
    transitionState_.BeginHide();
    PopupTrace::Notify(PopupTrace::Kind::Hide, popupName());
}

void Popup::SetLabelTexts(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size() && i < labels.size(); ++i)
        if (Text* label = labels[i].Get()) label->text = texts[i];
}

void Popup::SayLabel(std::size_t index, std::string pattern, std::vector<std::string> arguments, Arguments kind) {
    if (index < labels.size()) SayText(labels[index], std::move(pattern), std::move(arguments), kind);
}

void Popup::Update() {
    const float delta = engine::Time::unscaledDeltaTime();
    switch (state_) {
        case State::Showing:
            if (transitionState_.Advance(delta, transition)) {
                state_ = State::Shown;
                shownFor_ = 0;
            }
            break;
        case State::Shown:
            shownFor_ += delta;
            // The tolerance lets a sum of frame times that lands just short of the limit count as
            // due.
            if (autoHideAfter > 0 && shownFor_ >= autoHideAfter - static_cast<float>(engine::kDueTolerance)) Hide();
            break;
        case State::Hiding:
            if (transitionState_.Advance(delta, transition)) FinishHide();
            break;
        case State::Created:
        case State::Finished:
            break;
    }
    ApplyLook();
}

void Popup::FinishHide() {
    state_ = State::Finished;
    // Leaves the stack before the action runs, so an action that asks for the top popup does not
    // find this one.
    PopupStack::Remove(*this);
    if (hideFinished_) {
        const auto action = hideFinished_;
        action();
    }
    engine::Destroy(&gameObject());
}

void Popup::ApplyLook() {
    const float scale = transitionState_.scale(transition);
    transform().SetLocalScale({scale, scale, 1});
}

// Covers a popup destroyed before its hide finished; after FinishHide there is nothing left to
// remove.
void Popup::OnDestroy() { PopupStack::Remove(*this); }

}  // namespace uifw
