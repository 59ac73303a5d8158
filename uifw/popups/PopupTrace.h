#pragma once

#include <functional>
#include <string_view>

namespace uifw {

// What happens to popups, for traces: a popup shown or hidden, or a name the catalogue lacks.
class PopupTrace {
public:
    enum class Kind { Show, Hide, Missing };
    static std::string_view KindName(Kind kind);  // "show", "hide", "missing"

    static int AddWatcher(std::function<void(Kind kind, std::string_view popupName)> watcher);
    static void RemoveWatcher(int id);

    // Told by the popups and the catalogue.
    static void Notify(Kind kind, std::string_view popupName);
};

}  // namespace uifw
