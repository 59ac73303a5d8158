/*
 * Moves a focus among the reachable controls by key and acts on the focused one. After the
 * routines it reads the frame's keys, lays the screen out once, answers the keys in turn on that
 * layout, then checks that the focus still stands on a reachable control. FocusOrder decides where
 * a key leads; the state kept between frames is the focused object and whether the focus shows.
 */
#include "uifw/focus/KeyboardFocus.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/inspect/Inspector.h"
#include "engine/system/TraceSink.h"
#include "uifw/layout/PointerTargets.h"
#include "uifw/layout/UiLayout.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/ScrollList.h"
#include "uifw/widgets/Slider.h"
#include "uifw/widgets/Toggle.h"

namespace uifw {
namespace {

// A focused slider moves by this share of its range a key.
constexpr float kSliderStep = 0.05f;

// Null when the object is not in the order, which callers take to mean that the focus was lost.
const UiElement* FocusedElementIn(const std::vector<const UiElement*>& order, const engine::GameObject* object) {
    const auto at = std::find_if(order.begin(), order.end(), [object](const UiElement* e) { return e->object == object; });
    return at == order.end() ? nullptr : *at;
}

// Starts at the parent and takes the nearest list, so in nested lists the innermost one scrolls.
ScrollList* ScrollListHolding(engine::GameObject& object) {
    for (engine::Transform* up = object.transform().parent(); up; up = up->parent())
        if (auto* list = up->gameObject().GetComponent<ScrollList>()) return list;
    return nullptr;
}

}  // namespace

// Hiding leaves focused_ alone, so the next key can show the focus where it was.
const engine::GameObject* KeyboardFocus::shown() const { return shown_ ? focused_.Get() : nullptr; }

void KeyboardFocus::RegisterInspectables() {
    engine::Inspector::Register("Focus.path", [](engine::Inspector::Indices) -> std::optional<engine::InspectValue> {
        const engine::GameObject* shown = engine::World::Current().Get<KeyboardFocus>().shown();
        return shown ? shown->Path() : std::string();
    });
}

void KeyboardFocus::AfterRoutines() {
    const engine::InputState& input = engine::World::Current().input();
    // A pad's trigger holds the pointer too, but the pad still moves the focus.
    if (input.pointerPressed && !input.usingPad) shown_ = false;
    const std::vector<Key> keys = KeysOfThisFrame();
    // Without keys or a shown focus there is nothing to keep up, and the layout need not be
    // collected.
    if (keys.empty() && !shown_) return;
    const std::vector<UiElement> elements = UiLayout::Collect(engine::World::Current().screenSize);
    for (const Key key : keys) Answer(key, elements);
    // Runs even without keys, since a control can go away or a popup open in a frame with no key
    // press.
    Follow(elements);
}

// Keys pressed in one frame are answered in this fixed order, not the order they were struck: with
// Tab and Return together, the focus moves first and the newly focused control is pressed.
std::vector<KeyboardFocus::Key> KeyboardFocus::KeysOfThisFrame() {
    using engine::Input;
    std::vector<Key> keys;
    const bool shift = Input::GetKey("Left Shift") || Input::GetKey("Right Shift");
    if (Input::GetKeyDown("Tab")) keys.push_back(shift ? Key::Previous : Key::Next);
    if (Input::GetKeyDown("Up Arrow")) keys.push_back(Key::Up);
    if (Input::GetKeyDown("Down Arrow")) keys.push_back(Key::Down);
    if (Input::GetKeyDown("Left Arrow")) keys.push_back(Key::Left);
    if (Input::GetKeyDown("Right Arrow")) keys.push_back(Key::Right);
    if (Input::GetKeyDown("Return")) keys.push_back(Key::Press);
    return keys;
}

void KeyboardFocus::Answer(Key key, const std::vector<UiElement>& elements) {
    // Worked out anew for each key, as the one before may have changed which controls take input.
    const std::vector<const UiElement*> order = FocusOrder::Reachable(elements);
    const UiElement* current = FocusedElementIn(order, focused_.Get());
    // The first key only shows where the focus is.
    if (!shown_ || !current) {
        shown_ = true;
        // The old control if it is still reachable, else the first in reading order. On a screen
        // without controls this clears the focus, though it still counts as shown.
        FocusOn(current ? current : FocusOrder::Step(order, nullptr, 1));
        return;
    }
    switch (key) {
    case Key::Next: FocusOn(FocusOrder::Step(order, current->object, 1)); return;
    case Key::Previous: FocusOn(FocusOrder::Step(order, current->object, -1)); return;
    case Key::Press: PressFocused(); return;
    case Key::Left:
    case Key::Right:
        // A slider uses up Left and Right even at the end of its range, so only Up, Down and Tab
        // leave it. For other controls these keys fall through to the move below.
        if (MoveSlider(key == Key::Right ? 1 : -1)) return;
        break;
    case Key::Up:
    case Key::Down: break;
    }
    const auto direction = key == Key::Up     ? FocusOrder::Direction::Up
                           : key == Key::Down ? FocusOrder::Direction::Down
                           : key == Key::Left ? FocusOrder::Direction::Left
                                              : FocusOrder::Direction::Right;
    // With nothing that way, the focus stays where it is.
    if (const UiElement* next = FocusOrder::Toward(order, *current, direction)) FocusOn(next);
}

void KeyboardFocus::Follow(const std::vector<UiElement>& elements) {
    if (!shown_) return;
    const std::vector<const UiElement*> order = FocusOrder::Reachable(elements);
    const UiElement* current = FocusedElementIn(order, focused_.Get());
    if (!current) {
        // Returns without scrolling; if the new control lies in a list, the next frame's call
        // brings it into view.
        FocusOn(FocusOrder::Step(order, nullptr, 1));
        return;
    }
    if (!current->clip) return;
    if (ScrollList* list = ScrollListHolding(*current->object)) list->BringIntoView(current->rect, *current->clip);
}

void KeyboardFocus::FocusOn(const UiElement* element) {
    engine::GameObject* object = element ? element->object : nullptr;
    // Staying on the same control writes nothing, so the trace holds one line for each real move.
    if (focused_.Get() == object) return;
    focused_ = object;
    if (object) engine::TraceSink::Write("focus", object->Path());
}

// Return has no effect on a slider. Usability is asked again here, at the moment of the press.
void KeyboardFocus::PressFocused() {
    engine::GameObject* object = focused_.Get();
    if (!object) return;
    if (auto* button = PointerTargets::Usable<Button>(*object)) {
        button->Press();
        return;
    }
    if (auto* toggle = PointerTargets::Usable<Toggle>(*object)) toggle->Flip();
}

bool KeyboardFocus::MoveSlider(int step) {
    engine::GameObject* object = focused_.Get();
    Slider* slider = object ? PointerTargets::Usable<Slider>(*object) : nullptr;
    if (!slider) return false;
    // On a slider from 0 to 10, one key moves the value by 0.05 * 10 = 0.5.
    slider->SetValue(slider->value() + static_cast<float>(step) * kSliderStep * (slider->maxValue - slider->minValue));
    return true;
}

}  // namespace uifw
