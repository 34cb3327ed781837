/*
 * Answers the game's requests to its host with windows on the desktop. Requests are noted in the
 * journal when there is one; toasts, alerts and the store then wait in the overlay until it is
 * polled. A purchase comes back in steps: closing the store sheet reports paid or not, answer
 * queues the result, and poll passes it to the listener, so poll has to keep being called for the
 * game to hear of it.
 */
#include "platform/stand_ins/desktop_host.hpp"

#include "engine/log.hpp"
#include "platform/services.hpp"
#include "platform/stand_ins/sheet.hpp"

namespace platform {
namespace {

Node& addTestStore(Node& parent, const Purchase& purchase, const std::function<void(bool paid)>& answer) {
    Sheet& sheet = addSheet(parent, "testStore", inDeviceLanguage("Test store", "测试商店"), {480, 340});
    // The answer goes through Sheet::close, which takes the first call and ignores later ones, so
    // tapping both buttons in one frame still reports one outcome. The back key counts as Cancel.
    const auto decide = [&sheet, answer](bool paid) { sheet.close([answer, paid] { answer(paid); }); };
    sheet.onBack = [decide] { decide(false); };

    Node& root = sheet.node();
    Node& product = addPicture(root, "product", "UI/kit/card_light", {0, 58}, {400, 104});
    addPicture(product, "icon", "UI/icon/shop", {-144, 2}, {72, 72});
    addText(product, "name", purchase.name, {40, 22}, {280, 40}, 26);
    const std::string dollars = fmt::format("${:.2f}", purchase.price / 100), yuan = fmt::format("¥{}", purchase.price);
    addText(product, "price", inDeviceLanguage(dollars.c_str(), yuan.c_str()), {40, -18}, {280, 40}, 32);
    addText(root, "note",
            inDeviceLanguage("This is a test store. It takes no money.", "这是测试商店，不会收取任何费用。"), {0, -32},
            {410, 56}, 21);
    addButton(root, "cancel", "UI/kit/button_red", inDeviceLanguage("Cancel", "取消"), {-100, -102})
        .onTap(sheet, decide, false);
    addButton(root, "pay", "UI/kit/button_green", inDeviceLanguage("Pay", "支付"), {100, -102})
        .onTap(sheet, decide, true);
    return root;
}

Node& addAlert(Node& parent, const std::string& title, const std::string& text) {
    Sheet& sheet = addSheet(parent, "alert", title, {500, 270});
    sheet.onBack = [&sheet] { sheet.close({}); };
    Node& root = sheet.node();
    addText(root, "text", text, {0, 22}, {430, 110}, 24);
    addButton(root, "ok", "UI/kit/button_green", inDeviceLanguage("OK", "确定"), {0, -78}).onTap(sheet, sheet.onBack);
    return root;
}

}  // namespace

void DesktopHost::showToast(const std::string& text) {
    if (journal_) journal_->toasts.push_back(text);
    overlay_.toast(text);
}

void DesktopHost::alert(const std::string& title, const std::string& text) {
    if (journal_) journal_->alerts.push_back(text);
    // Title and text are captured by value, because the overlay builds the sheet at a later poll,
    // when the caller's strings may be gone.
    overlay_.present([title, text](Node& parent) -> Node& { return addAlert(parent, title, text); });
}

void DesktopHost::pay(const Purchase& purchase) {
    if (journal_) journal_->purchases.push_back(purchase);
    const auto report = [this, id = purchase.id](bool paid) {
        // The :d writes the bool as a digit: purchase 7 reports 7,1 when paid and 7,0 when
        // cancelled.
        answer({HostAnswer::Kind::purchase, fmt::format("{},{:d}", id, paid)});
    };
    overlay_.present([purchase, report](Node& parent) -> Node& { return addTestStore(parent, purchase, report); });
}

void DesktopHost::rate() {
    if (journal_) ++journal_->ratings;
    services().shell.openLink(services().settings.links.review);
}

void DesktopHost::showNotice(const std::string& title, const std::string& content, int secondsFromNow) {
    if (journal_) journal_->notices.push_back({title, content, secondsFromNow});
    logInfo("notice in {} s: {} {}", secondsFromNow, title, content);
}

void DesktopHost::show() {
    logInfo("the host was asked to show");
}

void DesktopHost::poll() {
    if (answers_.empty() || !listener_) return;
    // Taken out first, so that a listener that throws half-way is never paid twice.
    HostAnswer oldest = std::move(answers_.front());
    answers_.pop_front();
    // Calling a copy lets the listener replace itself through setListener while it runs. If it
    // returns false, the answer goes back to the front and is offered again at the next poll,
    // before any later one.
    if (!Listener(listener_)(oldest)) answers_.push_front(std::move(oldest));
}

}  // namespace platform
