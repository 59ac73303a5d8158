/*
 * Paints the full-screen ad card from what Update last stored. Update comes first in a frame: it
 * keeps the ad, the time and the countdown text, and notes the ad's starting length, which Played
 * divides by. Draw then works from back to front, with the backdrop, the picture and its progress
 * bar, and the top row, and does nothing while no ad is stored.
 */
#include "app/render/AdOverlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/render/AdLayout.h"
#include "app/render/FlatPainter.h"
#include "app/render/ScreenText.h"
#include "uifw/RectTransform.h"

using engine::Color;
using engine::Rect;
using engine::Vector2;
using sdk::ads::FullScreenKind;
using sdk::ads::FullScreenOnScreen;

namespace {

// Rounds up, so 4.2 s left reads as 5 and 0 appears only once the time has run out; negative time
// counts as 0.
int WholeSecondsLeft(double secondsLeft) { return static_cast<int>(std::ceil(std::max(secondsLeft, 0.0))); }

// The placeholder picture: tiles of a test card's colours, stepping along while it plays.
constexpr int kColumns = 8, kRows = 4;
constexpr float kStepsPerSecond = 2;
constexpr std::array<Color, 6> kTiles{{{0.85f, 0.25f, 0.3f, 1},
                                       {0.95f, 0.55f, 0.15f, 1},
                                       {0.3f, 0.7f, 0.35f, 1},
                                       {0.2f, 0.6f, 0.85f, 1},
                                       {0.45f, 0.35f, 0.8f, 1},
                                       {0.8f, 0.35f, 0.7f, 1}}};
constexpr Color kPictureFrame{0.14f, 0.14f, 0.17f, 1};
constexpr Color kTrack{0.2f, 0.2f, 0.24f, 1};
constexpr Color kKindText{0.9f, 0.9f, 0.92f, 1};
constexpr float kTextPoints = 26;

}  // namespace

void AdOverlay::Update(const std::optional<FullScreenOnScreen>& ad, float now) {
    // secondsLeft shrinks as the ad plays, so the length is taken only when an ad comes up or its
    // kind changes. This has to precede the assignment below, because ad_ still holds the previous
    // call's ad here.
    if (ad && (!ad_ || ad_->kind != ad->kind)) length_ = ad->secondsLeft;
    ad_ = ad;
    now_ = now;
    if (!ad_) return;
    const int seconds = WholeSecondsLeft(ad_->secondsLeft);
    if (seconds == countdownSeconds_ && ad_->rewardEarned == countdownEarned_) return;
    countdownSeconds_ = seconds;
    countdownEarned_ = ad_->rewardEarned;
    countdown_ = CountdownText(*ad_);
}

const char* AdOverlay::KindText(FullScreenKind kind) {
    return kind == FullScreenKind::Rewarded ? "Rewarded video" : "Interstitial";
}

std::string AdOverlay::CountdownText(const FullScreenOnScreen& ad) {
    // Tested first, so an earned reward hides any seconds that are still left.
    if (ad.rewardEarned) return "Reward earned";
    const int seconds = WholeSecondsLeft(ad.secondsLeft);
    if (seconds == 0) return {};
    const std::string left = std::to_string(seconds) + " s";
    return ad.kind == FullScreenKind::Rewarded ? "Reward in " + left : "Ends in " + left;
}

float AdOverlay::Played() const {
    // A length of 0 cannot be divided by, so such an ad counts as fully played; without an ad the
    // answer is 0. Otherwise an ad of 30 s with 12 s left gives 0.6.
    if (!ad_ || length_ <= 0) return ad_ ? 1.0f : 0.0f;
    return static_cast<float>(std::clamp(1 - ad_->secondsLeft / length_, 0.0, 1.0));
}

void AdOverlay::Draw(FlatPainter& flat, TextRenderer& text, Vector2 screenSize) const {
    if (!ad_) return;
    flat.FillRect({0, 0, screenSize.x, screenSize.y}, kBackdrop);
    DrawPicture(flat, AdLayout::Picture(screenSize));
    DrawTopRow(flat, text, screenSize);
}

void AdOverlay::DrawPicture(FlatPainter& flat, Rect picture) const {
    flat.FillRect(picture, kPictureFrame);
    // For a picture 400 high the gap is 8 and the bar 16, so the tiles' area starts 32 above the
    // bottom edge and is 360 high, ending one gap below the top.
    const float gap = std::max(2.0f, std::round(picture.height * 0.02f));
    const float barHeight = gap * 2;
    const Rect tiles{picture.x + gap, picture.y + barHeight + 2 * gap, picture.width - 2 * gap,
                     picture.height - barHeight - 3 * gap};
    const float tileWidth = tiles.width / kColumns, tileHeight = tiles.height / kRows;
    const auto step = static_cast<int>(std::floor(now_ * kStepsPerSecond));
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            // Each step moves the colours along by one column, and each row is offset by two. A
            // C++ remainder keeps the sign, so adding 6 and reducing again brings a negative sum
            // back among the six colours: -1 becomes 5.
            const auto colour = static_cast<std::size_t>(((column + 2 * row + step) % 6 + 6) % 6);
            flat.FillRect({tiles.x + column * tileWidth, tiles.y + row * tileHeight, tileWidth - gap, tileHeight - gap},
                          kTiles[colour]);
        }
    const Rect track{picture.x + gap, picture.y + gap, picture.width - 2 * gap, barHeight};
    flat.FillRect(track, kTrack);
    flat.FillRect({track.x, track.y, std::round(track.width * Played()), track.height},
                  ad_->rewardEarned ? kEarned : kBadge);
}

void AdOverlay::DrawTopRow(FlatPainter& flat, TextRenderer& text, Vector2 screenSize) const {
    const float scale = uifw::RectTransform::ScaleFor(screenSize);
    const Rect close = AdLayout::CloseButton(screenSize);
    const float middle = close.y + close.height * 0.5f, textSize = kTextPoints * scale;

    // "Ad" on its badge, then the kind.
    const float margin = AdLayout::kCloseMargin * scale;
    const Rect badge{margin, std::round(middle - textSize * 0.7f), std::round(textSize * 1.8f), std::round(textSize * 1.4f)};
    flat.FillRect(badge, kBadge);
    ScreenText::Draw(flat, text, "Ad", textSize, {badge.x + badge.width * 0.5f, middle}, 0.5f, kCloseCross);
    ScreenText::Draw(flat, text, KindText(ad_->kind), textSize, {badge.x + badge.width + margin * 0.6f, middle}, 0,
                     kKindText);

    if (!countdown_.empty())
        ScreenText::Draw(flat, text, countdown_, textSize, {close.x - margin, middle}, 1,
                         ad_->rewardEarned ? kEarned : kBadge);

    const Vector2 centre{close.x + close.width * 0.5f, middle};
    flat.FillDisc(centre, close.width * 0.5f, kCloseDisc);
    // The arms are a share of the button's width: 56 pixels give 11.2 each way, well inside the
    // disc's radius of 28. The stroke stays at least 2 pixels thick on small screens.
    const float arm = close.width * 0.2f, thickness = std::max(2.0f, close.width * 0.08f);
    flat.Line({centre.x - arm, centre.y - arm}, {centre.x + arm, centre.y + arm}, thickness, kCloseCross);
    flat.Line({centre.x - arm, centre.y + arm}, {centre.x + arm, centre.y - arm}, thickness, kCloseCross);
}
