#pragma once

#include <string>

bool isAndroid();

/// The calls to the Android host activity. On every other platform they do nothing.
struct androidMethd {
    static void showToast(const std::string& msg);
    /// Asks for a payment; `price` is in hundredths.
    static void Pauches(int idx, const std::string& sku, const std::string& name, float price, int rewardgold);
    static void Rate();
    static void showNotice(const std::string& title, const std::string& content, int sec);
    static void natice();
    /// The host has no call that withdraws a notice.
    static void clearNotice() {}
};
