/*
 * Takes one full-screen ad from load through show to close, with its stage under a mutex because
 * the main thread and the network's thread both move it. Show only decides and queues; Open puts
 * the ad up and plans either the countdown or an early close. The value PutUp returns goes with
 * the later tasks, so each acts on its own showing only.
 */
#include "sdk/ads/FullScreenAd.h"

#include <utility>

#include "engine/system/Log.h"

namespace sdk::ads {
namespace {

constexpr double kCloseAfterWatching = 0.5;  // the viewer's hand on its way to the close button
constexpr const char* kNotReady = "The ad is not ready.";
constexpr const char* kAnotherUp = "Another full-screen ad is showing.";

}  // namespace

FullScreenAd::FullScreenAd(std::string adUnitId, AdKind kind, FullScreenKind screenKind)
    : adUnitId_(std::move(adUnitId)), kind_(kind), screenKind_(screenKind) {}

void FullScreenAd::LoadAd(const AdRequest&) {
    {
        const std::lock_guard lock(mutex_);
        // Test and change happen under one lock, so two calls cannot both schedule a load.
        if (stage_ != Stage::New) {
            engine::Log::Warning("Ads: an ad object loads once; make a new one for ad unit " + adUnitId_);
            return;
        }
        stage_ = Stage::Loading;
    }
    AdNetwork::ScheduleLoad(kind_, [self = shared_from_this()](const std::optional<std::string>& error) {
        {
            const std::lock_guard lock(self->mutex_);
            self->stage_ = error ? Stage::FailedToLoad : Stage::Loaded;
        }
        // Raised after the lock is released: a handler may call IsLoaded or Show, which take the
        // same non-recursive mutex.
        if (error)
            self->OnAdFailedToLoad.Raise(*error);
        else
            self->OnAdLoaded.Raise();
    });
}

bool FullScreenAd::IsLoaded() const {
    const std::lock_guard lock(mutex_);
    return stage_ == Stage::Loaded;
}

// A show error of the settings leaves the ad loaded, so a later show may try again.
void FullScreenAd::Show() {
    // Asked before locking, so the override runs without the mutex. A wrong stage outranks it: an
    // ad still loading is refused as not ready whatever the settings say.
    std::string refusal = ShowError();
    {
        const std::lock_guard lock(mutex_);
        if (stage_ != Stage::Loaded)
            refusal = kNotReady;
        else if (refusal.empty())
            stage_ = Stage::Showing;
    }
    auto self = shared_from_this();
    if (!refusal.empty()) {
        // A refusal is queued too, so its handlers do not run inside the caller's Show.
        AdNetwork::Thread().Schedule(0, [self, refusal] { self->RefuseShow(refusal); });
        return;
    }
    AdNetwork::Thread().Schedule(0, [self] { self->Open(); });
}

void FullScreenAd::Open() {
    const KindSettings settings = AdNetwork::Settings(kind_);
    const auto show = AdNetwork::PutUp(shared_from_this(), screenKind_, settings.countdown);
    if (!show) {
        {
            // Show set Showing before it was known whether the screen was free; going back to
            // Loaded lets a later Show try again.
            const std::lock_guard lock(mutex_);
            stage_ = Stage::Loaded;
        }
        RefuseShow(kAnotherUp);
        return;
    }
    OnAdOpening.Raise();
    auto self = shared_from_this();
    const Viewer viewer = AdNetwork::viewer();
    if (viewer == Viewer::CloseEarly) {
        // A countdown of 30 closes after 15, and the countdown task below is never scheduled, so
        // CountdownRanOut does not run.
        ScheduleClose(settings.countdown / 2, *show);
        return;
    }
    AdNetwork::Thread().Schedule(settings.countdown, [self, show = *show, viewer] {
        if (!AdNetwork::CountdownRanOut(show)) return;  // closed before
        self->CountdownRanOut();
        // For any viewer but Watch no close is planned here; the ad stays up until the close
        // button takes it down.
        if (viewer == Viewer::Watch) self->ScheduleClose(kCloseAfterWatching, show);
    });
}

void FullScreenAd::ScheduleClose(double delaySeconds, std::uint64_t show) {
    AdNetwork::Thread().Schedule(delaySeconds, [self = shared_from_this(), show] {
        // Only the caller whose TakeDown succeeds reports the close, so a close button pressed
        // earlier does not lead to a second OnAdClosed.
        if (AdNetwork::TakeDown(show)) self->DeliverClosedNow();
    });
}

void FullScreenAd::DeliverClosed() {
    AdNetwork::Thread().Schedule(0, [self = shared_from_this()] { self->DeliverClosedNow(); });
}

void FullScreenAd::DeliverClosedNow() {
    {
        const std::lock_guard lock(mutex_);
        stage_ = Stage::Closed;
    }
    OnAdClosed.Raise();
}

}  // namespace sdk::ads
