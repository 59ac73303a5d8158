/*
 * Draws the duel report as one chart with a column per room, sharing a vertical scale from 0 to
 * 100 %. The frame comes first: title, captions, balance band and grid. Each row then gets its win
 * rate with the interval, its draw and fail shares, and three lines of text below the axis. DuelY
 * places everything that stands for a share, so band, grid and dots stay aligned.
 */
#include "app/headless/autoplay/DuelReportPicture.h"

#include <cstdio>

#include "app/headless/autoplay/SvgPicture.h"

namespace DuelReportPicture {
namespace {

constexpr double kDuelWidth = 760;
constexpr double kDuelHeight = 440;
constexpr double kDuelLeft = 70;
constexpr double kDuelRight = 30;
constexpr double kDuelTop = 60;
constexpr double kDuelBottom = 90;
constexpr double kBandLow = 0.45;
constexpr double kBandHigh = 0.65;
constexpr const char* kDuelWinColour = "#1f6fb4";
constexpr const char* kDuelIntervalColour = "#7fb0dc";
constexpr const char* kDuelDrawColour = "#888";
constexpr const char* kDuelFailColour = "#c0392b";

// SVG's y grows downwards, so a larger share gives a smaller y. The plot is 440 - 60 - 90 = 290
// high: share 0 lies at 350, 0.5 at 205 and 1 at 60.
double DuelY(double share) { return kDuelHeight - kDuelBottom - share * (kDuelHeight - kDuelTop - kDuelBottom); }

}  // namespace

std::string Svg(const std::vector<DuelReport::Row>& rows) {
    SvgPicture picture(kDuelWidth, kDuelHeight);
    // Returns early because the title reads the first row and the column width divides by the
    // number of rows.
    if (rows.empty()) {
        picture.Text(kDuelWidth / 2, kDuelHeight / 2, "middle", "no duels played");
        return picture.Svg();
    }
    char title[200];
    // Skill and seeds are taken from the first row alone; a title too long for the buffer is cut.
    std::snprintf(title, sizeof title, "Duel autoplay: skill %g, seeds %s", rows.front().skill, rows.front().seeds.Text().c_str());
    picture.Text(kDuelWidth / 2, 22, "middle", title);
    picture.Text(kDuelLeft, 44, "start", "win rate, with its 95 % Wilson interval", kDuelWinColour);
    picture.Text(kDuelWidth - kDuelRight, 44, "end", "draws and losses", kDuelFailColour);
    const double plotWidth = kDuelWidth - kDuelLeft - kDuelRight;
    // The box starts at the band's high share, which is its upper edge: y 161.5, with a height of
    // 219.5 - 161.5 = 58.
    picture.Box(kDuelLeft, DuelY(kBandHigh), plotWidth, DuelY(kBandLow) - DuelY(kBandHigh), "#2e8b57", 0.1);
    for (int tenth = 0; tenth <= 10; ++tenth) {
        const double y = DuelY(tenth / 10.0);
        picture.Line(kDuelLeft, y, kDuelWidth - kDuelRight, y, tenth == 0 ? "#444" : "#e4e4e4");
        if (tenth % 2 == 0) picture.Text(kDuelLeft - 8, y + 4, "end", std::to_string(tenth * 10) + " %");
    }
    const double column = plotWidth / static_cast<double>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DuelReport::Row& row = rows[i];
        // The half step centres a room in its column: three rooms share 660 in columns of 220,
        // with centres at 180, 400 and 620.
        const double x = kDuelLeft + column * (static_cast<double>(i) + 0.5);
        const RateInterval win = row.WinRate();
        picture.Line(x, DuelY(win.low), x, DuelY(win.high), kDuelIntervalColour, 4);
        picture.Dot(x, DuelY(win.rate), 4, kDuelWinColour);
        // Set to the right of the win dot so that equal shares do not hide each other. The cast
        // avoids integer division, which would turn any share below 1 into 0.
        picture.Dot(x + 14, DuelY(static_cast<double>(row.draws) / row.runs), 3, kDuelDrawColour);
        picture.Dot(x + 24, DuelY(static_cast<double>(row.fails) / row.runs), 3, kDuelFailColour);
        const double base = kDuelHeight - kDuelBottom;
        picture.Text(x, base + 18, "middle", "room " + std::to_string(row.room) + ", " + std::to_string(row.runs) + " duels");
        picture.Text(x, base + 34, "middle", "rifle " + std::to_string(row.rifle) + ", scope " + std::to_string(row.scope));
        char coins[64];
        std::snprintf(coins, sizeof coins, "%+.0f coins a duel", row.CoinsPerDuel());
        picture.Text(x, base + 50, "middle", coins);
    }
    return picture.Svg();
}

}  // namespace DuelReportPicture
