/*
 * Lays out the top bar of the world map and the energy popups, and connects them to one
 * moneyOrPowerView on the map's root. addCurrencyBar creates that view, then has the helpers add
 * the counters, the activity buttons and the popups. Each helper stores the nodes that change in
 * the view's fields and binds taps to its methods, except that the plus buttons of coins and
 * diamonds go to the map's shop.
 */
#include "framework/data/constants.hpp"
#include "map/world_map.hpp"
#include "rewards/activity_centre.hpp"
#include "scenes/map/map_screen.hpp"
#include "scenes/shop/parts.hpp"
#include "scenes/shop/shop.hpp"
#include "shop/currency_bar.hpp"
#include "shop/shop_screen.hpp"

namespace {

constexpr float barY = 261;

void addCounters(const MapScreen& screen, moneyOrPowerView& bar) {
    Node& energy = addWallet(screen.hud, "energy", "UI/icon/bolt", {-424, barY}, 130);
    energy.child("add").onTap(bar, &moneyOrPowerView::showPowerAdd, true);
    ui::icon(energy, "max", "UI/icon/infinity", {8, 0}, 44);
    bar.m_powerTip = energy;
    bar.m_tili = energy.child("num").label();

    // Coins and diamonds share a group so that m_moneyTip can show or hide both at once, while
    // energy has its own node in m_powerTip.
    Node& currencies = ui::group(screen.hud, "currencies");
    Node& coins = addWallet(currencies, "jinbi", incoType::coinIco, {-250, barY}, 150);
    Node& diamonds = addWallet(currencies, "zuanshi", incoType::rmbIco, {-74, barY}, 134);
    // Both plus buttons open the same shop and differ in the tab: coins go to coinTab, diamonds to
    // boosterTab.
    coins.child("add").onTap(screen.map, &bigMapView::showShop, shopView::coinTab);
    diamonds.child("add").onTap(screen.map, &bigMapView::showShop, shopView::boosterTab);
    bar.m_moneyTip = currencies;
    bar.m_money = coins.child("num").label();
    bar.m_rmb = diamonds.child("num").label();
}

void addActivityButtons(Node& hud, moneyOrPowerView& bar) {
    const Vec2 badgePlace{26, 24};
    // The activity buttons share one handler, and the panel number bound to each tells it what to
    // open. The explicit Node& return matters: without it the lambda would return a copy, and the
    // dots and fields below would refer to that.
    auto addButton = [&](const char* name, std::string caption, const char* icon, float x, int panel) -> Node& {
        return addHubButton(hud, name, {.text = std::move(caption), .icon = icon, .at = {x, 250}})
            .onTap(bar, &moneyOrPowerView::showActiveView, panel);
    };
    Node& wheel = addButton("wheel", localised("Wheel", "转盘"), "UI/icon/wheel", 392, activeViewManager::wheelPanel);
    bar.m_rotateActiveTip = ui::dot(wheel, "ready", badgePlace);

    Node& online =
        addButton("online", localised("Gifts", "奖励"), "UI/icon/chest", 310, activeViewManager::onlinePanel);
    bar.m_onlineBut = online;
    bar.m_onLineTip = ui::dot(online, "ready", badgePlace);
    bar.m_aonlineText = ui::label(online, "countdown", {.at = {0, -50}, .fontSize = 17, .ink = ui::Ink::Gold}).label();

    bar.m_newActiveBut =
        addButton("event", localised("Event", "活动"), "UI/icon/candy", 228, activeViewManager::eventPanel);
}

void addEnergyClock(Node& body, moneyOrPowerView& bar) {
    // Measured from the "time" label, not from the body. With the label at {50, 120} the dial ends
    // up at {-100, 90} in the body.
    const Vec2 dial{-150, -30};
    Node& time = ui::label(
        body, "time", {.key = key_xiayicihuodenengliangshijian, .at = {50, 120}, .size = {220, 30}, .fontSize = 24});
    // The track is 112 wide and the disc over it 106, which leaves a brown rim of 3 units.
    ui::image(time, "track", {.sprite = "UI/kit/circle", .at = dial, .size = {112, 112}, .color = ui::brown});
    // Radial fill lets the disc be drawn in part, like a clock face, to show progress.
    ui::image(time, "ico", {.sprite = "UI/kit/circle", .at = dial, .size = {106, 106}, .color = Color::hex(0x7fdc3c)})
        .image()
        .fill = Image::Fill::Radial;
    ui::image(time, "bolt", {.sprite = "UI/shop/energy", .at = dial});
    ui::label(time, "Text", {.at = {0, -44}, .fontSize = 42, .ink = ui::Ink::Gold});
    // A child of the body, not of "time", so it can stay visible when the label, the dial and the
    // clock text are hidden together. It takes up much the same space as they do.
    bar.m_powerFull = ui::label(body, "full", {.at = {56, 90}, .size = {200, 44}, .fontSize = 30}).label();
}

// Takes the options by value because it sets the place and size itself; values the caller gives
// for those two are overwritten. It returns the button, not the card, so that the caller's onTap
// lands on the button.
Node& addEnergyOffer(Node& body, const char* name, float x, const std::string& amount, ui::ButtonOptions button) {
    Node& card = ui::card(body, name, {x, -74}, {204, 160});
    ui::icon(card, "bolt", "UI/icon/bolt", {-50, 34}, 60);
    ui::label(card, "amount",
              {.text = amount, .at = {34, 34}, .size = {104, 44}, .fontSize = 34, .ink = ui::Ink::Light});
    button.at = {0, -38};
    button.size = {172, 56};
    return ui::button(card, "take", button);
}

void addEnergyPopups(Node& popups, moneyOrPowerView& bar) {
    auto [sale, body] = ui::dialog(popups, "energyShop", {.title = key_huodenengliang, .size = {490, 390}});
    // Replaces the name the dialog gave its body, so a lookup by name has to use this one.
    body.name = "pancel";
    addEnergyClock(body, bar);
    // The amount here and the price below are read from the view's constants, so a change there
    // reaches the labels too.
    addEnergyOffer(body, "video", -108, "+" + std::to_string(moneyOrPowerView::videoEnergy),
                   {.key = key_watch, .look = ui::Look::Blue, .icon = ui::videoMark})
        .onTap(bar, &moneyOrPowerView::watch);
    addEnergyOffer(body, "refill", 108, localised("Full", "补满"),
                   {.text = std::to_string(moneyOrPowerView::refillPrice), .icon = incoType::rmbIco})
        .onTap(bar, &moneyOrPowerView::addPowerByRmb);
    // Opening and closing go through the same method: the plus button passes true, this one false.
    ui::closeButton(body).onTap(bar, &moneyOrPowerView::showPowerAdd, false);
    bar.m_powerAddTip = sale.hide();

    auto [full, note] = ui::dialog(popups, "energyFull", {.title = key_tishi, .size = {400, 330}});
    ui::rays(note, "rays", {0, 58}, 180);
    ui::image(note, "bolt", {.sprite = "UI/shop/energy", .at = {0, 58}});
    ui::label(note, "Text", {.key = key_nidenenglianghuifumanle, .at = {0, -28}, .size = {340, 40}, .fontSize = 26});
    ui::button(note, "ok", {.key = key_queding, .at = {0, -100}, .size = {170, 56}})
        .onTap(bar, &moneyOrPowerView::closePowerAddMax, true);
    bar.m_powerTipMax = full.hide();
}

}  // namespace

// Has to run before addRewards, which looks this component up on the root to set its m_activeView.
moneyOrPowerView& addCurrencyBar(const MapScreen& screen) {
    moneyOrPowerView& bar = screen.root.add<moneyOrPowerView>();
    addCounters(screen, bar);
    addActivityButtons(screen.hud, bar);
    addEnergyPopups(screen.popups, bar);
    screen.getEnergyButton.onTap(bar, &moneyOrPowerView::showPowerAdd, true);
    return bar;
}
