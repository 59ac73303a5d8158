/*
 * Works the arsenal page by pressing its buttons, then asks Loadout whether the purchase or change
 * really happened. Buy and Equip both start with OpenPanel, which enters the page only if open_ is
 * false and then picks the item's tab. open_ is this object's own note, not read from the screen,
 * so the page should be left through Leave.
 */
#include "app/headless/autoplay/ArsenalHands.h"

#include "app/headless/ScenarioRunner.h"
#include "app/headless/autoplay/MenuHands.h"
#include "game/meta/arsenal/Loadout.h"

namespace {

const std::string kArsenalTab = "Main Menu/Canvas/TabBar/Arsenal Tab";
const std::string kHomeTab = "Main Menu/Canvas/TabBar/Home Tab";
// A page shows in a few frames, a card hides in well under a second.
constexpr int kArsenalFrames = 5 * script::kFramesPerSecond;
constexpr int kPanelStartFrames = 3;

std::string PanelOf(ArsenalKind kind) {
    return ArsenalStock::kArsenalPage + (kind == ArsenalKind::Rifle ? "/Weapon Panel" : "/Scope Panel");
}

std::string TabOf(ArsenalKind kind) {
    return ArsenalStock::kArsenalPage + (kind == ArsenalKind::Rifle ? "/Tabs/Weapons" : "/Tabs/Scopes");
}

}  // namespace

// A page or panel just shown starts its items on the next frames: the finger waits for them.
bool ArsenalHands::OpenPanel(ArsenalKind kind, std::string& error) {
    if (!open_) {
        hands_.PutAwayPopups(nullptr, "");
        if (!hands_.Press(kArsenalTab, kArsenalFrames, error)) return false;
        // The condition never holds, so this is a plain wait of kPanelStartFrames frames. open_ is
        // set only after the tab took the press, so a failed entry is tried again next time.
        hands_.StepUntil([] { return false; }, kPanelStartFrames);
        open_ = true;
    }
    if (!hands_.Press(TabOf(kind), kArsenalFrames, error)) return false;
    hands_.StepUntil([] { return false; }, kPanelStartFrames);
    return true;
}

bool ArsenalHands::Buy(const ArsenalItem& item, std::string& error) {
    if (!OpenPanel(item.kind, error) || !hands_.Press(item.path + "/Lock", kArsenalFrames, error) ||
        !hands_.Press(PanelOf(item.kind) + "/Buy Button", kArsenalFrames, error))
        return false;
    // A press that lands does not prove a sale, so ownership decides.
    if (Loadout::IsOwned(item.kind, item.index)) return true;
    error = "the arsenal did not sell \"" + item.path + "\" for " + std::to_string(item.price);
    return false;
}

bool ArsenalHands::Equip(const ArsenalItem& item, std::string& error) {
    if (!OpenPanel(item.kind, error) || !hands_.Press(item.path, kArsenalFrames, error)) return false;
    if (Loadout::Equipped(item.kind) == item.index) return true;
    error = "pressing \"" + item.path + "\" did not equip it";
    return false;
}

bool ArsenalHands::Leave(std::string& error) {
    if (!open_) return true;
    // Cleared before the press: even if that fails, the next OpenPanel enters through the Arsenal
    // tab again.
    open_ = false;
    return hands_.Press(kHomeTab, kArsenalFrames, error);
}
