#pragma once

#include <string>

namespace uifw {

class Popup;

// The popups of the game by name: one object template per popup in content/popups/NAME.json,
// the file named exactly as the popup (typographic apostrophes included). The template's root
// carries the Popup component.
class PopupCatalogue {
public:
    // A fresh instance, not yet shown, at "HOME/Popups/NAME" (under the active scene's "Popups"
    // when the home scene is not loaded). None, with a debug line naming the popup, when the
    // catalogue has no popup of that name or its template does not build.
    static Popup* Get(const std::string& name);

    // Where instances go: the root object "Popups" of the home scene, the one the game keeps
    // loaded under its modes (it names it once at start); none named, the active scene's.
    static void SetHomeScene(std::string scene);
    static constexpr const char* kContainer = "Popups";

private:
    static inline std::string homeScene_;
};

}  // namespace uifw
