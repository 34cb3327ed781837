#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "framework/profile/reward.hpp"
#include "shop/popup.hpp"

/// Announces what the player receives, one popup at a time, completes purchases, and opens the offers that follow a
/// stage. Every scene has one. The methods are spread over reward_presenter.cpp, purchases.cpp and offers.cpp.
class shopAbout : public Component {
public:
    static inline Ref<shopAbout> instace;

    // Set by the scene.
    Ref<Node> m_canvas;
    Template m_successTip;            // the reward popup
    Template m_showDesTip;            // the message popup
    Template m_zhouKaView;            // the weekly card (zhouka)
    std::vector<Template> m_LibaoGm;  // the offers (libao), by offer::Index
    Template m_coinPre, m_rmbPre;     // the bursts of coins and of diamonds
    bool isInResturant = false;

    Ref<Node> m_curGmLibao;  // the offer that showLibao opened last
    Ref<Node> m_tarGm;       // the reward popup on screen

    void onCreate() override;
    void onFrame() override;

    /// Shows a reward, after the one on screen: its icon, the text of its amount, and its daojuType and amount.
    void showSuccess(std::string str, std::string num, int idx, int otherNum);
    void showSuccess(Reward reward);
    /// Shows several rewards in turn from the next frame on, in place of those still queued.
    void replaceQueue(const std::vector<Reward>& rewards);
    void showDesTip(const std::string& des);

    /// The host's answer to a payment: the product id, a comma and 1 if it was paid.
    void PauchesComplete(const std::string& state);
    /// The host's answer to a login.
    void logicSucess(const std::string& state);

    /// Offers a gift pack or asks for a rating, unless the build sells nothing. `isPlay` plays the click.
    void showLibao(bool isPlay);
    void showShared();
    /// Asks for a rating (pinglun).
    void showPinglun();
    /// Opens the weekly card.
    void showZhouka();

    /// Asks for the video that pays a stage's earnings a second time.
    void watch(Node& nextBut, Node& but, int money);

private:
    void present(const RewardCard& card);
    void confirm(const std::string& icon);
    void createCoin();
    void createRmb();
    void destoryTip();
    void deliver(int product);
    void deliverWeeklyCard();
    void watchSuccess();
    void offerDoubleAgain();

    std::deque<RewardCard> waiting_;  // asked for while another was on screen

    // The queue. Entry i of the four lists describes one popup: its icon, its amount as text, its kind and its amount.
    std::vector<std::string> m_iconList, m_numList;
    std::vector<int> djType, djNum;
    int m_pushNum = 0;       // its length
    int m_curPushIndex = 0;  // the next to show

    Ref<Node> m_Nexbut, m_doubleBut;  // the buttons of the success panel, during its video
    int m_money = 0;
};

struct SavedProfile;

/// The offer::Index to show after a stage, for a roll from 0 to 129.
int chooseOffer(const SavedProfile& player, int roll);
