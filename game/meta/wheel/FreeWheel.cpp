/*
 * Keeps the daily allowance as a list of spin times and derives the count from it, so a new day
 * needs no reset. Awake loads the list, PressSpin picks the free or the video route by today's
 * count, and both routes pay through SaveSpinRecord inside SpinPaidBy. The list in memory is what
 * gets counted; the store is read only while that list is empty.
 */
#include "game/meta/wheel/FreeWheel.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "engine/core/World.h"
#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "game/data/DamagedValueCopy.h"
#include "game/meta/wheel/SpinRecordText.h"
#include "game/services/AdManager.h"
#include "game/services/Tracking.h"

namespace MiniGame {
using engine::LocalDateTime;

void FreeWheel::Awake() { LoadRecords(); }

// What cannot be read counts as no spin, so the player loses none of today's allowance to a
// damaged record; the damaged value is kept aside first, since the next spin overwrites it.
void FreeWheel::LoadRecords() {
    if (!_spinRecords.empty()) return;
    const std::optional<engine::StoreValue> stored = engine::Prefs::Get(kRecordKey);
    if (!stored) return;
    const std::string* text = std::get_if<std::string>(&*stored);
    // An empty text holds no records and is not treated as damage.
    if (text && text->empty()) return;
    // A value of another type skips the parser and leaves no records, only the damage note set
    // below.
    SpinRecordText::Parsed parsed = text ? SpinRecordText::Parse(*text) : SpinRecordText::Parsed{};
    if (!text) parsed.damage = "it is " + DamagedValueCopy::Describe(*stored) + ", not a text";
    if (!parsed.damage.empty()) {
        const std::string aside = DamagedValueCopy::Keep(kRecordKey, *stored);
        engine::Log::Warning("free wheel: the stored \"" + std::string(kRecordKey) + "\" is damaged (" + parsed.damage +
                             "); " + std::to_string(parsed.records.size()) + " readable records kept" +
                             (aside.empty() ? ", and the value could not be kept aside"
                                            : ", the value kept aside under \"" + aside + "\""));
    }
    _spinRecords = std::move(parsed.records);
}

int FreeWheel::SpinsToday() const {
    // Taken once, so all records are compared with the same day even if midnight passes during the
    // count.
    const auto today = engine::WallClock::Now().Date();
    return static_cast<int>(std::count_if(_spinRecords.begin(), _spinRecords.end(),
                                          [today](const LocalDateTime& record) { return record.Date() == today; }));
}

void FreeWheel::PressSpin() {
    if (!CanSpin()) return;
    const int spins = SpinsToday();
    if (spins >= kSpinsPerDay) return;
    if (spins == 0) {
        engine::Log::Info("Free Spin---------------");
        SpinPaidBy([this] { SaveSpinRecord(); });
    } else {
        engine::Log::Info("Rv Spin---------------");
        engine::Handle<FreeWheel> self(this);
        Monetize::AdManager::ShowRv(
            [self] {
                // The wheel may be gone, disabled or already spinning by the time the video ends,
                // so both checks are made again. The record is added only here, so a video that
                // brings no reward call uses up none of the day's spins.
                if (self && self->CanSpin()) self->SpinPaidBy([wheel = self.Get()] { wheel->SaveSpinRecord(); });
            },
            nullptr);
    }
    Tracking::Tracking::Track("FreeSpin", "");
}

void FreeWheel::OnSectorDrawn(int index) {
    engine::Log::Info("Random Index : " + std::to_string(index) + "---------------");
}

void FreeWheel::SaveSpinRecord() {
    // One reading of the clock gives both the new record and `today`, so the new record can never
    // count as an older one.
    const LocalDateTime now = engine::WallClock::Now();
    _spinRecords.push_back(now);
    const auto today = now.Date();
    const auto older = std::count_if(_spinRecords.begin(), _spinRecords.end(),
                                     [today](const LocalDateTime& record) { return record.Date() != today; });
    // Older records go all at once, not one by one: with 100 of them nothing is dropped, with 101
    // all 101 go and only today's stay. Today's are never dropped, since they are the allowance
    // already used.
    if (static_cast<std::size_t>(older) > kMaxOlderRecords)
        std::erase_if(_spinRecords, [today](const LocalDateTime& record) { return record.Date() != today; });
    if (!engine::Prefs::SetString(kRecordKey, SpinRecordText::Write(_spinRecords)))
        engine::Log::Error("free wheel: the spin record could not be saved; it counts for this run only");
}

void FreeWheel::RegisterInspectables() {
    // The wheel is looked up when the value is asked for, so registering needs no loaded wheel and
    // holds no pointer to one.
    engine::Inspector::RegisterLookup("FreeWheel._spinRecords.count", [](engine::Inspector::Indices) {
        const FreeWheel* wheel = engine::FindObjectOfType<FreeWheel>();
        if (!wheel) return engine::Inspector::Result{std::nullopt, "no FreeWheel is loaded"};
        return engine::Inspector::Result{static_cast<int>(wheel->_spinRecords.size()), {}};
    });
}

}  // namespace MiniGame
