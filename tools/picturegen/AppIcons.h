#pragma once

#include <vector>

#include "tools/picturegen/PictureBank.h"

namespace picturegen {

// The game's icon for the desktop, one square picture for each size the icon themes keep
// (app_icon_16 .. app_icon_512): a scope's view, its ring and cross hairs on dusk green with the
// red dot at the centre. Each size is painted afresh, so the small ones stay sharp.
class AppIcons {
public:
    static std::vector<PictureBank::Named> All();
    static const std::vector<int>& Sizes();

private:
    static Canvas Icon(int side);
};

}  // namespace picturegen
