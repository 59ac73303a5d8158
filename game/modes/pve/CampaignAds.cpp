#include "game/modes/pve/CampaignAds.h"

#include "engine/system/Log.h"

namespace Pve::CampaignAds {

// This build carries no ad facade yet, so no banner shows and no video is ever ready.
void ShowBanner() { engine::Log::Info("CampaignAds: no ad facade, no banner"); }
void HideBanner() {}
void ShowRewardedVideo(std::function<void()>) {
    engine::Log::Info("CampaignAds: no ad facade, so no rewarded video is ready");
}

}  // namespace Pve::CampaignAds
