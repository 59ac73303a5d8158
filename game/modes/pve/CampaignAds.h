#pragma once

#include <functional>

namespace Pve {

// The campaign's three calls into the ad facade, in one place: the selection screen's banner and
// the fail settlement's rewarded video.
namespace CampaignAds {

void ShowBanner();
void HideBanner();
// `reward` runs once the video has been watched to its reward; nothing runs when no video can
// be shown.
void ShowRewardedVideo(std::function<void()> reward);

}  // namespace CampaignAds
}  // namespace Pve
