/*
 * Makes banner views, registers them with the ad network and turns load results into a flag and a
 * notification. Show and Hide only set a flag; nothing is loaded or drawn by them.
 */
#include "sdk/ads/BannerView.h"

#include <utility>

#include "sdk/ads/AdNetwork.h"

namespace sdk::ads {

std::shared_ptr<BannerView> BannerView::Create(const std::string& adUnitId, AdSize size, AdPosition position) {
    // The constructor is private, out of reach of std::make_shared. A shared owner must exist
    // before LoadAd, which calls shared_from_this.
    std::shared_ptr<BannerView> view(new BannerView(adUnitId, size, position));
    AdNetwork::AddBanner(view);
    return view;
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest&) {
    const AdKind kind = size_ == AdSize::SmartBanner ? AdKind::Banner : AdKind::MediumBanner;
    AdNetwork::ScheduleLoad(kind, [self = shared_from_this()](const std::optional<std::string>& error) {
        if (error) {
            self->OnAdFailedToLoad.Raise(*error);
            return;
        }
        // Set before the event, so a handler that asks IsFilled gets true. A failed load leaves
        // the flag alone, so a view filled earlier stays filled.
        self->filled_ = true;
        self->OnAdLoaded.Raise();
    });
}

void BannerView::Show() { shown_ = true; }
void BannerView::Hide() { shown_ = false; }

}  // namespace sdk::ads
