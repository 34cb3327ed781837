/*
 * Shows reward popups one at a time and passes the host's answers to the current scene's
 * presenter. Single rewards wait in waiting_, lists in the four parallel vectors, and onFrame
 * takes from waiting_ first. Nothing here adds to the player's stock, so callers grant before they
 * announce.
 */
#include "shop/reward_presenter.hpp"

#include "framework/data/constants.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/popup.hpp"
#include "framework/widgets/reward_display.hpp"
#include "platform/services.hpp"

namespace {

constexpr float slowClose = 0.3f;

RewardCard cardOf(Reward reward) {
    return {qzt::Globle::getIconPathByItemType(reward.kind), std::to_string(reward.amount), reward.kind, reward.amount};
}

/// An answer that comes between two scenes is left with the host until the next one is open.
bool hearHost(const platform::HostAnswer& answer) {
    if (!shopAbout::instace) return false;
    if (answer.kind == platform::HostAnswer::Kind::purchase) {
        shopAbout::instace->PauchesComplete(answer.text);
    } else {
        shopAbout::instace->logicSucess(answer.text);
    }
    return true;
}

}  // namespace

void shopAbout::onCreate() {
    // Set before the listener, so that hearHost finds this presenter even if an answer is handed
    // over at once.
    instace = this;
    platform::services().host.setListener(hearHost);
}

void shopAbout::onFrame() {
    // No method here clears m_tarGm; the queues move on when the reference tests false after its
    // popup is gone.
    if (m_tarGm) return;
    if (!waiting_.empty()) {
        present(waiting_.front());
        waiting_.pop_front();
    } else if (m_curPushIndex < m_pushNum) {
        const int i = m_curPushIndex++;
        present({m_iconList[i], m_numList[i], djType[i], djNum[i]});
    }
}

void shopAbout::showSuccess(std::string str, std::string num, int idx, int otherNum) {
    RewardCard card{std::move(str), std::move(num), idx, otherNum};
    // Also waits when no popup is up but others are queued in waiting_, or it would overtake them.
    if (m_tarGm || !waiting_.empty()) return waiting_.push_back(std::move(card));
    present(card);
}

void shopAbout::showSuccess(Reward reward) {
    const RewardCard card = cardOf(reward);
    showSuccess(card.icon, card.amountText, card.kind, card.amount);
}

// Restarts at entry 0 and leaves both the popup on screen and waiting_ alone. Three rewards set
// m_pushNum to 3, and the list is done when m_curPushIndex reaches it.
void shopAbout::replaceQueue(const std::vector<Reward>& rewards) {
    m_curPushIndex = 0;
    m_pushNum = int(rewards.size());
    m_iconList = m_numList = {};
    djType = djNum = {};
    for (const Reward& reward : rewards) {
        const RewardCard card = cardOf(reward);
        m_iconList.push_back(card.icon);
        m_numList.push_back(card.amountText);
        djType.push_back(card.kind);
        djNum.push_back(card.amount);
    }
}

void shopAbout::showDesTip(const std::string& des) {
    popup::openMessage(m_showDesTip, *m_canvas, des);
}

void shopAbout::present(const RewardCard& card) {
    m_tarGm = popup::openReward(m_successTip, *m_canvas, card);
    popup::onConfirm(*m_tarGm, {*this, &shopAbout::confirm, card.icon});
}

void shopAbout::confirm(const std::string& icon) {
    // The kind is read from the icon's path, so renaming an icon without "coin" or "rmb" in it
    // would lose the burst.
    const bool coins = icon.find("coin") != std::string::npos;
    const bool diamonds = icon.find("rmb") != std::string::npos;
    if (isInResturant || !(coins || diamonds)) {
        dismissPopup(*m_tarGm, popup::quick).unscaled().then(*this, playClick);
        return;
    }
    playClick();
    coins ? createCoin() : createRmb();
    // The popup stays up during the burst, which also holds back the next reward.
    after(burstSeconds, &shopAbout::destoryTip);
}

void shopAbout::createCoin() {
    celebrate(*this, m_coinPre, *m_canvas);
}

void shopAbout::createRmb() {
    celebrate(*this, m_rmbPre, *m_canvas);
}

void shopAbout::destoryTip() {
    dismissPopup(*m_tarGm, slowClose).unscaled();
}
