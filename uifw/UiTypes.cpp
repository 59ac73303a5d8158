/*
 * Enters the UI framework's component types, from layout and widgets to popups, views and the
 * navigation graph, in the engine's TypeRegistry through a single function.
 */
#include "uifw/UiTypes.h"

#include "engine/content/ComponentType.h"
#include "uifw/RectTransform.h"
#include "uifw/events/NavigationGraph.h"
#include "uifw/events/StartActions.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupOpener.h"
#include "uifw/views/View.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/GridLayout.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/ModelView.h"
#include "uifw/widgets/ProgressBar.h"
#include "uifw/widgets/ScrollList.h"
#include "uifw/widgets/Scrollbar.h"
#include "uifw/widgets/Slider.h"
#include "uifw/widgets/Text.h"
#include "uifw/widgets/Toggle.h"

namespace uifw {

// A new UI component needs its own line here and its header included above. The navigation graph
// also looks components up in this registry when it searches for event cycles, and takes a type it
// can't find as sending nothing, so this has to run before a graph is loaded.
void RegisterUiTypes() {
    engine::TypeRegistry::Register<RectTransform>();
    engine::TypeRegistry::Register<Text>();
    engine::TypeRegistry::Register<Image>();
    engine::TypeRegistry::Register<ProgressBar>();
    engine::TypeRegistry::Register<Button>();
    engine::TypeRegistry::Register<Slider>();
    engine::TypeRegistry::Register<Toggle>();
    engine::TypeRegistry::Register<Scrollbar>();
    engine::TypeRegistry::Register<ScrollList>();
    engine::TypeRegistry::Register<GridLayout>();
    engine::TypeRegistry::Register<ModelView>();
    engine::TypeRegistry::Register<Popup>();
    engine::TypeRegistry::Register<PopupOpener>();
    engine::TypeRegistry::Register<View>();
    engine::TypeRegistry::Register<NavigationGraph>();
    engine::TypeRegistry::Register<StartActions>();
}

}  // namespace uifw
