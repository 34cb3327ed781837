/*
 * Loads video adverts and shows each once the loader answers, then turns the end of a reward video
 * into a call to the waiting callback. For a reward, playRewardVideo stores that callback in
 * m_rewardEvent and starts LoadRewardAd; the loader's answer leads to ShowRewardAd, the advert's
 * events reach hearRewardVideo, and completed or failed pass through endRewardVideo. Full-screen
 * videos take the same load and show steps, but their events are only logged. One manager serves
 * both kinds, and starting either load first drops whatever is held for both.
 */
#include "framework/services/adverts.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "framework/data/constants.hpp"
#include "framework/services/host_bridge.hpp"
#include "platform/services.hpp"

using platform::Advert, platform::AdvertEvent, platform::AdvertKind, platform::AdvertRequest;

namespace {

constexpr const char* rewardName = "金币";
constexpr int rewardAmount = 3;
constexpr const char* nothingToShow = "请先加载广告";

// Fills in what both kinds of video share; rewardRequest builds on it and adds the reward and the
// user.
AdvertRequest requestFor(AdvertKind kind, const std::string& placement) {
    return {.kind = kind, .placementId = placement, .deepLinks = true, .imageWidth = 1080, .imageHeight = 1920};
}

AdvertRequest rewardRequest() {
    AdvertRequest request = requestFor(AdvertKind::reward, platform::services().settings.adverts.rewardPlacement);
    request.horizontal = true;
    request.rewardName = rewardName;
    request.rewardAmount = rewardAmount;
    request.userId = "user123";
    request.mediaExtra = "media_extra";
    return request;
}

void logFullScreenEvent(AdvertEvent event) {
    switch (event) {
        case AdvertEvent::shown: return logInfo("fullScreenVideoAd show");
        case AdvertEvent::barClicked: return logInfo("fullScreenVideoAd bar click");
        case AdvertEvent::closed: return logInfo("fullScreenVideoAd close");
        case AdvertEvent::completed: return logInfo("fullScreenVideoAd complete");
        case AdvertEvent::failed: return logInfo("fullScreenVideoAd OnVideoError");
        case AdvertEvent::skipped: return logInfo("fullScreenVideoAd OnSkippedVideo");
        // Stays silent because requestFor names no reward for a full-screen video.
        case AdvertEvent::rewardVerified: return;
    }
}

// Both load methods hand this to a loaded advert. Idle is not worth a line, and only a failed
// download is logged as an error.
void logDownload(platform::AdvertDownload state) {
    using enum platform::AdvertDownload;
    switch (state) {
        case idle: return;
        case active: return logInfo("下载中，点击下载区域暂停");
        case paused: return logInfo("下载暂停，点击下载区域继续");
        case failed: return logError("下载失败，点击下载区域重新下载");
        case finished: return logInfo("下载完成，点击下载区域重新下载");
        case installed: return logInfo("安装完成，点击下载区域打开");
    }
}

}  // namespace

Example& adverts() {
    // The constructor sets instance, so later calls find this component instead of adding a second
    // one.
    return Example::instance ? *Example::instance : engine().keptRoot().addChild("Adverts").add<Example>();
}

void playRewardVideo(Callback<> rewarded, VideoToast toast, Callback<> failed) {
    // Captures by value, since the video ends long after this function has returned.
    adverts().m_rewardEvent = {adverts(), [=](bool watched) {
                                   // Cleared before rewarded or failed runs, so that a handler
                                   // which plays another video keeps the callback it has just
                                   // stored.
                                   adverts().m_rewardEvent = {};
                                   if (watched) return rewarded();
                                   androidMethd::showToast(toast == VideoToast::fetchFailed
                                                               ? localised("fetch ads failed", "获取广告失败")
                                                               : localised("watch failed!", "观看失败!"));
                                   failed();
                               }};
    // Comes last, so that m_rewardEvent is in place however soon the loader answers.
    adverts().LoadRewardAd();
}

Example::Example() : adNative(platform::services().adverts) {
    instance = this;
}

void Example::LoadRewardAd() {
    DisposeAds();
    const auto failed = [](int, const std::string& message) { logError("OnRewardError: {}", message); };
    const Callback<std::shared_ptr<Advert>> loaded(*this, [this](std::shared_ptr<Advert> ad) {
        logInfo("OnRewardVideoAdLoad");
        ad->watchDownload(logDownload);
        // Stored before the call because ShowRewardAd takes the advert out of this field again.
        rewardAd = ad;
        ShowRewardAd(ad);
    });
    const Callback<> cached(*this, [this] {
        logInfo("OnRewardVideoCached");
        // The cached notice brings no advert, so this relies on one already held in rewardAd.
        ShowRewardAd(nullptr);
    });
    adNative.load(rewardRequest(), {failed, loaded, cached});
}

void Example::LoadFullScreenVideoAd() {
    DisposeAds();
    const auto failed = [](int, const std::string& message) { logError("OnFullScreenError: {}", message); };
    const Callback<std::shared_ptr<Advert>> loaded(*this, [this](std::shared_ptr<Advert> ad) {
        logInfo("OnFullScreenAdLoad");
        ad->watchDownload(logDownload);
        fullScreenVideoAd = ad;
        ShowFullScreenVideoAd();
    });
    const Callback<> cached(*this, [this] {
        ShowFullScreenVideoAd();
        logInfo("OnFullScreenVideoCached");
    });
    const std::string& placement = platform::services().settings.adverts.fullScreenPlacement;
    adNative.load(requestFor(AdvertKind::fullScreen, placement), {failed, loaded, cached});
}

void Example::ShowRewardAd(std::shared_ptr<Advert> ad) {
    // The held advert wins over the argument, and emptying the field lets it be shown only once:
    // when cached follows loaded, the second call finds nothing and just logs.
    if (rewardAd) ad = std::exchange(rewardAd, nullptr);
    if (!ad) return logError(nothingToShow);
    ad->show(Callback<AdvertEvent>(*this, &Example::hearRewardVideo));
}

void Example::ShowFullScreenVideoAd() {
    if (!fullScreenVideoAd) return logError(nothingToShow);
    // The field is emptied before the video starts, so a second call for the same advert ends at
    // the check above.
    std::exchange(fullScreenVideoAd, nullptr)->show(logFullScreenEvent);
}

void Example::DisposeAds() {
    rewardAd = fullScreenVideoAd = nullptr;
}

void Example::hearRewardVideo(AdvertEvent event) {
    switch (event) {
        case AdvertEvent::shown: return logInfo("rewardVideoAd show");
        case AdvertEvent::barClicked: return logInfo("rewardVideoAd bar click");
        case AdvertEvent::closed: return logInfo("rewardVideoAd close");
        // The reward hangs on completed, not on this event, which only logs the amount and name
        // that rewardRequest asked for.
        case AdvertEvent::rewardVerified: return logInfo("verify:True amount:{} name:{}", rewardAmount, rewardName);
        case AdvertEvent::skipped: return;
        case AdvertEvent::completed: logInfo("rewardVideoAd complete"); return endRewardVideo(true);
        case AdvertEvent::failed: endRewardVideo(false); return logError("rewardVideoAd error");
    }
}

// The handler runs first; only then are adverts that were loaded but not shown let go.
void Example::endRewardVideo(bool watched) {
    engine().guarded(node(), [&] { m_rewardEvent(watched); });
    DisposeAds();
}
