#pragma once

#include <deque>

#include "platform/adverts.hpp"
#include "platform/stand_ins/journal.hpp"
#include "platform/stand_ins/overlay.hpp"

namespace platform {

/// Stands in for the advert network with a plain card. The setting adverts.behaviour can make it fail.
class TestAdverts : public Adverts {
public:
    TestAdverts(Overlay& overlay, Journal* journal) : overlay_(overlay), journal_(journal) {}

    void load(const AdvertRequest& request, AdvertLoadListener listener) override;
    /// Calls the listeners of whatever has happened since the last poll.
    void poll();

private:
    class Video;

    template <class Listener, class... Args>
    void tellLater(const Listener& listener, Args... args) {
        if (listener) news_.push_back([=] { listener(args...); });
    }

    Overlay& overlay_;
    Journal* journal_;
    std::deque<std::function<void()>> news_;
};

}  // namespace platform
