/*
 * Writes the duel's state into the HUD's widgets and keeps no score or shot count of its own.
 * Awake publishes the instance, through which the duel controller calls Init once and then passes
 * a side's whole record after each of its shots. Widgets are held by handles that may be empty, so
 * a HUD without some markers or a wind arrow still works.
 */
#include "game/modes/pvp/FightingUi.h"

#include <array>
#include <string>

#include "game/modes/pvp/ModeCtrl.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/util/NumberFormat.h"
#include "uifw/widgets/ShowText.h"

namespace Pvp {

// The strings are the names under which content fills these handles; renaming a member is
// harmless, while renaming a string cuts the link to existing scenes.
void FightingUi::Describe(engine::FieldSet<FightingUi>& fields) {
    fields.Field("playerAvatar", &FightingUi::playerAvatar)
        .Field("playerName", &FightingUi::playerName)
        .Field("playerScore", &FightingUi::playerScore)
        .Field("playerShots", &FightingUi::playerShots)
        .Field("playerCounter", &FightingUi::playerCounter)
        .Field("rivalAvatar", &FightingUi::rivalAvatar)
        .Field("rivalName", &FightingUi::rivalName)
        .Field("rivalScore", &FightingUi::rivalScore)
        .Field("rivalShots", &FightingUi::rivalShots)
        .Field("rivalCounter", &FightingUi::rivalCounter)
        .Field("distance", &FightingUi::distance)
        .Field("windText", &FightingUi::windText)
        .Field("windIcon", &FightingUi::windIcon);
}

namespace {

// The first `taken` markers on, the rest off.
void ShowShotsTaken(const std::vector<engine::Handle<uifw::Toggle>>& markers, std::size_t taken) {
    // With five markers and two shots taken, indexes 0 and 1 go on and 2 to 4 off. An empty handle
    // still uses up its index, and shots beyond the last marker are not shown.
    for (std::size_t i = 0; i < markers.size(); ++i)
        if (uifw::Toggle* marker = markers[i].Get()) marker->SetIsOn(i < taken);
}

// Both read-outs are worked out afresh from the record, so showing the same record twice changes
// nothing.
void ShowRecord(const std::vector<BulletHitEventArgs>& record, const engine::Handle<uifw::Text>& score,
                const std::vector<engine::Handle<uifw::Toggle>>& markers) {
    uifw::ShowText(score, std::to_string(ModeCtrl::TotalScore(record)));
    ShowShotsTaken(markers, record.size());
}

}  // namespace

void FightingUi::Awake() { Instance = this; }

void FightingUi::Init() {
    std::array<char, 32> number{};
    // With no room chosen the distance text keeps what the scene gave it.
    if (const auto& room = RoomManager::CurrentRoomSetting) {
        NumberFormat::N0(room->distance, number);
        uifw::ShowText(distance, number.data());
    }
    uifw::ShowText(playerScore, "0");
    uifw::ShowText(rivalScore, "0");
    ShowShotsTaken(playerShots, 0);
    ShowShotsTaken(rivalShots, 0);
    // The wind must have been generated before this call; ModeCtrl::Awake does so just before
    // Init.
    NumberFormat::N1(RoomManager::currentWindSpeed, number);
    uifw::ShowText(windText, number.data());
    if (engine::Transform* arrow = windIcon.Get())
        arrow->SetLocalEulerAngles({0, 0, -RoomManager::currentPointerDirection});
}

void FightingUi::UpdatePlayerRecord(const std::vector<BulletHitEventArgs>& record) {
    ShowRecord(record, playerScore, playerShots);
}

void FightingUi::UpdateRivalRecord(const std::vector<BulletHitEventArgs>& record) {
    ShowRecord(record, rivalScore, rivalShots);
}

}  // namespace Pvp
