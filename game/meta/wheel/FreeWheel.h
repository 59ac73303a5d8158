#pragma once

#include <string_view>
#include <vector>

#include "engine/core/WallClock.h"
#include "game/meta/wheel/FortuneWheel.h"

namespace MiniGame {

// The wheel of three spins a calendar day: the first free, the next two each after a rewarded
// video. Every spin is recorded under "_spinRecords" as it starts, with its drawn prize (the
// record is what a spin costs); only today's records count.
class FreeWheel : public FortuneWheel {
public:
    static constexpr std::string_view kTypeName = "FreeWheel";
    static void Describe(engine::FieldSet<FreeWheel>& fields) { DescribeWheel(fields); }

    static constexpr const char* kRecordKey = "_spinRecords";
    static constexpr const char* kPrizeKey = "FreeWheel.prize";
    static constexpr int kSpinsPerDay = 3;
    static constexpr std::size_t kMaxOlderRecords = 100;  // more than this and they are dropped

    void PressSpin() override;
    const char* PrizeKey() const override { return kPrizeKey; }

    // The spins recorded today, by the game's clock.
    int SpinsToday() const;

    // "FreeWheel._spinRecords.count" for the headless runner.
    static void RegisterInspectables();

    std::vector<engine::LocalDateTime> _spinRecords;

protected:
    void Awake() override;
    void OnSectorDrawn(int index) override;

private:
    void LoadRecords();
    void SaveSpinRecord();
};

}  // namespace MiniGame
