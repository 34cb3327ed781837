#pragma once

#include <deque>

#include "platform/host.hpp"
#include "platform/stand_ins/journal.hpp"
#include "platform/stand_ins/overlay.hpp"

namespace platform {

/// Stands in for the phone's activity: toasts and alerts on screen, a test store that takes no money, and notices in
/// the log.
class DesktopHost : public Host {
public:
    DesktopHost(Overlay& overlay, Journal* journal) : overlay_(overlay), journal_(journal) {}

    void showToast(const std::string& text) override;
    void alert(const std::string& title, const std::string& text) override;
    void pay(const Purchase& purchase) override;
    void rate() override;
    void showNotice(const std::string& title, const std::string& content, int secondsFromNow) override;
    void show() override;
    void setListener(Listener listener) override { listener_ = std::move(listener); }

    /// Keeps an answer until the listener has taken it.
    void answer(HostAnswer answer) { answers_.push_back(std::move(answer)); }
    void poll();

private:
    Overlay& overlay_;
    Journal* journal_;
    Listener listener_;
    std::deque<HostAnswer> answers_;
};

}  // namespace platform
