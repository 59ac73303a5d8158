#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/text/Phrase.h"

namespace Pve {
struct LevelAsset;
}

// Opens the catalogue's popups, animated: a screen shown as it is authored by its name (from a
// button's binding, a navigation step's "popup" or code), one that needs preparing by an opener
// of its own. A popup the catalogue lacks shows nothing; the catalogue says so. One hub lives for the whole game: it survives scene loads, and
// a later copy removes its whole object at once.
class PopupHub : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PopupHub";
    static void Describe(engine::FieldSet<PopupHub>& fields) {
        fields.Method("Open", &PopupHub::Open)
            .Method("OpenToolTip", &PopupHub::OpenToolTip)
            .Method("OpenPvePause", &PopupHub::OpenPvePause);
    }

    // The live hub; absent before the first scene that holds one.
    static inline engine::Handle<PopupHub> Instance;

    // A screen shown as it is authored ("Settings", "Room Selection").
    void Open(std::string name);

    // A short card whose first label shows `text` ("Not Enough Coins.").
    void OpenToolTip(std::string text);
    // The same, saying a phrase ("Stage {0} is still locked: win this stage first.").
    void SayToolTip(std::string pattern, std::vector<std::string> arguments,
                    uifw::Arguments kind = uifw::Arguments::AsTheyAre);
    // The card that says what a fortune wheel paid, a phrase ("+{0} Coins").
    void SayWheelPrize(const uifw::Phrase& prize);

    // A level's card, describing `levelData`: a record its level list holds, which the card refers to.
    void OpenLevelInfo(const Pve::LevelAsset& levelData);
    // The pause card of the level being played; nothing while no level plays.
    void OpenPvePause();

    // A banner (a duel's turn card) showing `text` ("2/3") in its round label: `onShow` runs as it
    // starts to show, `onHidden` once it has hidden, each replacing the action set before. Nothing
    // when the catalogue has no such banner.
    void OpenBanner(const char* popupName, const std::string& text, std::function<void()> onShow,
                    std::function<void()> onHidden);

    // The catalogue names
    static constexpr const char* kToolTip = "ToolTip";
    static constexpr const char* kYourTurn = "PVP - Your Turn";
    static constexpr const char* kRivalTurn = "PVP - Rival\u2019s Turn";
    static constexpr const char* kPvpSettlement = "PVP - Settlement";
    static constexpr const char* kFortuneWheel = "Fortune Wheel";
    static constexpr const char* kWheelPrize = "Wheel Prize";
    static constexpr const char* kRoomSelection = "Room Selection";
    static constexpr const char* kLevelSelection = "PVE - Level Selection";
    static constexpr const char* kWinPopup = "PVE - Settlement Win";
    static constexpr const char* kFailPopup = "PVE - Settlement Fail";
    static constexpr const char* kPveTutorial = "PveTutorial";
    static constexpr const char* kPvpTutorial = "PvpToturial";
    static constexpr const char* kShopTutorial = "ShopTutorial";
    static constexpr const char* kLevelInfo = "PVE - Level Info";
    static constexpr const char* kPvePause = "PVE - Pause";

protected:
    void Awake() override;

private:
    static void OpenWithText(const char* popupName, std::string text);  // into its first label
    static void OpenSaying(const char* popupName, std::string pattern, std::vector<std::string> arguments,
                           uifw::Arguments kind);
};
