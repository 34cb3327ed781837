/*
 * Plays the part of an advert network with a timed card. load queues its outcome, show asks the
 * overlay for a card, and the card's end closes its sheet, which queues the events that follow.
 * Nothing is told to a listener inside the call that caused it: tellLater collects the news and
 * poll delivers it, so poll must keep running for the game to learn what happened.
 */
#include "platform/stand_ins/test_adverts.hpp"

#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "platform/services.hpp"
#include "platform/stand_ins/sheet.hpp"

namespace platform {
namespace {

constexpr float videoSeconds = 3;
constexpr float shareBeforeFailure = 0.4f;
constexpr int noFillCode = 1;

Image& addProgressBar(Node& parent, Vec2 at) {
    Node& track = addPicture(parent, "progress", "UI/kit/bar_back", at, {420, 26});
    Image& bar = addPicture(track, "fill", "UI/kit/bar_green", {0, 0}, {414, 20}).image();
    bar.fill = Image::Fill::Horizontal;
    bar.fillAmount = 0;
    return bar;
}

/// `ended` hears whether the card was completed, failed or was skipped.
Node& addAdvertCard(Node& parent, AdvertKind kind, bool fails, const Advert::Listener& ended) {
    Sheet& sheet = addSheet(parent, "advert", inDeviceLanguage("Test advert", "测试广告"), {560, 360});
    const auto end = [&sheet, ended](AdvertEvent how) { sheet.close([ended, how] { ended(how); }); };

    Node& root = sheet.node();
    Node& screen = addPicture(root, "screen", "UI/kit/card", {0, 44}, {420, 160});
    addPicture(screen, "mark", "UI/icon/play", {0, 0}, {88, 88});
    const std::string note =
        kind == AdvertKind::reward
            ? inDeviceLanguage("Your reward comes when the video ends.", "视频结束后即可获得奖励。")
            : inDeviceLanguage("The game goes on in a moment.", "游戏马上继续。");
    addText(root, "note", note, {0, -68}, {480, 44}, 22);

    Image& bar = addProgressBar(root, {0, -116});
    // A failing card stops at 0.4 of the bar after 3 * 0.4 = 1.2 s, at the same speed as one that
    // plays its full 3 s.
    const float share = fails ? shareBeforeFailure : 1;
    tween::value(bar.node(), 0, share, videoSeconds * share, [&bar](float played) { bar.fillAmount = played; })
        .ease(Ease::Linear)
        .unscaled()
        .then(sheet, end, fails ? AdvertEvent::failed : AdvertEvent::completed);

    if (kind == AdvertKind::fullScreen) {
        sheet.onBack = [end] { end(AdvertEvent::skipped); };
        addPicture(root, "close", "UI/kit/close", {264, 164}, {52, 52}).onTap(sheet, sheet.onBack);
    }
    return root;
}

}  // namespace

/// A loaded card, waiting to be shown.
class TestAdverts::Video : public Advert {
public:
    Video(TestAdverts& network, AdvertKind kind, bool fails) : network_(network), kind_(kind), fails_(fails) {}

    void show(Listener listener) override {
        // The network is captured rather than this Video, so the game may drop the advert while
        // its card is up; the network itself must outlive the card.
        const auto tell = [&network = network_, listener](AdvertEvent event) { network.tellLater(listener, event); };
        // A reward video seen to its end tells completed, rewardVerified, closed; a failed one
        // tells failed, closed.
        const auto ended = [tell, rewards = kind_ == AdvertKind::reward](AdvertEvent how) {
            tell(how);
            if (rewards && how == AdvertEvent::completed) tell(AdvertEvent::rewardVerified);
            tell(AdvertEvent::closed);
        };
        network_.overlay_.present([tell, ended, kind = kind_, fails = fails_](Node& parent) -> Node& {
            // Told when the overlay builds the card, which may be long after show if another sheet
            // is up.
            tell(AdvertEvent::shown);
            return addAdvertCard(parent, kind, fails, ended);
        });
    }

private:
    TestAdverts& network_;
    AdvertKind kind_;
    bool fails_;
};

void TestAdverts::load(const AdvertRequest& request, AdvertLoadListener listener) {
    if (journal_) journal_->adverts.push_back(request);
    const AdvertBehaviour behaviour = services().settings.adverts.behaviour;
    if (behaviour == AdvertBehaviour::failToLoad) {
        tellLater(listener.failed, noFillCode, "the test adverts are set to fail");
        return;
    }
    tellLater(listener.loaded,
              std::make_shared<Video>(*this, request.kind, behaviour == AdvertBehaviour::failWhileShown));
    tellLater(listener.cached);
}

void TestAdverts::poll() {
    // The count is taken first, so news that a listener causes waits for the next poll and cannot
    // keep this loop going.
    for (auto due = news_.size(); due > 0; --due) {
        const auto tell = std::move(news_.front());
        // Popped before the call, so a listener that throws does not hear the same news again.
        news_.pop_front();
        tell();
    }
}

}  // namespace platform
