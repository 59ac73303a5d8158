/*
 * Lets 30 frames pass, stores the next 120 and picks the quality once from their median; a quality
 * found at the first frame skips all of this.
 */
#include "app/window/QualityChooser.h"

#include <algorithm>

#include "game/data/RenderQuality.h"

void QualityChooser::Frame(double milliseconds) {
    if (seen_ >= kFramesLetPass + kFramesCounted) return;
    if (seen_ == 0 && RenderQuality::Chosen()) {
        seen_ = kFramesLetPass + kFramesCounted;
        return;
    }
    if (seen_ >= kFramesLetPass) counted_[static_cast<std::size_t>(seen_ - kFramesLetPass)] = milliseconds;
    if (++seen_ < kFramesLetPass + kFramesCounted) return;
    // Index 60 of 120 is the upper of the two middle values; nth_element puts it in place without
    // a full sort.
    auto middle = counted_.begin() + kFramesCounted / 2;
    std::nth_element(counted_.begin(), middle, counted_.end());
    RenderQuality::ChooseFromFrameTime(*middle);
}
