/*
 * Passes toasts, payments, ratings and notices on to the host service after asking isAndroid, so
 * that shared game code can call these functions without a platform check of its own. No call
 * reports back whether it was passed on.
 */
#include "framework/services/host_bridge.hpp"

#include "platform/services.hpp"

using platform::services;

bool isAndroid() {
    return services().app.system == platform::System::android;
}

void androidMethd::showToast(const std::string& msg) {
    if (isAndroid()) services().host.showToast(msg);
}

void androidMethd::Pauches(int idx, const std::string& sku, const std::string& name, float price, int rewardgold) {
    if (isAndroid()) services().host.pay({idx, sku, name, price, rewardgold});
}

void androidMethd::Rate() {
    if (isAndroid()) services().host.rate();
}

void androidMethd::showNotice(const std::string& title, const std::string& content, int sec) {
    if (isAndroid()) services().host.showNotice(title, content, sec);
}

void androidMethd::natice() {
    if (isAndroid()) services().host.show();
}
