// The part of the Appodeal ad mediation SDK that the game uses, as an interface: the SDK itself
// cannot exist here, so this stands for it and tests drive a fake of it. The SDK reports to the
// listeners it is given, possibly from its own threads.
#pragma once

#include <string>

namespace VarnFramework::Ads {

// The SDK's ad-type bits.
constexpr int APPODEAL_INTERSTITIAL = 3;
constexpr int APPODEAL_REWARDED_VIDEO = 128;

class IInterstitialAdListener {
  public:
    virtual ~IInterstitialAdListener() = default;
    virtual void onInterstitialLoaded(bool isPrecache) = 0;
    virtual void onInterstitialFailedToLoad() = 0;
    virtual void onInterstitialShown() = 0;
    virtual void onInterstitialClosed() = 0;
    virtual void onInterstitialClicked() = 0;
    virtual void onInterstitialExpired() = 0;
};

class IRewardedVideoAdListener {
  public:
    virtual ~IRewardedVideoAdListener() = default;
    virtual void onRewardedVideoLoaded(bool isPrecache) = 0;
    virtual void onRewardedVideoFailedToLoad() = 0;
    virtual void onRewardedVideoShown() = 0;
    virtual void onRewardedVideoFinished(double amount, const std::string& name) = 0;
    virtual void onRewardedVideoClosed(bool finished) = 0;
    virtual void onRewardedVideoExpired() = 0;
};

class IAppodealSdk {
  public:
    virtual ~IAppodealSdk() = default;
    virtual void disableNetwork(const std::string& network) = 0;
    virtual void disableLocationPermissionCheck() = 0;
    virtual void disableWriteExternalStoragePermissionCheck() = 0;
    virtual void initialize(const std::string& appKey, int adTypes) = 0;
    virtual void setInterstitialCallbacks(IInterstitialAdListener* listener) = 0;
    virtual void setRewardedVideoCallbacks(IRewardedVideoAdListener* listener) = 0;
    virtual bool isLoaded(int adType) = 0;
    virtual bool canShow(int adType, const std::string& placement) = 0;
    virtual bool show(int adType, const std::string& placement) = 0;
};

}  // namespace VarnFramework::Ads
