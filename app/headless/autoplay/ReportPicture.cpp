/*
 * Draws the campaign report on a fixed 900 by 420 canvas. Svg takes the level range from the first
 * and last rows and puts it in a CampaignFrame, which places both the axes and the curves, so grid
 * lines and points agree. Win rate and mean stars share one vertical scale from 0 to 1, the stars
 * divided by 3 to fit it. Without rows the picture holds a short message instead.
 */
#include "app/headless/autoplay/ReportPicture.h"

#include <algorithm>
#include <cstdio>

#include "app/headless/autoplay/SvgPicture.h"

namespace ReportPicture {
namespace {

constexpr double kCampaignWidth = 900;
constexpr double kCampaignHeight = 420;
constexpr double kCampaignLeft = 60;
constexpr double kCampaignRight = 60;
constexpr double kCampaignTop = 60;
constexpr double kCampaignBottom = 50;
constexpr const char* kWinColour = "#1f6fb4";
constexpr const char* kIntervalColour = "#7fb0dc";
constexpr const char* kStarsColour = "#e07b00";

struct CampaignFrame {
    int firstLevel;
    int lastLevel;

    double X(int level) const {
        // One level alone has a span of 0, which would divide by zero; taken as 1, it lands on the
        // left axis.
        const double span = std::max(1, lastLevel - firstLevel);
        return kCampaignLeft + (level - firstLevel) * (kCampaignWidth - kCampaignLeft - kCampaignRight) / span;
    }
    // `share` from 0 (bottom) to 1 (top).
    static double Y(double share) { return kCampaignHeight - kCampaignBottom - share * (kCampaignHeight - kCampaignTop - kCampaignBottom); }
};

void CampaignAxes(SvgPicture& picture, const CampaignFrame& frame) {
    for (int tenth = 0; tenth <= 10; ++tenth) {
        // Tenth 0 lies at y = 370 and tenth 10 at y = 60, since y grows downwards.
        const double y = CampaignFrame::Y(tenth / 10.0);
        picture.Line(kCampaignLeft, y, kCampaignWidth - kCampaignRight, y, tenth == 0 ? "#444" : "#e4e4e4");
        if (tenth % 2 == 0) {
            picture.Text(kCampaignLeft - 8, y + 4, "end", std::to_string(tenth * 10) + " %", kWinColour);
            // Ten tenths stand for 3 stars, so each tenth is worth 0.3.
            picture.Text(kCampaignWidth - kCampaignRight + 8, y + 4, "start", SvgPicture::Number(tenth * 0.3), kStarsColour);
        }
    }
    // Levels 1 to 30 are labelled 1, 5, 10 and so on up to 30; a range under 20 labels each level.
    const int step = frame.lastLevel - frame.firstLevel >= 20 ? 5 : 1;
    for (int level = frame.firstLevel; level <= frame.lastLevel; ++level)
        if (level == frame.firstLevel || level % step == 0)
            picture.Text(frame.X(level), kCampaignHeight - kCampaignBottom + 18, "middle", std::to_string(level));
    picture.Text(kCampaignWidth / 2, kCampaignHeight - 10, "middle", "level");
}

}  // namespace

std::string Svg(const std::vector<AutoplayReport::Row>& rows) {
    SvgPicture picture(kCampaignWidth, kCampaignHeight);
    if (rows.empty()) {
        picture.Text(kCampaignWidth / 2, kCampaignHeight / 2, "middle", "no levels played");
        return picture.Svg();
    }
    // The rows must come in ascending level order, as the two ends set the horizontal scale.
    const CampaignFrame frame{rows.front().level, rows.back().level};
    int fewestRuns = rows.front().runs;
    for (const auto& row : rows) fewestRuns = std::min(fewestRuns, row.runs);
    char title[200];
    std::snprintf(title, sizeof title, "Campaign autoplay: skill %g, at least %d runs per level, seeds %s", rows.front().skill,
                  fewestRuns, rows.front().seeds.Text().c_str());
    picture.Text(kCampaignWidth / 2, 22, "middle", title);
    picture.Text(kCampaignLeft, 44, "start", "win rate, with its 95 % Wilson interval", kWinColour);
    picture.Text(kCampaignWidth - kCampaignRight, 44, "end", "mean stars", kStarsColour);
    CampaignAxes(picture, frame);
    std::vector<std::pair<double, double>> wins, stars;
    for (const auto& row : rows) {
        const RateInterval rate = row.WinRate();
        const double x = frame.X(row.level);
        picture.Line(x, CampaignFrame::Y(rate.low), x, CampaignFrame::Y(rate.high), kIntervalColour, 3);
        wins.emplace_back(x, CampaignFrame::Y(rate.rate));
        stars.emplace_back(x, CampaignFrame::Y(row.MeanStars() / 3));
    }
    picture.Polyline(stars, kStarsColour, 1.5);
    picture.Polyline(wins, kWinColour, 1.5);
    for (const auto& [x, y] : wins) picture.Dot(x, y, 3, kWinColour);
    return picture.Svg();
}

}  // namespace ReportPicture
