/*
 * Fills and animates the panels that tell the player how a stage ended. A broken stop rule first
 * shows a tip, and the tap on it calls isFalied, which goes on to the result. Wins and losses
 * share one counter in the profile, m_tqGqNum, which helps decide when a pack is offered; it is
 * updated before the calling code saves the profile. A win is shown in two steps: refreshSuccess
 * writes the figures, then gameSuccess opens the panel, with sound and effects once it has grown.
 */
#include <fmt/core.h>

#include "engine/audio_source.hpp"
#include "engine/rig.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/chef.hpp"
#include "framework/widgets/custom_text.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "level/stage_icons.hpp"
#include "shop/reward_presenter.hpp"
#include "tutorial/guide_overlay.hpp"

namespace {

constexpr int lastQuietLevel = 3;  // no offers or requests for a rating until the player is past it
constexpr int resultsPerOffer = 3;

void fillCell(Node& cell, const std::string& icon, const std::string& text) {
    cell.show().image().setSprite(icon);
    cell.child(0).label().setText(text);
}

void offerPack(bool withClick) {
    shopAbout::instace->showLibao(withClick);
    // Starting over makes the next counted offer wait for three more results.
    profile().m_tqGqNum = 0;
}

}  // namespace

bool cantingView::pastFirstLevels() {
    return profile().m_curGqNuM > lastQuietLevel;
}

void cantingView::showFailTip() {
    const canting& level = *canting::instance;
    Node& popup = instantiate(failTip, m_showTipFail->show());
    popup.onTap(*this, &cantingView::hideFailTip);
    GuidView& guide = popup.get<GuidView>();
    guide.mDescrib->node().get<CustomText>().flushTextKey(stopRuleText(level.m_gqStop).full);
    // The rule is about the guests, whom their orders stand for.
    for (const Ref<Node>& seat : level.waitPos) guide.named.emplace_back(seat->child("wait"));
    guide.setTargetObject(*failTipTar, *level.m_canvas, false);
}

void cantingView::hideFailTip() {
    m_showTipFail->hide();
    canting::instance->isFalied();
}

void cantingView::showFailPancel() {
    const canting& level = *canting::instance;
    audioManager::instance->m_audio->stop();
    playSound("au_Lose");
    Node& body = m_gameFail->show().child(0);
    Node& cells = body.child("getReward");
    fillCell(cells.child("target"), goalIconOf(level.gqTarget), goalProgress());
    if (level.hasStopRule()) {
        fillCell(cells.child("stop"), stopIconOf(level.m_gqStop), textOf(stopRuleText(level.m_gqStop).brief));
    }
    // The figure comes from the stage's data, as m_gqLimitNum has been counted down by now and may
    // include a revive's extra seconds.
    if (level.m_gqLimit == GQCONDITION_TIME) {
        fillCell(cells.child("limit"), limitIconOf(level.m_gqLimit), std::to_string(level.m_gqData->fqLimitNum));
    }
    countLoss();
    dressChef(body.child("role").rig(), "sad");
    tween::scale(body.setScale(0), 1, 0.8f).ease(Ease::OutBounce).then(*this, [this] { m_gameFail->child(1).show(); });
}

// The count goes up first, whatever the other conditions say. A loss that may not offer can leave
// it at 3 or more, and the next result that may offer then does so at once.
void cantingView::countLoss() {
    if (++profile().m_tqGqNum >= resultsPerOffer && pastFirstLevels() && profile().m_IsPingLunDay) offerPack(true);
}

void cantingView::countWin() {
    PlayerManager& player = profile();
    // With either flag set, wins are counted just as losses are. With both clear, a win past the
    // first levels takes the branch below without being counted, and a win in the first levels
    // changes nothing.
    if (player.m_IsPingLunDay || player.isPingLun) {
        if (++player.m_tqGqNum >= resultsPerOffer && pastFirstLevels()) offerPack(false);
    } else if (pastFirstLevels()) {
        offerPack(false);  // which, on the first win of a day, asks for a rating instead
        player.m_IsPingLunDay = true;
    }
}

// success calls this before its isEnd guard, so a repeated call rewrites the figures but does not
// open the panel again.
void cantingView::refreshSuccess() {
    const canting& level = *canting::instance;
    Node& figures = m_gameSuccess->child("data/rewardDes");
    figures.child("order").child(0).label().setNumber(level.m_comOrder);
    figures.child("combo").child(0).label().setNumber(level.m_allCommboReward);
    Node& rewards = figures.child("reward").child(0);
    rewards.child("coin").child(0).label().setNumber(level.payout());
    if (isShowReward) showSpecialReward(rewards.child("other"));
}

void cantingView::showSpecialReward(Node& cell) {
    const guanqia& stage = *canting::instance->m_gqData;
    const int diamonds = stage.specialRewardNum[0], boosters = stage.specialRewardNum[1];
    // Both rewards share one cell, so with 10 diamonds and 2 boosters it shows the 2 boosters;
    // paySpecialReward pays out both.
    if (boosters >= 1) {
        fillCell(cell, qzt::Globle::getIconPathByItemType(stage.specialRewardType[1]), std::to_string(boosters));
    } else if (diamonds >= 1) {
        fillCell(cell, incoType::rmbIco, std::to_string(diamonds));
    }
}

void cantingView::gameSuccess() {
    countWin();
    Node& body = m_gameSuccess->show().child("data");
    dressChef(body.child("role").rig(), "happy");
    tween::scale(body.setScale(0), 1, 1).delay(0.1f).ease(Ease::OutBounce).then(*this, &cantingView::celebrate);
}

void cantingView::celebrate() {
    playSound("au_Victory");
    audioManager::instance->m_audio->stop();
    m_gameSuccess->child("data/tx2").show();
    after(0.6f, [this] {
        for (Node* star : m_gameSuccess->child("tx").children()) star->show();
    });
}

void cantingView::refreshShengYu(bool isrefreshBut) {
    const int left = profile().m_getDoubRewardNum;
    m_shengyuNum->node().setActive(isShowRewardTip);
    m_shengyuNum->setText(isChinese() ? fmt::format("今日还可以翻倍{}次", left)
                                      : fmt::format("Double Reward {} Times Today", left));
    if (!isrefreshBut) return;
    Node& buttons = *m_shengyuNum->node().parent();
    // Exactly one of the two shows: upgradeRes at 0 left, getRewardBut from 1 on, in step with
    // canting::watch, which turns back below 1.
    buttons.child("upgradeRes").setActive(left <= 0);
    buttons.child("getRewardBut").setActive(left > 0);
}

void cantingView::showShared() {
    shopAbout::instace->showShared();
}

void cantingView::showPingLun() {
    // Set here too, so that countWin counts the next win instead of asking for a rating.
    profile().m_IsPingLunDay = true;
    analytics().customMsg("pinglun_", "clickBut");
    shopAbout::instace->showPinglun();
}
