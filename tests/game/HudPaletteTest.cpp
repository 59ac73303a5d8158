#include "game/ui/HudPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using Role = HudPalette::Role;
using Matrix = std::array<std::array<double, 3>, 3>;

// How a dichromat sees a colour: the matrices of Machado, Oliveira and Fernandes (2009) at full
// severity, applied to linear RGB.
struct Deficiency {
    const char* name;
    Matrix matrix;
};
const Deficiency kDeficiencies[] = {
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

// Two colours the player must tell apart at a glance differ by at least this CIE 1976 colour
// difference (ΔE*ab) as each kind of colour blindness sees them; about 2 is just noticeable.
constexpr double kDistinguishable = 30;

// The pairs the HUD asks the player to tell apart: the two sides, and the three results.
const std::pair<Role, Role> kTold[] = {
    {Role::Player, Role::Rival}, {Role::Victory, Role::Draw}, {Role::Victory, Role::Defeat}, {Role::Draw, Role::Defeat}};

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

using Rgb = std::array<double, 3>;
using Lab = std::array<double, 3>;

Rgb LinearRgb(engine::Color colour) { return {Linear(colour.r), Linear(colour.g), Linear(colour.b)}; }

Rgb SeenWith(const Matrix& m, const Rgb& linear) {
    Rgb seen{};
    for (int i = 0; i < 3; ++i)
        seen[i] = std::clamp(m[i][0] * linear[0] + m[i][1] * linear[1] + m[i][2] * linear[2], 0.0, 1.0);
    return seen;
}

// CIELAB from linear sRGB under D65.
Lab ToLab(const Rgb& rgb) {
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : t * 24389.0 / 27 / 116 + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(const Lab& a, const Lab& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

// The pairs of a palette that some kind of colour blindness sees as too alike.
template <class Palette>
std::vector<std::string> ConfusedPairs(Palette palette) {
    std::vector<std::string> confused;
    for (const Deficiency& deficiency : kDeficiencies)
        for (const auto& [a, b] : kTold) {
            const double difference = DeltaE(ToLab(SeenWith(deficiency.matrix, LinearRgb(palette(a)))),
                                             ToLab(SeenWith(deficiency.matrix, LinearRgb(palette(b)))));
            if (difference < kDistinguishable)
                confused.push_back(std::string(deficiency.name) + ": roles " + std::to_string(static_cast<int>(a)) +
                                   " and " + std::to_string(static_cast<int>(b)) + " differ by " +
                                   std::to_string(difference));
        }
    return confused;
}

TEST(HudPalette, TheColourBlindPaletteStaysDistinguishableUnderEachKindOfColourBlindness) {
    for (const std::string& pair : ConfusedPairs(&HudPalette::ColourBlind)) ADD_FAILURE() << pair;
}

// The check itself: the standard red and green are what it must catch.
TEST(HudPalette, TheStandardRedAndGreenAreConfusedUnderDeuteranopia) {
    const std::vector<std::string> confused = ConfusedPairs(&HudPalette::Standard);
    EXPECT_TRUE(std::any_of(confused.begin(), confused.end(),
                            [](const std::string& pair) { return pair.starts_with("deuteranopia: roles 0 and 1"); }))
        << "the player's green and the rival's orange-red pass for deuteranopia";
}

// The simulation's sanity: a grey is grey to everyone, and each matrix keeps white white.
TEST(HudPalette, TheSimulationKeepsGreysAsTheyAre) {
    for (const Deficiency& deficiency : kDeficiencies)
        for (const double level : {0.0, 0.5, 1.0}) {
            const Rgb seen = SeenWith(deficiency.matrix, {level, level, level});
            for (const double channel : seen) EXPECT_NEAR(channel, level, 1e-3) << deficiency.name;
        }
}

TEST(HudPalette, ContentNamesEachRole) {
    EXPECT_EQ(HudPalette::Named("Player"), Role::Player);
    EXPECT_EQ(HudPalette::Named("Defeat"), Role::Defeat);
    EXPECT_EQ(HudPalette::Named("player"), std::nullopt);
}

}  // namespace
