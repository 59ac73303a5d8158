#pragma once

#include <vector>

#include "tools/picturegen/PictureBank.h"

namespace picturegen {

// The pictures of the screens' marks: a won star and the empty socket of one, a duel shot that
// hit and one that missed (white, tinted by the side's colour), the glow under the tab that is
// open, and the track and fill of a rifle's statistic bar.
class InterfacePictures {
public:
    static std::vector<PictureBank::Named> All();

private:
    static Canvas Star(Colour rim, Colour face, Colour shine);
    static Canvas ShotHit();
    static Canvas ShotMiss();
    static Canvas TabSelected();
    static Canvas StatTrack();
    static Canvas StatFill();
};

}  // namespace picturegen
