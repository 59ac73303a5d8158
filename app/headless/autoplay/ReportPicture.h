#pragma once

#include <string>
#include <vector>

#include "app/headless/autoplay/AutoplayReport.h"

// The campaign report's curves as an SVG picture over the level number: the win rate (left
// axis, 0 to 100 %), a dot per level with a bar for its 95 % Wilson interval, and the mean stars
// (right axis, 0 to 3). The title names the skill, the fewest runs of a level and the seeds.
namespace ReportPicture {

std::string Svg(const std::vector<AutoplayReport::Row>& rows);

}  // namespace ReportPicture
