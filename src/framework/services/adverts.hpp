#pragma once

#include <memory>

#include "engine/component.hpp"
#include "platform/adverts.hpp"

/// The advert manager: requests videos, shows each as soon as it has loaded, and reports how a reward video ended.
class Example : public Component {
public:
    static inline Ref<Example> instance;

    Example();

    /// Hears true when a reward video was watched to its end and false when it failed while shown. It hears nothing
    /// of one that failed to load.
    Callback<bool> m_rewardEvent;

    void LoadRewardAd();
    void LoadFullScreenVideoAd();
    void ShowRewardAd(std::shared_ptr<platform::Advert> ad);
    void ShowFullScreenVideoAd();
    void DisposeAds();

private:
    void hearRewardVideo(platform::AdvertEvent event);
    void endRewardVideo(bool watched);

    platform::Adverts& adNative;  // the loader
    std::shared_ptr<platform::Advert> rewardAd;
    std::shared_ptr<platform::Advert> fullScreenVideoAd;
};

/// The advert manager, made on first use.
Example& adverts();

/// What the player is told when a reward video breaks off.
enum class VideoToast {
    fetchFailed,  ///< "fetch ads failed"
    watchFailed,  ///< "watch failed!"
};

/// Plays a reward video: `playRewardVideo({*this, &powerView::refill})`. Once it has been watched `rewarded` is called;
/// if it fails while shown, the toast appears and `failed` is called. Neither is called if it does not load.
void playRewardVideo(Callback<> rewarded, VideoToast toast = VideoToast::fetchFailed, Callback<> failed = {});
