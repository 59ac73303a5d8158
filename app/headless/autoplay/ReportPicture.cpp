/*
 * Draws the campaign report as a self-contained SVG with two curves over the levels, win rate and
 * mean stars. Svg builds a Frame from the first and last rows, and the axes and both curves place
 * their points through it, so they line up. Both quantities are scaled to a share from 0 to 1 and
 * use the same height, with percent labelled on the left and stars on the right.
 */
#include "app/headless/autoplay/ReportPicture.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace ReportPicture {
namespace {

constexpr double kWidth = 800;
constexpr double kHeight = 400;
constexpr double kLeft = 60;
constexpr double kRight = 60;
constexpr double kTop = 50;
constexpr double kBottom = 50;
constexpr const char* kWinColour = "#1f6fb4";
constexpr const char* kStarsColour = "#e07b00";

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Maps levels and shares to picture coordinates inside the margins.
struct Frame {
    int firstLevel;
    int lastLevel;

    double X(int level) const {
        // At least 1, so a report of a single level does not divide by zero; its point lands on
        // the left edge. For levels 1 to 11 the span is 10, and level 6 falls at 60 + 5 * 680 / 10
        // = 400.
        const double span = std::max(1, lastLevel - firstLevel);
        return kLeft + (level - firstLevel) * (kWidth - kLeft - kRight) / span;
    }
    // `share` from 0 (bottom) to 1 (top).
    static double Y(double share) { return kHeight - kBottom - share * (kHeight - kTop - kBottom); }
};

std::string Text(double x, double y, const std::string& anchor, const std::string& text, const char* colour = "#222") {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\" fill=\"" + colour +
           "\">" + text + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const char* colour) {
    return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" + Number(y2) +
           "\" stroke=\"" + colour + "\"/>\n";
}

std::string Axes(const Frame& frame) {
    std::string svg;
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const double y = Frame::Y(quarter / 4.0);
        svg += Line(kLeft, y, kWidth - kRight, y, quarter == 0 ? "#444" : "#ddd");
        // The extra 4 lowers the text's baseline so that the label sits roughly centred on its
        // grid line.
        svg += Text(kLeft - 8, y + 4, "end", std::to_string(quarter * 25) + " %", kWinColour);
        // A quarter of the height is 0.75 stars, so the top line stands for the full 3.
        svg += Text(kWidth - kRight + 8, y + 4, "start", Number(quarter * 0.75), kStarsColour);
    }
    // Levels 1 to 30 differ by 29, so the labels are 1, 5, 10 and so on to 30; levels 1 to 20
    // differ by 19 and each gets a label.
    const int step = frame.lastLevel - frame.firstLevel >= 20 ? 5 : 1;
    for (int level = frame.firstLevel; level <= frame.lastLevel; ++level)
        if (level == frame.firstLevel || level % step == 0)
            svg += Text(frame.X(level), kHeight - kBottom + 18, "middle", std::to_string(level));
    svg += Text(kWidth / 2, kHeight - 10, "middle", "level");
    return svg;
}

std::string Curve(const std::vector<AutoplayReport::Row>& rows, const Frame& frame, const char* colour,
                  const std::function<double(const AutoplayReport::Row&)>& share) {
    std::string points;
    // Points are joined in row order, so rows out of level order would make the line double back.
    for (const auto& row : rows) points += Number(frame.X(row.level)) + "," + Number(Frame::Y(share(row))) + " ";
    return "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"" + std::string(colour) + "\" points=\"" + points +
           "\"/>\n";
}

}  // namespace

std::string Svg(const std::vector<AutoplayReport::Row>& rows) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(kWidth) + "\" height=\"" +
                      Number(kHeight) + "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    // Returns before the first and last rows are read, which an empty list does not have.
    if (rows.empty()) return svg + Text(kWidth / 2, kHeight / 2, "middle", "no levels played") + "</svg>\n";
    // Takes the range from the ends of the list, so the rows must be sorted by level. The title
    // likewise takes skill and runs from the first row alone.
    const Frame frame{rows.front().level, rows.back().level};
    char title[128];
    std::snprintf(title, sizeof title, "Campaign autoplay: skill %g mils, %d runs per level", rows.front().skill,
                  rows.front().runs);
    svg += Text(kWidth / 2, 22, "middle", title);
    svg += Text(kLeft, 40, "start", "win rate", kWinColour) + Text(kWidth - kRight, 40, "end", "mean stars", kStarsColour);
    // SVG paints in document order, so the grid goes in before the curves and stays beneath them.
    svg += Axes(frame);
    svg += Curve(rows, frame, kWinColour, [](const auto& row) { return row.winRate; });
    // Three stars are the full height: a mean of 1.5 becomes 0.5 and meets the 50 % line.
    svg += Curve(rows, frame, kStarsColour, [](const auto& row) { return row.meanStars / 3; });
    return svg + "</svg>\n";
}

}  // namespace ReportPicture
