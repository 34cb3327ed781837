#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class AdvertKind { reward, fullScreen };

/// What the game asks of the advert network.
struct AdvertRequest {
    AdvertKind kind = AdvertKind::reward;
    std::string placementId;
    bool deepLinks = true;
    int imageWidth = 0;
    int imageHeight = 0;
    bool horizontal = false;
    std::string rewardName;
    int rewardAmount = 0;
    std::string userId;
    std::string mediaExtra;
};

/// What happens to a video once it is shown. `closed` is always the last.
enum class AdvertEvent { shown, barClicked, completed, rewardVerified, failed, skipped, closed };

/// How far the download of an advertised app has come.
enum class AdvertDownload { idle, active, paused, failed, finished, installed };

/// A video that has loaded. One that is being shown plays on when the game lets go of it.
class Advert {
public:
    using Listener = std::function<void(AdvertEvent)>;

    virtual ~Advert() = default;
    virtual void show(Listener listener) = 0;
    /// Only an advert that offers an app to install has anything to report.
    virtual void watchDownload(std::function<void(AdvertDownload)>) {}
};

/// Hears how a load ends: `failed`, or `loaded` and then `cached`. Any of them may be left empty.
struct AdvertLoadListener {
    std::function<void(int code, const std::string& message)> failed;
    std::function<void(std::shared_ptr<Advert>)> loaded;
    std::function<void()> cached;
};

/// The advert network. Every listener is called on the main thread, at the start of a later frame.
class Adverts {
public:
    virtual ~Adverts() = default;
    virtual void load(const AdvertRequest& request, AdvertLoadListener listener) = 0;
};

}  // namespace platform
