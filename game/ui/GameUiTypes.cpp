/*
 * Makes the menu's components known to the engine's type registry, one call per class, and then
 * lets three classes add what the inspector can read of them. The registry calls are templates on
 * the class itself, so each component's header has to be included here. Plain helpers such as
 * HudPalette and MenuState derive from no component and need no entry.
 */
#include "game/ui/GameUiTypes.h"

#include "engine/content/ComponentType.h"
#include "game/ui/AccessibilityButton.h"
#include "game/ui/AccessibilityPopup.h"
#include "game/ui/ActiveTabMark.h"
#include "game/ui/BackKey.h"
#include "game/ui/ChangeCoin.h"
#include "game/ui/ChangeDiamond.h"
#include "game/ui/ControlsHint.h"
#include "game/ui/ControlsPopup.h"
#include "game/ui/DeveloperToolsView.h"
#include "game/ui/InternetDetection.h"
#include "game/ui/LanguageButton.h"
#include "game/ui/MenuStateCtrl.h"
#include "game/ui/PaletteColour.h"
#include "game/ui/PlayerHistory.h"
#include "game/ui/PlayerLevelLabel.h"
#include "game/ui/PopupHub.h"
#include "game/ui/QualityToggle.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/SoundCaptions.h"
#include "game/ui/StorePage.h"
#include "game/ui/SwipeMenu.h"
#include "game/ui/TutorialButtonFunction.h"
#include "game/ui/TutorialManager.h"
#include "uifw/focus/KeyboardFocus.h"

void RegisterGameUiTypes() {
    engine::TypeRegistry::Register<ChangeCoin>();
    engine::TypeRegistry::Register<ChangeDiamond>();
    engine::TypeRegistry::Register<PlayerHistory>();
    engine::TypeRegistry::Register<DeveloperToolsView>();
    engine::TypeRegistry::Register<InternetDetection>();
    // The namespace belongs to the C++ class alone: MenuStateCtrl, for one, gives its kTypeName
    // without "UiCtrl".
    engine::TypeRegistry::Register<UiCtrl::SwipeMenu>();
    engine::TypeRegistry::Register<PopupHub>();
    engine::TypeRegistry::Register<UiCtrl::MenuStateCtrl>();
    engine::TypeRegistry::Register<UiCtrl::ActiveTabMark>();
    engine::TypeRegistry::Register<TutorialManager>();
    engine::TypeRegistry::Register<TutorialButtonFunction>();
    engine::TypeRegistry::Register<BackKey>();
    engine::TypeRegistry::Register<PlayerLevelLabel>();
    engine::TypeRegistry::Register<SettingsPopup>();
    engine::TypeRegistry::Register<QualityToggle>();
    engine::TypeRegistry::Register<LanguageButton>();
    engine::TypeRegistry::Register<PaletteColour>();
    engine::TypeRegistry::Register<AccessibilityPopup>();
    engine::TypeRegistry::Register<AccessibilityButton>();
    engine::TypeRegistry::Register<SoundCaptions>();
    engine::TypeRegistry::Register<ControlsPopup>();
    engine::TypeRegistry::Register<ControlsHint>();
    engine::TypeRegistry::Register<StorePage>();
    // This can run before any menu is loaded: the lookup it registers reads
    // MenuStateCtrl::Instance each time it is asked and answers with an error text while there is
    // none.
    UiCtrl::MenuStateCtrl::RegisterInspectables();
    TutorialManager::RegisterInspectables();
    // KeyboardFocus adds only its inspectables here; its type is not among those registered above.
    uifw::KeyboardFocus::RegisterInspectables();
}
