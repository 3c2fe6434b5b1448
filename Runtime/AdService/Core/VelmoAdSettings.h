#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/AdService/Core/MediationType.h"
#include "Runtime/Utilities/ReadableProperty.h"

namespace Velmo::AdService::Core {

// The ad settings asset: which strategy runs and the ad unit ids of every network per platform,
// with the test switches. Stored as a JSON object keyed by field name; a key the asset leaves out
// keeps its initial value and the six use switches are not stored at all. The getters read the
// Android member of each platform pair, trimmed ("" for an absent id); with the ad-network test
// mode on, the ad-network getters give the network's published sample units. Main thread.
class VelmoAdSettings {
 public:
  using TextField = std::optional<std::string>;
  using TextList = std::optional<std::vector<std::optional<std::string>>>;

  // The settings of a JSON object; a member of the wrong type fails with its field name.
  static std::shared_ptr<VelmoAdSettings> FromJson(const std::string& text);
  // The built-in asset of that name; null when there is none.
  static std::shared_ptr<VelmoAdSettings> Load(const std::string& assetName = "Settings/VelmoAdSettings");

  bool IsUseMax() const { return _isUseMaxAndroid; }
  bool IsUseAdMob() const { return _isUseAdMobAndroid; }
  bool IsUseCloudX() const { return _isUseCloudXAndroid; }
  MediationType AndroidMediation() const { return _androidMediation; }
  MediationType IosMediation() const { return _iosMediation; }
  bool IsAmazonTestModeActive() const { return _isAmazonTestModeActive; }

  std::string MaxBannerAdUnitId() const { return Trimmed(_maxAndroidBannerAdUnitId); }
  std::string MaxInterstitialAdUnitId() const { return Trimmed(_maxAndroidInterstitialAdUnitId); }
  std::string MaxRewardedAdUnitId() const { return Trimmed(_maxAndroidRewardedAdUnitId); }
  // The switch and its three ids present and not empty, blanks counting as present.
  bool IsNeftaActive() const;
  std::string NeftaAppId() const { return Trimmed(_neftaAndroidAppId); }
  std::string MaxInterstitialAdUnitIdB() const { return Trimmed(_maxAndroidInterstitialAdUnitIdB); }
  std::string MaxRewardedAdUnitIdB() const { return Trimmed(_maxAndroidRewardedAdUnitIdB); }
  // The switch and all three waterfall ids non-empty after trimming.
  bool IsWaterfall3Active() const;
  std::string MaxInterstitialAdHighUnitId() const { return Trimmed(_maxIosInterstitialAdHighUnitId); }
  std::string MaxInterstitialAdMediumUnitId() const { return Trimmed(_maxIosInterstitialAdMediumUnitId); }
  std::string MaxInterstitialAdMainUnitId() const { return Trimmed(_maxIosInterstitialAdMainUnitId); }

  std::string AdMobPreloadBannerAdUnitId() const { return AdMobId(_adMobAndroidMainBannerAdUnitId, AdMobBannerAdTestID); }
  std::string AdMobBackfillBannerAdUnitId() const {
    return AdMobId(_adMobAndroidBackfillBannerAdUnitId, AdMobBannerAdTestID);
  }
  std::string AdMobPreloadInterstitialAdUnitId() const {
    return AdMobId(_adMobAndroidMainInterstitialAdUnitId, AdMobInterstitialAdTestID);
  }
  std::string AdMobBackfillInterstitialAdUnitId() const {
    return AdMobId(_adMobAndroidBackfillInterstitialAdUnitId, AdMobInterstitialAdTestID);
  }
  std::string AdMobPreloadRewardedAdUnitId() const {
    return AdMobId(_adMobAndroidMainRewardedAdUnitId, AdMobRewardedAdTestID);
  }
  // Test mode: a new one-entry list at every read. Otherwise the normalised list, built on the
  // first read and kept: a later change of the field is not seen.
  std::vector<std::string> AdMobBackfillRewardedAdUnitIds() const;
  std::string AdMobAppOpenAdUnitId() const { return AdMobId(_adMobAndroidAppOpenAdUnitId, AdMobAppOpenAdTestID); }

  std::string CloudXAppKey() const { return Trimmed(_cloudXAndroidAppKEY); }
  std::string CloudXInterstitialAdUnitId() const { return Trimmed(_cloudXAndroidInterstitialAdUnitId); }
  std::string CloudXRewardedAdUnitId() const { return Trimmed(_cloudXAndroidRewardedAdUnitId); }
  std::string AmazonAppId() const { return Trimmed(_amazonAndroidAppId); }
  std::string AmazonBannerSlotId() const { return Trimmed(_amazonAndroidBannerSlotId); }
  std::string AmazonVideoInterstitialSlotId() const { return Trimmed(_amazonAndroidVideoInterstitialSlotId); }
  std::string AmazonRewardedVideoSlotId() const { return Trimmed(_amazonAndroidRewardedVideoSlotId); }

  // The readable properties above in declaration order, for the settings dump. The ad network's
  // app key is left out, as any key or token must be: a property added later is out of the dump
  // until it is listed here.
  std::vector<Utilities::ReadableProperty> ReadableProperties() const;

 private:
  friend class VelmoAdSettingsFields;

  // The ad network's published test units: the only unit ids built into the system.
  static constexpr char AdMobBannerAdTestID[] = "ca-app-pub-3940256099942544/6300978111";
  static constexpr char AdMobInterstitialAdTestID[] = "ca-app-pub-3940256099942544/1033173712";
  static constexpr char AdMobRewardedAdTestID[] = "ca-app-pub-3940256099942544/5224354917";
  static constexpr char AdMobAppOpenAdTestID[] = "ca-app-pub-3940256099942544/9257395921";

  static std::string Trimmed(const TextField& field);
  std::string AdMobId(const TextField& field, const char* testId) const;
  // The entries that are neither absent nor blank, trimmed, in order; duplicates stay.
  static std::vector<std::string> NormalizeList(const TextList& source);

  bool _isUseMaxAndroid = true, _isUseAdMobAndroid = true, _isUseCloudXAndroid = true;
  bool _isUseMaxiOS = true, _isUseAdMobiOS = true, _isUseCloudXiOS = true;
  MediationType _androidMediation = MediationType::AdmobMediation;
  MediationType _iosMediation = MediationType::MaxAndAdmob;
  TextField _maxAndroidBannerAdUnitId, _maxAndroidInterstitialAdUnitId, _maxAndroidRewardedAdUnitId;
  TextField _maxIosBannerAdUnitId, _maxIosInterstitialAdUnitId, _maxIosRewardedAdUnitId;
  bool _isWaterfall3Active = true;
  TextField _maxIosInterstitialAdHighUnitId, _maxIosInterstitialAdMediumUnitId, _maxIosInterstitialAdMainUnitId;
  bool _isNeftaActive4Android = false;
  TextField _neftaAndroidAppId, _maxAndroidInterstitialAdUnitIdB, _maxAndroidRewardedAdUnitIdB;
  bool _isNeftaActive4Ios = false;
  TextField _neftaIosAppId, _maxIosInterstitialAdUnitIdB, _maxIosRewardedAdUnitIdB;
  bool _isAdMobTestModeActive = false;
  TextField _adMobAndroidMainBannerAdUnitId, _adMobAndroidMainInterstitialAdUnitId, _adMobAndroidMainRewardedAdUnitId;
  TextField _adMobAndroidBackfillBannerAdUnitId, _adMobAndroidBackfillInterstitialAdUnitId;
  TextList _adMobAndroidBackfillRewardedAdUnitIds;
  TextField _adMobIosMainBannerAdUnitId, _adMobIosMainInterstitialAdUnitId, _adMobIosMainRewardedAdUnitId;
  TextField _adMobIosBackfillBannerAdUnitId, _adMobIosBackfillInterstitialAdUnitId;
  TextList _adMobIosBackfillRewardedAdUnitIds;
  TextField _adMobAndroidAppOpenAdUnitId, _adMobIosAppOpenAdUnitId;
  TextField _cloudXAndroidAppKEY, _cloudXAndroidInterstitialAdUnitId, _cloudXAndroidRewardedAdUnitId;
  TextField _cloudXIosAppKEY, _cloudXIosInterstitialAdUnitId, _cloudXIosRewardedAdUnitId;
  bool _isAmazonTestModeActive = false;
  TextField _amazonAndroidAppId, _amazonAndroidBannerSlotId, _amazonAndroidVideoInterstitialSlotId,
      _amazonAndroidRewardedVideoSlotId;
  TextField _amazonIosAppId, _amazonIosBannerSlotId, _amazonIosVideoInterstitialSlotId, _amazonIosRewardedVideoSlotId;
  mutable std::optional<std::vector<std::string>> _cachedBackfillRewardedIds;
};

}  // namespace Velmo::AdService::Core
