#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/node.hpp"

struct clothProp;

/// The wardrobe, where the chef tries on, buys and wears costumes (cloth).
class clothView : public Component {
public:
    // Set by the scene.
    Ref<Node> m_clothPawn;  // the slots, each with "mask", "icon", "hava" (owned) and "hasEquip" (worn)
    Ref<Rig> m_role;        // the chef
    Ref<Node> button_buy, button_have, button_chuan;  // buy, "wearing" and wear (chuan)
    Ref<Node> button_reset;
    Ref<Node> packHint;  // takes the place of the buy button where that could do nothing
    Ref<Node> needMoneyTip, successBuyTips;
    Ref<Node> mask;  // behind those two popups
    Ref<Label> moneyTxt, rmbTxt;
    Ref<Node> propPawn;                   // a row for each bonus, with "num" and "des"
    Ref<Node> captions;                   // by costume: its name and what else there is to say about it
    Ref<Node> m_actiText, m_hasShendgan;  // how to get the Christmas (shengdan) costume, and its badge once owned
    Template m_shopView;
    std::vector<Template> m_libao;  // the first is the Christmas pack

    int cur_cloth = 0;  // the selected costume

    void onStart() override;
    void onFrame() override;

    void selectCloth(int index);
    void buyCloth();
    void chuan();
    /// Goes back to the worn costume.
    void Reset();
    /// Explains a bonus.
    void clickDown(int index);
    void clickHide();
    void hideTransform(Ref<Node> transform);
    void needMoney();
    void showShop(int index);
    void showLiBaoView(int index);
    void returnMap();

private:
    int slotOf(int costume) const;
    void refreshSlots();
    void select(int index);
    void showButtons();
    void showChef();
    void showBonuses();
    void pay(const clothProp& costume);

    std::map<int, int> m_clothData;  // the costume of each slot
    bool isRefreshSD = false;        // the Christmas costume may yet arrive from the store
    Ref<Node> closing_;              // the notice on its way out, which a second tap leaves alone
};
