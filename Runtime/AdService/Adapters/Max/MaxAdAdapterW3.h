#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/AdService/Adapters/Max/InterstitialAdElement.h"
#include "Runtime/AdService/Adapters/Max/InterstitialAdLevel.h"
#include "Runtime/AdService/Adapters/Max/MaxAdAdapter.h"

namespace Velmo::AdService::Adapters::Max {

// The MAX adapter whose interstitials come from a waterfall of three ad units, one per level:
// a load cycle tries High, then Medium, then Main, each lower level at once after the one above
// failed, and only a failing Main waits (2^min(cycles, 6) s) before the whole cycle runs again.
// A show takes the highest level that is ready. Banner, rewarded, consent, bid floors and
// revenue are the base adapter's; the SDK gets the five ad unit ids at its start and all parts
// start at once when it is ready.
//
// Main thread, as the base adapter: the SDK's initialized notice is handed over before it
// touches any state, and a start that throws is recorded for QA and leaves it NotInitialized.
// The waterfall needs all three level ids: an empty one stops its load and leaves the cycle
// active until a show ends it.
class MaxAdAdapterW3 : public MaxAdAdapter {
 public:
  MaxAdAdapterW3();
  explicit MaxAdAdapterW3(std::optional<MaxAdAdapterOptions> options);

  // The settings' level ids, trimmed; empty when unset or before settings exist.
  static std::string InterstitialHighAdUnitId();
  static std::string InterstitialMediumAdUnitId();
  static std::string InterstitialMainAdUnitId();

  std::string InterstitialAdUnitIdForAmazon() const override { return InterstitialMainAdUnitId(); }
  void Init(admediation::BannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
            std::optional<admediation::Color> bannerBackgroundColor, std::function<void(bool)> audioMuteStateSetter,
            bool cmpDoNotSell) override;
  // The level's QA ad type for a level unit; none for any other unit (and before the waterfall
  // exists), so banner and rewarded records keep the type of their format.
  std::optional<std::string> RevenueLogAdType(const std::string& adUnitId) const override;
  // Starts a load cycle at High; the inherited load state becomes Loading.
  void LoadInterstitial() override;
  // Loads one level; a High load is ignored while a cycle runs.
  void LoadInterstitial(InterstitialAdLevel interstitialAdLevel);
  // Some level's unit is ready.
  bool IsInterstitialReady() const override;
  // Shows the highest ready level. onComplete once: true when the shown ad was closed, false
  // when none could be shown or it failed to display; a request while a show is pending is
  // answered false at once.
  void ShowInterstitial(std::function<void(bool)> onComplete) override;

  // "interstitial_high", "interstitial_medium", or "interstitial" for Main and any other unit.
  std::string LogAdType(const std::string& adUnitId) const;
  bool IsInterstitialLoadCycleActive() const { return _isInterstitialLoadCycleActive; }
  // The level's element; none before the waterfall part started.
  std::optional<InterstitialAdElement> Element(InterstitialAdLevel level) const;

 protected:
  void OnSdkInitialized() override;
  // The waterfall's own handlers of the SDK's interstitial notices, for the level units.
  void OnInterstitialLoadedEvent(const std::string& adUnitId, const admediation::AdInfo& adInfo) override;
  void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const admediation::ErrorInfo& errorInfo) override;
  void OnInterstitialDisplayed(const std::string& adUnitId, const admediation::AdInfo& adInfo) override;
  void OnInterstitialDisplayFailed(const std::string& adUnitId, const admediation::ErrorInfo& errorInfo,
                                   const admediation::AdInfo& adInfo) override;
  void OnInterstitialHidden() override;

 private:
  void InitializeInterstitialAds();
  // The first level, in waterfall order, whose unit is that id; none for another unit.
  InterstitialAdElement* FindElement(const std::string& adUnitId);
  void ResetElements();
  // A level's load failed or threw: the next lower level, or after Main the cycle's retry.
  void OnLevelFailed(InterstitialAdElement& element);

  // The waterfall keeps its part's state, pending callback, cycle counter and flag in the base
  // adapter's interstitial fields, whose own interstitial part never starts here.
  std::optional<std::map<InterstitialAdLevel, InterstitialAdElement>> _interstitialAdElements;
  bool _isInterstitialLoadCycleActive = false;
};

}  // namespace Velmo::AdService::Adapters::Max
