/*
 * Sends a typed code to the server and pays the coins that its reply stands for. getGift stores
 * the code, query builds the address parameters from it, and activeCodeCallBack turns the reply
 * into coins. isRequesting spans the time from sending to the callback, and further taps are
 * ignored meanwhile.
 */
#include "rewards/gift_code.hpp"

#include <fmt/format.h>

#include <map>

#include "engine/ui/input_field.hpp"
#include "framework/data/parsing.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/encoding.hpp"
#include "framework/services/host_bridge.hpp"
#include "framework/services/http_utils.hpp"
#include "framework/widgets/popup.hpp"
#include "platform/services.hpp"
#include "shop/reward_presenter.hpp"

namespace {

/// 0 for a reply that is no reward number.
int coinsFor(const std::string& reply) {
    // The reply is a reward number and not an amount: "5" pays 5000 coins, while "7" or plain text
    // pays nothing.
    static const std::map<int, int> coins{{3, 1000}, {4, 2000}, {5, 5000}, {6, 10000}};
    const auto reward = coins.find(parseInteger(reply).value_or(0));
    return reward == coins.end() ? 0 : reward->second;
}

}  // namespace

void activeCodeView::onStart() {
    m_url = platform::services().settings.web.giftCodeUrl + "/qztWeb/servlet/getCodeReward";
    m_bg = node().child(0);
    m_input = m_bg->child("input").get<InputField>();
    m_bg->child("btn_close").onTap(*this, &activeCodeView::close);
    m_bg->child("btn_join").onTap(*this, &activeCodeView::keyGoQQ);
    m_bg->child("btn_active").onTap(*this, &activeCodeView::getGift);
}

void activeCodeView::close() {
    dismissPopup(node(), 0.3f);
}

void activeCodeView::keyGoQQ() {
    playClick();
}

void activeCodeView::getGift() {
    if (isRequesting) return;
    playClick();
    m_code = m_input->text();
    if (m_code.empty()) return;
    // Set only after the check for an empty code, since just the callback clears it and an empty
    // tap sends no request.
    isRequesting = true;
    start(HttpUtils::GET(m_url + query(), {}, HttpUtils::httpCallBack(*this, &activeCodeView::activeCodeCallBack)));
}

std::string activeCodeView::query() const {
    return fmt::format("?pf={}&pkg={}&code={}", isAndroid() ? "android" : "ios", platform::services().app.bundleId,
                       encodeQueryValue(m_code, "+="));
}

void activeCodeView::activeCodeCallBack(int state, const std::string& data) {
    // Cleared before the result is looked at, so the player can try again after a failure.
    isRequesting = false;
    const int coins = state == HttpUtils::success ? coinsFor(data) : 0;
    // A failed request and an unknown reward both end here, without a message.
    if (coins == 0) return;
    profile().addCoins(coins);
    shopAbout::instace->showSuccess({DAOJU_COIN, coins});
}
