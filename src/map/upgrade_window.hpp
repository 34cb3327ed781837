#pragma once

#include <array>

#include "engine/node.hpp"
#include "engine/touch.hpp"
#include "framework/data/constants.hpp"
#include "map/upgrade_catalogue.hpp"

class CustomText;
class bigMapView;
class shopView;
struct chengJianData;

/// The window in which coins raise the levels of a restaurant's ingredients, of its appliances (devices) and of the
/// restaurant itself (cj, chengjian). It sits on the map's root, beside bigMapView.
class upgradeView : public Component {
public:
    /// The values of the app controller's m_foodOrDevice.
    enum Tab { ingredientsTab = 1, appliancesTab, restaurantTab };

    // The frame, set by the scene.
    Ref<Node> m_upgradeView;                           // the dimmer; its child 0 is the panel
    Ref<CustomText> m_tip;                             // the title
    Ref<Node> m_shicaiBut, m_shebeiBut, m_jianzhuBut;  // the tabs: ingredients, appliances, restaurant
    Ref<Node> onCanting_en, twoCanting_en, thrCanting_en, fourCanting_en;  // the switch between restaurants
    Template m_shopView;

    // Each list has its page, on it a grid of tiles named by id, and the details of the selected item.
    Ref<Node> m_foodGm, m_foodPencel, m_foodDes;
    Ref<Label> m_curCoin, m_nextCoin, m_needSpeed;  // the price of a dish now and afterwards, and the cost
    Ref<Node> m_devicePancel, m_deviceGm, m_deviceDes;

    // The restaurant's page, and the one that replaces it at the highest level.
    Ref<Node> m_cjPancel, m_cjDes;
    Ref<Node> m_cjMax, m_maxCj;
    Ref<Label> max_jiangli, max_waitTime;              // the bonuses to tips and to patience
    Ref<Label> max_jinbichanliang, max_jinbichuliang;  // the rate and the cap of the idle income

    // The small popups, which share one mask.
    Ref<Node> m_maskImage;
    Ref<Node> m_needgetMoney, m_needStar, m_needCustomer;

    int m_cantingId = RESTAURANT_TYPE_BINGJILING;  // the restaurant shown
    int m_curfooDId = 0;                           // the selected ingredient
    int m_curDeviceIndex = 1;                      // the selected appliance

    void onStart() override { initUpgradeView(); }

    // The frame: upgrade_window.cpp.

    /// Opens the window if the app controller's hints ask for it.
    void initUpgradeView();
    /// Opens the window on restaurant 1 to 4, or for a closed one the popup that tells how to open it.
    void openUpgradeView(int id);
    void closeUpgredeView();
    void clickFoodUpgrade();
    void clickDeviceUpgrade();
    void clickCj();
    void clickDown(int id);
    void clickUp(int id);
    void showNeedBuyCoin();
    /// Closes one of the small popups.
    void hideTransfrom(Node& te);
    void showShop(int index);

    // Ingredients and appliances: item_upgrades.cpp.

    /// The player's own choice, which from then on holds over the recommendation.
    void tapTile(UpgradeItem item);
    void refreshFoodDes(int id);
    void refreshDeviceDes(int id);
    /// The recommended item of the restaurant shown.
    int getMinFoodID() const;
    int getMindeviceID() const;
    void upgradeFood();
    void upgradeDevice();

    // The restaurant: restaurant_upgrade.cpp.

    void refreshCjData();
    /// Buys the next level (shengji) of the restaurant.
    void shengjiChengjian();
    /// Leaves the window for the level that the map offers next.
    void goTargetGq();

private:
    bigMapView& map() const;
    Node& switchButton(int restaurant) const;
    void showWindow();
    void closed();
    void chooseTab();
    void showTab(Tab tab);
    void showPopup(Node& popup);
    static void reportSpending(int coins);

    void buildList(ItemKind kind);
    Node& tileOf(UpgradeItem item) const;
    void select(UpgradeItem item);
    void showSelection(UpgradeItem item, Node& details);
    bool payFor(UpgradeItem item);
    void raise(UpgradeItem item);
    /// End the effect (tx) on the tile of an ingredient and of an appliance.
    void hideFoodUpgradeTx(int id);
    void DeviceUpgradeTx(int id);

    void showNextLevel(const chengJianData& ladder, int level);
    void showHighestLevel(const chengJianData& ladder);
    bool passesGates(const chengJianData& ladder, int level);
    void raiseRestaurant(int price);

    // Until a tile of the list is tapped, each build of it selects the recommended item.
    bool isFristClickFood = true;
    bool isFristClickDevice = true;
    Ref<shopView> openShop_;
};

/// Makes a button of the switch between restaurants swell under the finger.
class openUpgradeview : public TouchHandler {
public:
    openUpgradeview(upgradeView& window, int restaurant) : m_upgradeView(window), cantingId(restaurant) {}

    Ref<upgradeView> m_upgradeView;
    int cantingId;

    void onPress(const Touch&) override { m_upgradeView->clickDown(cantingId); }
    void onRelease(const Touch&) override { m_upgradeView->clickUp(cantingId); }
};
