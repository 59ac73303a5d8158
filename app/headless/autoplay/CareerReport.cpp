#include "app/headless/autoplay/CareerReport.h"

#include <cstdio>
#include <fstream>

namespace {

constexpr const char* kCareerHeader =
    "hours,coins,diamonds,player_level,campaign_level,levels_played,duels,duel_wins,"
    "rss_kb,objects,scenes,routines,popups,hand_overs,history_rows,log_warnings,log_errors";

std::string CareerRowLine(const CareerReport::Row& row) {
    const RunFootprint& held = row.footprint;
    char line[400];
    std::snprintf(line, sizeof line, "%.3f,%d,%d,%d,%d,%d,%d,%d,%ld,%zu,%zu,%zu,%zu,%zu,%zu,%zu,%zu", row.hours,
                  row.coins, row.diamonds, row.playerLevel, row.campaignLevel, row.levelsPlayed, row.duels,
                  row.duelWins, held.residentKilobytes.value_or(-1), held.objects, held.scenes, held.routines,
                  held.popups, held.handOvers, held.historyRows, row.logWarnings, row.logErrors);
    return line;
}

}  // namespace

const CareerReport::Row* CareerReport::FirstRowAfterAnHour() const {
    for (const Row& row : rows_)
        if (row.hours >= 1) return &row;
    return nullptr;
}

std::optional<double> CareerReport::MemoryGrowthPerHour() const {
    const Row* first = FirstRowAfterAnHour();
    if (!first || rows_.empty()) return std::nullopt;
    const Row& last = rows_.back();
    const double hours = last.hours - first->hours;
    if (hours < 0.5 || !first->footprint.residentKilobytes || !last.footprint.residentKilobytes) return std::nullopt;
    return static_cast<double>(*last.footprint.residentKilobytes - *first->footprint.residentKilobytes) / hours;
}

bool CareerReport::Write(const std::string& path, std::string& error) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << Csv();
    if (file && file.flush()) return true;
    error = "cannot write " + path;
    return false;
}

std::string CareerReport::Csv() const {
    std::string text = std::string(kCareerHeader) + "\n";
    for (const Row& row : rows_) text += CareerRowLine(row) + "\n";
    return text;
}
