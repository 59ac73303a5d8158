/*
 * Limits spins by counting stored date-times that fall on today's date. Awake loads the list,
 * PressSpin compares today's count with the daily limit and starts the spin directly or after a
 * video, and the draw at the stop adds a record and saves the list. A spin therefore counts from
 * its stop, not from its press.
 */
#include "game/meta/wheel/FreeWheel.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/inspect/Inspector.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/Log.h"
#include "engine/system/Timestamp.h"
#include "game/meta/wheel/SpinRecordText.h"
#include "game/services/AdManager.h"
#include "game/services/Tracking.h"

namespace MiniGame {
namespace {

using engine::LocalDateTime;

// Keeps a damaged record text where the player (or we) can find it, before it is overwritten.
std::string SetAside(const std::string& text) {
    const std::string key = engine::TimestampedName(std::string(FreeWheel::kRecordKey) + ".damaged",
                                                    [](const std::string& name) { return engine::Prefs::HasKey(name); });
    // An empty result tells LoadRecords that the copy was not written, which its warning then
    // reports.
    return engine::Prefs::SetString(key, text) ? key : std::string();
}

}  // namespace

void FreeWheel::Awake() { LoadRecords(); }

void FreeWheel::LoadRecords() {
    const std::string text = engine::Prefs::GetString(kRecordKey, "");
    // Records already in memory win over the stored text. An empty text must leave here, because
    // Parse would report it as damaged.
    if (!_spinRecords.empty() || text.empty()) return;
    SpinRecordText::Parsed parsed = SpinRecordText::Parse(text);
    if (!parsed.damage.empty()) {
        // The readable records are kept; what cannot be read counts as no spin, so the player
        // loses none of today's allowance to a damaged record.
        const std::string aside = SetAside(text);
        engine::Log::Warning("free wheel: the stored \"" + std::string(kRecordKey) + "\" is damaged (" + parsed.damage +
                             "); " + std::to_string(parsed.records.size()) + " readable records kept" +
                             (aside.empty() ? ", and the text could not be kept aside"
                                            : ", the text kept aside under \"" + aside + "\""));
    }
    // Loading does not rewrite the stored text; the next SaveSpinRecord replaces it with the
    // records kept here.
    _spinRecords = std::move(parsed.records);
}

int FreeWheel::SpinsToday() const {
    const auto today = engine::WallClock::Now().Date();
    // Compares calendar dates, not elapsed hours: a spin recorded at 23:59 no longer counts at
    // 00:00.
    return static_cast<int>(std::count_if(_spinRecords.begin(), _spinRecords.end(),
                                          [today](const LocalDateTime& record) { return record.Date() == today; }));
}

void FreeWheel::PressSpin() {
    if (!CanSpin()) return;
    const int spins = SpinsToday();
    if (spins >= kSpinsPerDay) return;
    if (spins == 0) {
        engine::Log::Info("Free Spin---------------");
        spinner->SpeedUp();
    } else {
        engine::Log::Info("Rv Spin---------------");
        engine::Handle<FreeWheel> self(this);
        Monetize::AdManager::ShowRv(
            [self] {
                // Asked again because time passes during the video: the wheel or its spinner may
                // be gone, or a spin may be under way.
                if (self && self->CanSpin()) self->spinner->SpeedUp();
            },
            nullptr);
    }
    // Reached from both branches, so it counts accepted presses, whether or not a video leads to a
    // spin.
    Tracking::Tracking::Track("FreeSpin", "");
}

void FreeWheel::OnSectorDrawn(int index) {
    engine::Log::Info("Random Index : " + std::to_string(index) + "---------------");
    // Saved at the draw, ahead of the payout, so a spin settled by OnDisable uses up allowance
    // too.
    SaveSpinRecord();
}

void FreeWheel::SaveSpinRecord() {
    const LocalDateTime now = engine::WallClock::Now();
    _spinRecords.push_back(now);
    const auto today = now.Date();
    const auto older = std::count_if(_spinRecords.begin(), _spinRecords.end(),
                                     [today](const LocalDateTime& record) { return record.Date() != today; });
    // The record just added is dated today and so survives the trim. With 100 older records the
    // list stays whole; with 101 all of them go at once.
    if (static_cast<std::size_t>(older) > kMaxOlderRecords)
        std::erase_if(_spinRecords, [today](const LocalDateTime& record) { return record.Date() != today; });
    if (!engine::Prefs::SetString(kRecordKey, SpinRecordText::Write(_spinRecords)))
        engine::Log::Error("free wheel: the spin record could not be saved; it counts for this run only");
}

void FreeWheel::RegisterInspectables() {
    // Looks the wheel up at each query and counts the whole list, older days included, unlike
    // SpinsToday.
    engine::Inspector::RegisterLookup("FreeWheel._spinRecords.count", [](engine::Inspector::Indices) {
        const FreeWheel* wheel = engine::FindObjectOfType<FreeWheel>();
        if (!wheel) return engine::Inspector::Result{std::nullopt, "no FreeWheel is loaded"};
        return engine::Inspector::Result{static_cast<int>(wheel->_spinRecords.size()), {}};
    });
}

}  // namespace MiniGame
