#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/shooting/PvpEventCtrl.h"
#include "uifw/Picture.h"
#include "uifw/widgets/Image.h"

namespace Pvp {

// The duel HUD's shot markers say how each shot went: the hit picture for a shot that scored,
// the miss picture for one that missed or scored nothing. `playerMarks[i]` is the picture of the
// player's shot i (the marker's graphic), the rival's alike.
class ShotMarkPictures : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ShotMarkPictures";
    static void Describe(engine::FieldSet<ShotMarkPictures>& fields) {
        fields.Field("playerMarks", &ShotMarkPictures::playerMarks)
            .Field("rivalMarks", &ShotMarkPictures::rivalMarks)
            .Field("hitPicture", &ShotMarkPictures::hitPicture)
            .Field("missPicture", &ShotMarkPictures::missPicture);
    }

    static bool Scored(const BulletHitEventArgs& shot) { return shot.IsHit && shot.Score > 0; }

    std::vector<engine::Handle<uifw::Image>> playerMarks;
    std::vector<engine::Handle<uifw::Image>> rivalMarks;
    uifw::PictureRef hitPicture;
    uifw::PictureRef missPicture;

protected:
    void Update() override;

private:
    void Show(const std::vector<BulletHitEventArgs>& record, std::vector<engine::Handle<uifw::Image>>& marks) const;

    std::size_t shownPlayerShots_ = 0;
    std::size_t shownRivalShots_ = 0;
};

}  // namespace Pvp
