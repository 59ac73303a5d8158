#pragma once

#include <array>
#include <string_view>

#include "engine/content/ContentTypes.h"
#include "sdk/ads/AdScreen.h"

// Banner positions are authored by name in scenes: "bannerPosition": "Bottom".
template <>
struct engine::EnumTraits<sdk::ads::AdPosition> {
    static constexpr std::array<std::string_view, 7> names{"Top",        "Bottom",      "TopLeft", "TopRight",
                                                           "BottomLeft", "BottomRight", "Center"};
};
