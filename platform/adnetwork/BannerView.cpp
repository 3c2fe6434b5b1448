/*
 * Plays a banner view from a script: a load or refresh draws an outcome, Core::Answer stores the
 * response and raises the notices, and a visible view puts its strip on the ad screen. The state
 * sits in a shared Core; queued notices keep it alive after the view is gone, while pending loads
 * and refreshers hold it weakly and lapse with it. The core's mutex guards the response and the
 * two flags, and is released before notices go out because a subscriber may call back into the
 * view.
 */
#include "platform/adnetwork/BannerView.h"

#include <atomic>
#include <mutex>

#include "platform/adnetwork/FullScreenAd.h"
#include "platform/adnetwork/NetworkLab.h"
#include "platform/scripted/AdScreen.h"

namespace adnetwork {

namespace {
// Numbers the views so that two views of one unit get separate strips: for unit "a", the first two
// keys in a process are "adnetwork:a#1" and "adnetwork:a#2".
std::atomic<int> g_views{0};
}  // namespace

struct BannerView::Core {
  std::string adUnitId;
  std::string screenKey;
  AdSize size;
  AdPosition position;
  mutable std::mutex mutex;
  std::optional<ResponseInfo> response;
  bool visible = true, destroyed = false;
  engine::SubscriberList<> loaded;
  engine::SubscriberList<const AdError&> loadFailed;
  engine::SubscriberList<> clicked;
  engine::SubscriberList<const AdValue&> paid;
  engine::SubscriberList<> impression;

  bool HasAd() const {
    std::lock_guard lock(mutex);
    return response.has_value() && !destroyed;
  }
  bool Visible() const {
    std::lock_guard lock(mutex);
    return visible && response.has_value() && !destroyed;
  }
  // Puts the strip up and reports the impression.
  void Appear(const std::shared_ptr<Core>& self) {
    scripted::AdScreen::ShowBanner(screenKey, "Banner ad (" + adUnitId + ")");
    AdValue value = lab::PaidValue(adUnitId);
    lab::Deliver([self, value] {
      self->impression.RaiseEach(NetworkCallbackFailure());
      self->paid.RaiseEach(NetworkCallbackFailure(), value);
    });
  }
  static void Answer(const std::shared_ptr<Core>& self, const scripted::LoadOutcome& outcome) {
    {
      std::lock_guard lock(self->mutex);
      // A load answered after Destroy is dropped with no notice at all.
      if (self->destroyed) return;
    }
    // A failure leaves the earlier response and strip untouched, which is how a failed refresh
    // keeps the shown ad.
    if (outcome.kind != scripted::LoadOutcome::Kind::Fill) {
      AdError error{outcome.code, outcome.message};
      lab::Deliver([self, error] { self->loadFailed.RaiseEach(NetworkCallbackFailure(), error); });
      return;
    }
    {
      std::lock_guard lock(self->mutex);
      self->response = lab::NewResponse(self->adUnitId);
    }
    lab::Deliver([self] { self->loaded.RaiseEach(NetworkCallbackFailure()); });
    // Visibility is read again after the loaded notice, so a subscriber that has hidden or
    // destroyed the view by then prevents the strip and its impression.
    if (self->Visible()) self->Appear(self);
  }
};

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : core_(std::make_shared<Core>()),
      OnBannerAdLoaded(core_->loaded),
      OnBannerAdLoadFailed(core_->loadFailed),
      OnAdClicked(core_->clicked),
      OnAdPaid(core_->paid),
      OnAdImpressionRecorded(core_->impression) {
  core_->adUnitId = std::move(adUnitId);
  core_->screenKey = "adnetwork:" + core_->adUnitId + "#" + std::to_string(++g_views);
  core_->size = size;
  core_->position = position;
  MobileAds::Call call = lab::CallOf(MobileAds::Kind::CreateBannerView, core_->adUnitId);
  call.size = size;
  call.position = position;
  lab::Record(std::move(call));
  std::weak_ptr<Core> weak = core_;
  // The refresher must not own the core, or the list of refreshers would keep a dropped view
  // alive.
  lab::AddRefresher(core_->adUnitId, weak, [weak] {
    auto core = weak.lock();
    // A view without an ad, or a destroyed one, returns before it uses up a scripted outcome.
    if (!core || !core->HasAd()) return false;
    auto outcome = lab::Script().NextLoad(core->adUnitId);
    // A refresh has no load call to throw from or hold open, so both outcomes become a no-fill
    // with code -1.
    if (outcome.kind == scripted::LoadOutcome::Kind::Throw || outcome.kind == scripted::LoadOutcome::Kind::Hold)
      outcome = scripted::LoadOutcome::NoFill(-1, outcome.message);
    Core::Answer(core, outcome);
    return true;
  });
}

BannerView::~BannerView() { scripted::AdScreen::HideBanner(core_->screenKey); }

void BannerView::LoadAd(const AdRequest& request) {
  MobileAds::Call call = lab::CallOf(MobileAds::Kind::LoadBanner, core_->adUnitId);
  call.request = request;
  std::weak_ptr<Core> weak = core_;
  lab::Load(std::move(call), [weak](const scripted::LoadOutcome& outcome) {
    if (auto core = weak.lock()) Core::Answer(core, outcome);
  });
}

void BannerView::Show() {
  lab::Record(lab::CallOf(MobileAds::Kind::ShowBanner, core_->adUnitId));
  bool wasVisible;
  {
    std::lock_guard lock(core_->mutex);
    wasVisible = core_->visible;
    core_->visible = true;
  }
  // Showing a view that is already visible reports no second impression. A view without an ad gets
  // its strip later, when Answer handles the fill.
  if (!wasVisible && core_->Visible()) core_->Appear(core_);
}

void BannerView::Hide() {
  lab::Record(lab::CallOf(MobileAds::Kind::HideBanner, core_->adUnitId));
  {
    std::lock_guard lock(core_->mutex);
    core_->visible = false;
  }
  scripted::AdScreen::HideBanner(core_->screenKey);
}

void BannerView::Destroy() {
  {
    std::lock_guard lock(core_->mutex);
    if (core_->destroyed) return;
    core_->destroyed = true;
  }
  lab::Record(lab::CallOf(MobileAds::Kind::DestroyBanner, core_->adUnitId));
  scripted::AdScreen::HideBanner(core_->screenKey);
}

bool BannerView::IsDestroyed() const {
  std::lock_guard lock(core_->mutex);
  return core_->destroyed;
}

std::optional<ResponseInfo> BannerView::GetResponseInfo() const {
  std::lock_guard lock(core_->mutex);
  return core_->response;
}

const std::string& BannerView::AdUnitId() const { return core_->adUnitId; }

void BannerView::ClickForTesting() {
  auto core = core_;
  lab::Deliver([core] { core->clicked.RaiseEach(NetworkCallbackFailure()); });
}

}  // namespace adnetwork
