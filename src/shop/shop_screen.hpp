#pragma once

#include <string>
#include <vector>

#include "engine/node.hpp"

/// The shop: coins for diamonds, boosters for coins, free coins for a video, and the real-money products.
/// It sits on the sliding panel, which is child 0 of the shop's template.
class shopView : public Component {
public:
    static constexpr int SHOP_PAWN_NUM = 2;  // tabs (pawn)
    static constexpr int coinTab = 0;
    static constexpr int boosterTab = 1;
    /// Where the panel waits above the screen.
    static constexpr float offScreenY = 608;

    /// Makes a shop over a view, on a tab (-1 for the default), and slides it in.
    static shopView& open(const Template& shop, Node& view, int tab, float seconds);

    // Set by the template.
    Ref<Node> m_btnPawn;                     // the tabs' buttons
    Ref<Node> m_otherPawn;                   // the tabs' pages
    Ref<Node> m_specialCoin;                 // the entry of the free coins
    Ref<Node> djPancel;                      // the boosters (dj), in the order of boostersOnSale
    Ref<Node> m_zuanshiPancel;               // the real-money products, by id; zuanshi are diamonds
    Ref<Node> m_buy, m_hasBuy, zhoukaByBut;  // the weekly card's price, its mark once bought, and its renewal
    Ref<Node> m_coin, m_rmb;                 // the player's coins and diamonds
    std::vector<Ref<Node>> offerButtons;     // those bound to showLiBao
    Template m_successTip, m_showDesTip;     // the purchase popup and the message popup
    Template m_coicTx;                       // the burst of coins
    std::vector<Template> m_libao;           // the offer popups, by offer::Index

    /// Closing the shop opens the level's pause panel again.
    bool isShowPause = false;

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

    void selectPawn(int index);
    /// Buys an entry of coinBundles. It is paid for when its popup is confirmed.
    void buyCoin(int i);
    /// Buys one booster, by its number.
    void buyDj(int i);
    /// Buys a product for real money (rmb).
    void buyRmb(int type);
    void getFreeCoin();
    void showLiBao(int index);
    void close();

private:
    /// The view that opened the shop, which also holds its popups.
    Node& opener() const;
    void showPrices();
    void showOffers();
    void showBoosterStock();
    void watchSuccess();
    void updateFirstCoin();
    void showCooldown();
    void showSuccess(const std::string& str, const std::string& num, int idx, int otherNum);
    void confirm();
    void destoryTip();
    void createCoin();
    void showDesTip(const std::string& des);
    void showTooPoor();

    int m_curGetNum = -1;     // the coins of the bundle that awaits its confirmation
    int m_curSpeedNum = -1;   // and its price in diamonds
    Ref<Node> m_tarGm;        // the purchase popup
    bool isCanShowTx = true;  // no purchase popup is open or closing
    bool needUpdate = false;  // the wait for the next free coins is counting down
    bool closing_ = false;
};
