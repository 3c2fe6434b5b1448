/*
 * Checks the small pieces the ad strategies share: the privacy extra on ad requests, the banner
 * position tables, the printed names of the mediation types, and the defaults and events of the
 * abstract strategy. Results are read back directly or through the log the fixture captures. A
 * minimal strategy takes the place of a real one, so whatever it answers beyond its own overrides
 * comes from the base class. Handlers are added to its events on a second thread and raised on the
 * test thread, and they stay in force while their handles are held.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Runtime/AdService/Adapters/AdMob/AdMobAdRequests.h"
#include "Runtime/AdService/Core/AbstractAdMediation.h"
#include "Runtime/AdService/Core/MediationType.h"
#include "tests/Runtime/AdService/AdServiceFixture.h"

namespace {
using Velmo::AdService::Adapters::AdMob::AdMobAdRequests;
using Velmo::AdService::Core::AbstractAdMediation;
using Velmo::AdService::Core::MediationType;
using Velmo::AdService::Core::VelmoAdType;
using Position = AbstractAdMediation::BannerPosition;

class AdCoreTest : public ad_service_test::AdServiceFixture {};

// The least strategy: it tells nothing of block reasons or QA loads, and raises what it is told.
class QuietMediation final : public AbstractAdMediation {
 public:
  bool IsInterstitialAdReady() const override { return false; }
  bool IsRewardedAdReady() const override { return false; }
  void Init(std::shared_ptr<const Velmo::AdService::Core::VelmoAdSettings>, BannerPosition, std::optional<engine::UiColor>,
            BoolGetter, BoolGetter, BoolGetter, BoolGetter, IntervalGetter, std::function<void(bool)>, bool) override {}
  // Changes the visibility flag and raises nothing, while HideBanner raises its event and leaves
  // the flag alone, so the flag and the event can be tested apart.
  void ShowBanner() override { SetIsBannerViewVisible(true); }
  void HideBanner() override { Raise(BannerAdHidden()); }
  void DestroyBanner() override {}
  engine::Task<bool> ShowInterstitialAsync() override { co_return false; }
  void ShowInterstitial(std::function<void(bool)> onComplete) override { onComplete(false); }
  engine::Task<bool> ShowRewardedAdAsync() override { co_return false; }
  void ShowRewardedAd(std::function<void(bool)> onComplete) override { onComplete(false); }
  // The ad value has an amount of 5 but no currency, and the response info is null, so the event
  // must carry both absences through to its handlers.
  void Pay() { Raise(AdMobAdPaid(), VelmoAdType::Rewarded, "unit", adnetwork::AdValue{5, std::nullopt, adnetwork::AdValue::PrecisionType::Unknown}, nullptr); }
};

// Five requests pass through three states: false, then true, then false again. The log must hold
// one line per change, counting the first request as a change: two lines for none and one for 1. A
// line for each request would give three and two.
TEST_F(AdCoreTest, RequestsCarryRestrictedProcessingOnlyUnderDoNotSellAndLogEachChangeOnce) {
  const std::vector<bool> choices = {false, false, true, true, false};
  std::vector<bool> carried;
  for (bool doNotSell : choices) {
    SetDoNotSell(doNotSell);
    auto request = AdMobAdRequests::Create();
    // Presence of the key is what counts: without the restriction it must be missing, not present
    // with another value.
    carried.push_back(request.Extras.count("rdp") != 0);
    if (doNotSell) EXPECT_EQ(request.Extras, (std::map<std::string, std::string>{{"rdp", "1"}}));
    else EXPECT_TRUE(request.Extras.empty());
  }
  EXPECT_EQ(carried, choices);
  EXPECT_EQ(log_.Count("[VelmoSdkCheck] AdMob requests: rdp=none doNotSell=False"), 2u);
  EXPECT_EQ(log_.Count("[VelmoSdkCheck] AdMob requests: rdp=1 doNotSell=True"), 1u);
}

TEST_F(AdCoreTest, BannerPositionsMapOntoBothSdks) {
  using M = admediation::BannerPosition;
  using N = adnetwork::AdPosition;
  struct Row {
    Position ours;
    M mediation;
    N network;
  };
  // The mediation side keeps all nine positions apart. The network side folds Centered, CenterLeft
  // and CenterRight into Center, so a network position cannot be turned back into ours.
  const std::vector<Row> table = {
      {Position::TopLeft, M::TopLeft, N::TopLeft},          {Position::TopCenter, M::TopCenter, N::Top},
      {Position::TopRight, M::TopRight, N::TopRight},       {Position::Centered, M::Centered, N::Center},
      {Position::CenterLeft, M::CenterLeft, N::Center},     {Position::CenterRight, M::CenterRight, N::Center},
      {Position::BottomLeft, M::BottomLeft, N::BottomLeft}, {Position::BottomCenter, M::BottomCenter, N::Bottom},
      {Position::BottomRight, M::BottomRight, N::BottomRight},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(static_cast<int>(row.ours));
    EXPECT_EQ(AbstractAdMediation::ToMediationPosition(row.ours), row.mediation);
    EXPECT_EQ(AbstractAdMediation::ToNetworkPosition(row.ours), row.network);
  }
}

TEST_F(AdCoreTest, MediationTypesAreNamedForTheStartUpLine) {
  EXPECT_EQ(ToString(MediationType::MaxAndAdmob), "MaxAndAdmob");
  EXPECT_EQ(ToString(MediationType::AdmobMediation), "AdmobMediation");
  EXPECT_EQ(ToString(MediationType::CloudXMaxAdmobMediation), "CloudXMaxAdmobMediation");
  // A number without a name prints as itself, so an unknown stored type still leaves something
  // readable in the log.
  EXPECT_EQ(ToString(static_cast<MediationType>(7)), "7");
}

TEST_F(AdCoreTest, AStrategyThatTellsNothingHasNoBlockReasonNorQaValueAndItsEventsEndWithTheirHandles) {
  QuietMediation mediation;
  // An empty optional means that the strategy has no answer, which a caller must keep apart from
  // false or from an empty reason.
  EXPECT_EQ(mediation.GetInterstitialBlockReason(), std::nullopt);
  EXPECT_EQ(mediation.IsInterstitialLoadedForQa(), std::nullopt);
  EXPECT_FALSE(mediation.IsBannerViewVisible());
  EXPECT_FALSE(mediation.ShouldDisplayBannerView());
  EXPECT_EQ(AbstractAdMediation::VelmoAdSettings(), nullptr);

  int hidden = 0;
  std::vector<std::string> paid;
  // Declared outside the thread so that the subscriptions are still held when the events are
  // raised after it has ended.
  engine::Subscription hiddenHandle, paidHandle;
  std::thread subscriber([&] {
    hiddenHandle = mediation.BannerAdHidden().Add([&] { ++hidden; });
    paidHandle = mediation.AdMobAdPaid().Add(
        [&](VelmoAdType type, const std::string& unit, const adnetwork::AdValue& value, const adnetwork::ResponseInfo* info) {
          paid.push_back(std::to_string(static_cast<int>(type)) + " " + unit + " " + std::to_string(value.value) +
                         (info ? " info" : " none"));
        });
  });
  // Once the thread has joined, both handlers are registered, and the plain counter and vector are
  // touched by one thread only.
  subscriber.join();
  // The exception must stop inside the event and end up in the log; if it escaped from HideBanner,
  // the test would end before Pay.
  auto failing = mediation.BannerAdHidden().Add([] { throw std::runtime_error("handler broke"); });
  mediation.HideBanner();
  mediation.Pay();
  EXPECT_EQ(hidden, 1);
  // Reads as type 2 for Rewarded, the unit, the raw value 5, and none for the null response info.
  EXPECT_EQ(paid, (std::vector<std::string>{"2 unit 5 none"}));
  EXPECT_TRUE(log_.Contains("handler broke"));
  // From here the second hide finds no counting handler, so the count stays at 1.
  hiddenHandle.Reset();
  mediation.HideBanner();
  EXPECT_EQ(hidden, 1);
  mediation.ShowBanner();
  EXPECT_TRUE(mediation.IsBannerViewVisible());
}

}  // namespace
