#pragma once

#include <string>
#include <vector>

#include "app/headless/autoplay/AutoplayReport.h"

// The report's curves as an SVG picture: the win rate (left axis, 0 to 100 %) and the mean
// stars (right axis, 0 to 3) over the level number.
namespace ReportPicture {

std::string Svg(const std::vector<AutoplayReport::Row>& rows);

}  // namespace ReportPicture
