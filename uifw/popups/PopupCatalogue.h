#pragma once

#include <string>

namespace uifw {

class Popup;

// The popups of the game by name: one object template per popup in content/popups/NAME.json,
// the file named exactly as the popup (typographic apostrophes included). The template's root
// carries the Popup component.
class PopupCatalogue {
public:
    // A fresh instance, not yet shown, at "Main Menu/Popups/NAME" (under the active scene's
    // "Popups" when the main menu is not loaded). None, with a debug line naming the popup, when
    // the catalogue has no popup of that name or its template does not build.
    static Popup* Get(const std::string& name);

    // Where instances go: the root object "Popups" of the main menu scene.
    static constexpr const char* kMenuScene = "Main Menu";
    static constexpr const char* kContainer = "Popups";
};

}  // namespace uifw
