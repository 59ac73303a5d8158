#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/Picture.h"

namespace PlayerInfo {

// The duel rival's identity. So far only the picture that also stands for the player until a
// social login gives one; the rival's draws come with the duel.
class RivalInfo : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RivalInfo";
    static void Describe(engine::FieldSet<RivalInfo>& fields) { fields.Field("defaultAvatar", &RivalInfo::defaultAvatar); }

    // The one in the loaded scenes, set when it is created.
    static inline engine::Handle<RivalInfo> Instance;

    uifw::PictureRef defaultAvatar;

protected:
    void Awake() override;
};

}  // namespace PlayerInfo
