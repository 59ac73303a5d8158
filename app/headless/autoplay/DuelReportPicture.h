#pragma once

#include <string>
#include <vector>

#include "app/headless/autoplay/DuelReport.h"

// The duel report as an SVG picture, a column per room: the win rate as a dot with a bar for
// its 95 % Wilson interval, the draw and fail rates as smaller dots, the band of 45 to 65 % that
// the rooms are balanced for, and under each room its loadout and what a duel earns on average.
namespace DuelReportPicture {

std::string Svg(const std::vector<DuelReport::Row>& rows);

}  // namespace DuelReportPicture
