#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "uifw/ShowHideTransition.h"
#include "uifw/text/Phrase.h"
#include "uifw/widgets/Text.h"

namespace uifw {

// A modal screen, on the root object of a popup template. It shows and hides itself animated
// (scale and fade, on unscaled time), may hide itself after an authored time, and is destroyed
// once its hide has finished. The game prepares it between creation and Show: label texts and
// the two replaceable actions.
class Popup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Popup";
    static void Describe(engine::FieldSet<Popup>& fields) {
        fields.Field("transition", &Popup::transition)
            .Field("labels", &Popup::labels)
            .Field("autoHideAfter", &Popup::autoHideAfter)
            .Field("closedByBackKey", &Popup::closedByBackKey)
            .Field("dim", &Popup::dim)
            .Method("Show", &Popup::Show)
            .Method("Hide", &Popup::Hide);
    }

    // Showing and hiding; each does nothing when the popup is already on its way there.
    void Show();
    void Hide();
    bool isShown() const { return state_ == State::Showing || state_ == State::Shown; }

    // Preparing
    // Label i shows text i; labels beyond the list keep their text.
    void SetLabelTexts(const std::vector<std::string>& texts);
    // Label `index` says a phrase: words built around values, looked up in the language.
    void SayLabel(std::size_t index, std::string pattern, std::vector<std::string> arguments, Arguments kind);
    // Called when the show begins, and once the hide has finished (before the popup goes).
    // Setting one replaces the action set before.
    void SetShowStartAction(std::function<void()> action) { showStart_ = std::move(action); }
    void SetHideFinishedAction(std::function<void()> action) { hideFinished_ = std::move(action); }

    // The popup's name in the catalogue, which is its object's name.
    const std::string& popupName() const;
    // Opacity for drawing, 0 to 1.
    float alpha() const { return transitionState_.alpha(transition); }

    ShowHideStyle transition;
    std::vector<engine::Handle<Text>> labels;
    float autoHideAfter = 0;  // seconds shown before it hides itself; 0 never
    // False for a popup that only its own buttons may close (a settlement): the back key leaves it.
    bool closedByBackKey = true;
    // Laid over everything behind the popup while it is open, fading with it.
    engine::Color dim{0, 0, 0, 0.5f};

protected:
    void Update() override;
    void OnDestroy() override;

private:
    enum class State { Created, Showing, Shown, Hiding, Finished };
    void ApplyLook();
    void FinishHide();

    State state_ = State::Created;
    ShowHideTransition transitionState_;
    float shownFor_ = 0;
    std::function<void()> showStart_;
    std::function<void()> hideFinished_;
};

}  // namespace uifw
