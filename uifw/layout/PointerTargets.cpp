/*
 * Puts the popup test first, since an object that input cannot reach is refused whatever it
 * carries; after that, one usable widget of the listed types is enough.
 */
#include "uifw/layout/PointerTargets.h"

#include "uifw/popups/PopupStack.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/ScrollList.h"
#include "uifw/widgets/Scrollbar.h"
#include "uifw/widgets/Slider.h"
#include "uifw/widgets/Toggle.h"

namespace uifw {

bool PointerTargets::Takes(const engine::GameObject& object) {
    if (!PopupStack::ReachesInput(object)) return false;
    return Usable<Button>(object) || Usable<Toggle>(object) || Usable<Slider>(object) || Usable<Scrollbar>(object) ||
           Usable<ScrollList>(object);
}

}  // namespace uifw
