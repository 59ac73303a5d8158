/*
 * Draws a career report as one SVG picture with two panels. The upper one plots coins and campaign
 * level against game hours, a line of each per career, on two scales that share the same height.
 * The lower one gives each room and loadout a column with its win rate and interval. Values are
 * first turned into a share from 0 to 1 and then into a height, so the panels can be moved by
 * changing their top and bottom constants.
 */
#include "app/headless/autoplay/CareerReportPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "app/headless/autoplay/SvgPicture.h"

namespace CareerReportPicture {
namespace {

constexpr double kCareerWidth = 900;
constexpr double kCareerHeight = 760;
constexpr double kCareerLeft = 70;
constexpr double kCareerRight = 70;
// The course's panel, then the rooms' below it.
constexpr double kCourseTop = 60;
constexpr double kCourseBottom = 360;
constexpr double kRoomsTop = 430;
constexpr double kRoomsBottom = 680;
// The shaded band in the rooms' panel, as shares of duels won.
constexpr double kCareerBandLow = 0.45;
constexpr double kCareerBandHigh = 0.65;
// The top of the right-hand scale: a campaign level is drawn as its share of this number, whatever
// the report holds.
constexpr int kCampaignLevels = 50;
constexpr int kFewestCoinsShown = 100;
constexpr const char* kCoinsColour = "#1f6fb4";
constexpr const char* kLevelColour = "#e07b00";
constexpr const char* kFirstGearColour = "#2e8b57";
constexpr const char* kLaterGearColour = "#1f6fb4";
constexpr const char* kGearIntervalColour = "#9cc3e6";

double PlotWidth() { return kCareerWidth - kCareerLeft - kCareerRight; }
// Heights in an SVG grow downwards, so the share is taken off the bottom: 0 lies at 360, 0.5 at
// 210 and 1 at 60.
double CourseY(double share) { return kCourseBottom - share * (kCourseBottom - kCourseTop); }
double RoomsY(double share) { return kRoomsBottom - share * (kRoomsBottom - kRoomsTop); }

// Coins from a hundred up, on a scale of tens: a career's early coins and its late ones alike.
double CoinsShare(int coins, int topPower) {
    // Fewer than a hundred coins are drawn on the bottom line, which also keeps zero away from the
    // logarithm. With a top power of 4, 1000 coins give (3 - 2) / (4 - 2), half the height.
    const double logCoins = std::log10(std::max(coins, kFewestCoinsShown));
    return (logCoins - std::log10(kFewestCoinsShown)) / (topPower - std::log10(kFewestCoinsShown));
}

void DrawCourse(SvgPicture& picture, const CareerReport& report) {
    // Starting from one hour keeps the horizontal scale from having no length when the rows are
    // all at hour 0.
    double hours = 1;
    int coins = kFewestCoinsShown;
    for (const auto& row : report.rows()) {
        hours = std::max(hours, row.hours);
        coins = std::max(coins, row.coins);
    }
    // Rounded up to a whole power, so that the richest row still fits: 25000 coins make the top
    // 1e5.
    const int topPower = static_cast<int>(std::ceil(std::log10(coins)));
    picture.Text(kCareerLeft, kCourseTop - 12, "start", "coins, on a scale of tens (a line per career)", kCoinsColour);
    picture.Text(kCareerWidth - kCareerRight, kCourseTop - 12, "end", "campaign level won", kLevelColour);
    // The grid lines belong to the level scale, labelled 0, 10 and so on to 50. The powers of ten
    // get labels at their own heights, without lines.
    for (int fifth = 0; fifth <= 5; ++fifth) {
        const double y = CourseY(fifth / 5.0);
        picture.Line(kCareerLeft, y, kCareerWidth - kCareerRight, y, fifth == 0 ? "#444" : "#e4e4e4");
        picture.Text(kCareerWidth - kCareerRight + 8, y + 4, "start", std::to_string(kCampaignLevels * fifth / 5), kLevelColour);
    }
    for (int power = 2; power <= topPower; ++power) {
        const double y = CourseY(CoinsShare(static_cast<int>(std::pow(10, power)), topPower));
        picture.Text(kCareerLeft - 8, y + 4, "end", "1e" + std::to_string(power), kCoinsColour);
    }
    for (int tick = 0; tick <= 10; ++tick)
        picture.Text(kCareerLeft + PlotWidth() * tick / 10, kCourseBottom + 18, "middle", SvgPicture::Number(hours * tick / 10));
    picture.Text(kCareerWidth / 2, kCourseBottom + 36, "middle", "game hours");
    // Grouped by seed, so that each career gets a line of its own and the end of one is not joined
    // to the start of the next.
    std::map<std::uint64_t, std::vector<std::pair<double, double>>> coinLines, levelLines;
    for (const auto& row : report.rows()) {
        const double x = kCareerLeft + PlotWidth() * row.hours / hours;
        coinLines[row.seed].emplace_back(x, CourseY(CoinsShare(row.coins, topPower)));
        levelLines[row.seed].emplace_back(x, CourseY(static_cast<double>(row.campaignLevel) / kCampaignLevels));
    }
    for (const auto& [seed, line] : coinLines) picture.Polyline(line, kCoinsColour, 1);
    for (const auto& [seed, line] : levelLines) picture.Polyline(line, kLevelColour, 1);
}

void DrawRooms(SvgPicture& picture, const CareerReport& report) {
    picture.Text(kCareerLeft, kRoomsTop - 12, "start",
                 "duels won in each room, by the loadout (rifle/scope) they were played with; green: on first reaching it",
                 kLaterGearColour);
    // The higher share gives the smaller y, so it is the box's upper edge: 0.65 lies at 517.5 and
    // 0.45 at 567.5, a box 50 high. It is added before the lines and dots, which are to lie over
    // it.
    picture.Box(kCareerLeft, RoomsY(kCareerBandHigh), PlotWidth(), RoomsY(kCareerBandLow) - RoomsY(kCareerBandHigh), "#2e8b57",
                0.1);
    for (int tenth = 0; tenth <= 10; tenth += 2) {
        const double y = RoomsY(tenth / 10.0);
        picture.Line(kCareerLeft, y, kCareerWidth - kCareerRight, y, tenth == 0 ? "#444" : "#e4e4e4");
        picture.Text(kCareerLeft - 8, y + 4, "end", std::to_string(tenth * 10) + " %");
    }
    const auto& rooms = report.rooms();
    // A career without a duel keeps the empty panel with its scale; leaving here also avoids
    // dividing the width by zero.
    if (rooms.empty()) return;
    const double column = PlotWidth() / static_cast<double>(rooms.size());
    int lastRoom = 0;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const CareerReport::RoomRow& row = rooms[i];
        // The middle of the column: with 8 rows on a plot 760 wide a column is 95, and the first
        // centre is at 70 + 47.5.
        const double x = kCareerLeft + column * (static_cast<double>(i) + 0.5);
        const RateInterval win = row.WinRate();
        picture.Line(x, RoomsY(win.low), x, RoomsY(win.high), kGearIntervalColour, 3);
        picture.Dot(x, RoomsY(win.rate), 3.5, row.firstEntries > 0 ? kFirstGearColour : kLaterGearColour);
        picture.Text(x, kRoomsBottom + 16, "middle", std::to_string(row.rifle) + "/" + std::to_string(row.scope));
        // The rows come sorted by room, so a name is written at the first loadout of its room and
        // not repeated for the others.
        if (row.room != lastRoom) {
            picture.Text(x, kRoomsBottom + 34, "start", "room " + std::to_string(row.room));
            lastRoom = row.room;
        }
    }
}

}  // namespace

// The title names the seeds gathered from the course rows, so a merged report shows which careers
// it holds.
std::string Svg(const CareerReport& report) {
    SvgPicture picture(kCareerWidth, kCareerHeight);
    SeedList seeds;
    for (const auto& row : report.rows()) seeds.Add(SeedList(row.seed));
    picture.Text(kCareerWidth / 2, 22, "middle", "Career autoplay, seeds " + seeds.Text());
    DrawCourse(picture, report);
    DrawRooms(picture, report);
    return picture.Svg();
}

}  // namespace CareerReportPicture
