#pragma once

#include <string>

#include "app/headless/autoplay/CareerReport.h"

// The career report as an SVG picture: above, each career's coins (on a scale of tens) and the
// campaign level won over the game hours; below, the duels won in each room by loadout, a dot with a bar for its
// 95 % Wilson interval (green for the loadout of a first entry), over the band of 45 to 65 %
// that the rooms are balanced for.
namespace CareerReportPicture {

std::string Svg(const CareerReport& report);

}  // namespace CareerReportPicture
