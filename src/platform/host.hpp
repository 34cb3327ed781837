#pragma once

#include <functional>
#include <string>

namespace platform {

/// A product that the player wants to pay for.
struct Purchase {
    int id = 0;
    std::string sku;
    std::string name;
    float price = 0;  ///< In cents; in Chinese, in whole yuan.
    int rewardGold = 0;
};

/// Something the host tells the game. A purchase's text is the product id, a comma and 1 if it was paid, else 0.
struct HostAnswer {
    enum class Kind { purchase, login };

    Kind kind = Kind::purchase;
    std::string text;
};

/// What the phone's own activity does for the game: toasts, payment, rating and local notices.
class Host {
public:
    /// Returns false when nobody can take the answer yet; it is then offered again on the next frame.
    using Listener = std::function<bool(const HostAnswer&)>;

    virtual ~Host() = default;

    virtual void showToast(const std::string& text) = 0;
    /// Tells the player something they must not miss, over whatever shows, until they close it.
    virtual void alert(const std::string& title, const std::string& text) = 0;
    /// The answer reaches the listener on a later frame.
    virtual void pay(const Purchase& purchase) = 0;
    virtual void rate() = 0;
    virtual void showNotice(const std::string& title, const std::string& content, int secondsFromNow) = 0;
    /// The activity's "show" call, which carries no notice.
    virtual void show() = 0;
    virtual void setListener(Listener listener) = 0;
};

}  // namespace platform
