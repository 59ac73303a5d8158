/*
 * Matches a press on the store's sheet with its release and passes a completed click to the Store.
 * The sheet's state is asked for afresh at each end, so only pressed_ is carried between them.
 */
#include "app/window/StorePointer.h"

#include "app/render/StoreSheetLayout.h"
#include "sdk/store/Store.h"

using sdk::store::ConfirmationOnScreen;
using sdk::store::Store;

// The sheet takes a press beside its buttons as well; pressed_ is then None and the release does
// nothing.
bool StorePointer::Press(engine::Vector2 point, engine::Vector2 screen) {
    pressed_ = At(point, screen);
    return SheetUp();
}

void StorePointer::Release(engine::Vector2 point, engine::Vector2 screen) {
    const Target released = At(point, screen);
    const Target pressed = pressed_;
    pressed_ = Target::None;
    // If the sheet moves from Confirm to Failed in between, Confirm no longer matches what lies
    // under the pointer and nothing is pressed.
    if (released != pressed) return;
    switch (released) {
        case Target::Confirm: Store::PressConfirm(); break;
        case Target::Cancel: Store::PressCancel(); break;
        case Target::Dismiss: Store::PressDismiss(); break;
        case Target::None: break;
    }
}

bool StorePointer::SheetUp() { return Store::Confirmation().has_value(); }

// Only the buttons the sheet shows in its step count.
StorePointer::Target StorePointer::At(engine::Vector2 point, engine::Vector2 screen) {
    const auto sheet = Store::Confirmation();
    if (!sheet) return Target::None;
    if (sheet->step == ConfirmationOnScreen::Step::Failed)
        return StoreSheetLayout::DismissButton(screen).Contains(point) ? Target::Dismiss : Target::None;
    // In any other step the sheet has no button to press, though it still takes the press.
    if (sheet->step != ConfirmationOnScreen::Step::Confirm) return Target::None;
    if (StoreSheetLayout::ConfirmButton(screen).Contains(point)) return Target::Confirm;
    if (StoreSheetLayout::CancelButton(screen).Contains(point)) return Target::Cancel;
    return Target::None;
}
