/*
 * Builds the two lists of the upgrade window, ingredients and appliances, and carries out the
 * upgrades. buildList fills the tiles and selects one; the details then remember its id, which
 * upgradeFood or upgradeDevice reads when the button is tapped. An upgrade is paid for first and
 * then applied by raise, and on the appliance side the tutorial's lesson steps in at certain
 * sub-steps. Levels count from 1, so in a price or figure list the entry at level - 1 is the
 * present one and the entry at level the next.
 */
#include "engine/rig.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "map/upgrade_window.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

using enum ItemKind;

constexpr float effectTime = 2;

/// Whether the lesson on upgrading is waiting at this sub-step.
bool lessonAwaits(int subStep) {
    return tutor().at(lesson::upgrade, subStep) && !tutor().isCompleete;
}

void showStars(Node& stars, int level) {
    for (int i = 0; i < maxUpgradeLevel; ++i) {
        stars.child(i).image().setSprite(i < level ? "UI/view/ui_upgrade/upgrade_Star"
                                                   : "UI/view/ui_upgrade/upgrade_noStar");
    }
}

void fillTile(Node& tile, UpgradeItem item, bool recommended) {
    const bool unlocked = item.unlocked();
    tile.get<Button>().interactable = unlocked;
    tile.image().setEnabled(unlocked);
    // lockNum counts stages and is rounded up to whole levels. With 3 stages to a level, a lockNum
    // of 7 gives (7 + 2) / 3 = 3, shown as level 4 because the player counts from 1.
    const int firstLevel = (item.row().lockNum + stagesPerLevel - 1) / stagesPerLevel;
    tile.child("lock").setActive(!unlocked).child("level/num").label().setNumber(firstLevel + 1);
    tile.child("panzi").setActive(unlocked).image().setSprite(item.tilePicture());  // the picture
    showStars(tile.child("star").setActive(unlocked), item.level());
    Rig& marker = tile.child("tuijian").setActive(recommended).rig();  // recommended
    // Chosen before restart, which is to play this clip.
    marker.startingClip = isChinese() ? "animation" : "animation2";
    marker.restart();
}

/// "Num" when the levels of an appliance differ in portions, "Time" in time, "Main" in both.
std::string whatImproves(const foodUpgrade& row) {
    // The first entry speaks for the whole row: 0 there means that the appliance has no such
    // figure.
    return row.time.at(0) == 0 ? "Num" : row.num.at(0) != 0 ? "Main" : "Time";
}

/// Writes one of an appliance's figures, if the panel has a place for it.
void showFigure(Node& panel, const char* path, int value) {
    if (Node* figure = panel.find(path)) figure->label().setNumber(value);
}

/// Shows the one panel that suits an appliance: what its next level changes, or what its highest gives.
void showFigures(Node& panels, UpgradeItem item) {
    const foodUpgrade& row = item.row();
    for (Node* panel : panels.children()) panel->hide();
    // The name is joined from two parts: a maxed appliance with portions only gets "maxNum", one
    // that can still rise and has both figures gets "gongnengMain".
    Node& panel = panels.child((item.maxed() ? "max" : "gongneng") + whatImproves(row)).show();
    if (item.maxed()) {
        showFigure(panel, "time/top", row.time.back());
        showFigure(panel, "num/top", row.num.back());
        // There is no next level at the top, and the reads below would look for one.
        return;
    }
    showFigure(panel, "time/now", row.time.at(item.level() - 1));
    showFigure(panel, "time/next", row.time.at(item.level()));
    showFigure(panel, "num/now", row.num.at(item.level() - 1));
    showFigure(panel, "num/next", row.num.at(item.level()));
}

}  // namespace

int upgradeView::getMinFoodID() const {
    return ItemRange::of(ingredient, m_cantingId).recommended();
}

int upgradeView::getMindeviceID() const {
    return ItemRange::of(appliance, m_cantingId).recommended();
}

Node& upgradeView::tileOf(UpgradeItem item) const {
    return (item.kind == ingredient ? m_foodPencel : m_deviceGm)->child(std::to_string(item.id));
}

void upgradeView::buildList(ItemKind kind) {
    const bool food = kind == ingredient;
    const ItemRange& items = ItemRange::of(kind, m_cantingId);
    const UpgradeItem best{kind, food ? getMinFoodID() : getMindeviceID()};
    // An item that is locked or already at its top is not recommended, though its id still serves
    // to find the list.
    const bool recommends = best.unlocked() && !best.maxed();

    // Clears the whole list first, so that only tiles within this restaurant's range are shown
    // afterwards.
    for (Node* tile : tileOf(best).parent()->children()) tile->hide();
    for (UpgradeItem item{kind, items.first}; items.contains(item.id); ++item.id) {
        fillTile(tileOf(item).show(), item, recommends && item.id == best.id);
    }
    // Until the player taps a tile of this kind, each rebuild selects the recommended item;
    // tapTile ends that, and from then on the last selection is kept.
    const bool follows = recommends && (food ? isFristClickFood : isFristClickDevice);
    select(follows ? best : UpgradeItem{kind, food ? m_curfooDId : m_curDeviceIndex});
}

void upgradeView::tapTile(UpgradeItem item) {
    (item.kind == ingredient ? isFristClickFood : isFristClickDevice) = false;
    playClick();
    select(item);
}

void upgradeView::select(UpgradeItem item) {
    item.kind == ingredient ? refreshFoodDes(item.id) : refreshDeviceDes(item.id);
}

/// What the details of both lists have in common.
void upgradeView::showSelection(UpgradeItem item, Node& details) {
    Node& selected = tileOf(item);
    for (Node* tile : selected.parent()->children()) tile->child("sele").setActive(tile == &selected);
    details.child("foodIm/ico").image().setSprite(item.picture());
    details.child("name").label().setText(item.row().name);
    details.child("des").label().setText(item.row().des);
    showStars(details.child("star"), item.level());
    details.child("speed").setActive(!item.maxed());  // the cost
    details.child("upgradeBut").setActive(!item.maxed());
    details.child("upgradeBut2").setActive(item.maxed());
}

void upgradeView::refreshFoodDes(int id) {
    constexpr std::array buttonFaces{"UI/view/ui/resolve_bg_13", "UI/view/ui/ui_7", "UI/view/success/game_11"};
    m_curfooDId = id;
    const UpgradeItem item{ingredient, id};
    const std::vector<int>& prices = item.row().money;
    showSelection(item, *m_foodDes);
    // There are three faces, for levels 1 to 3; at would throw for a level outside them.
    m_foodDes->child("upgradeBut").image().setSprite(buttonFaces.at(item.level() - 1));
    m_foodDes->child("gongneng").setActive(!item.maxed());  // what the upgrade does
    m_foodDes->child("max").setActive(item.maxed()).child("one/top").label().setNumber(prices.back());
    // At the top level there is neither a next price nor a cost to show.
    if (item.maxed()) return;
    m_curCoin->setNumber(prices.at(item.level() - 1));
    m_nextCoin->setNumber(prices.at(item.level()));
    m_needSpeed->setNumber(item.cost());
}

void upgradeView::refreshDeviceDes(int id) {
    // Moves the lesson on from sub-step 1 whether a tap or a rebuilt list led here.
    if (tutor().at(lesson::upgrade, 1)) tutor().addSteNumTwo();
    const ItemRange& items = ItemRange::of(appliance, m_cantingId);
    // An id outside this restaurant's range, such as one kept from another restaurant, gives way
    // to the preselected appliance.
    m_curDeviceIndex = items.contains(id) ? id : items.preselected;
    const UpgradeItem item{appliance, m_curDeviceIndex};
    showSelection(item, *m_deviceDes);
    showFigures(m_deviceDes->child("figures"), item);
    if (!item.maxed()) m_deviceDes->child("speed/money").label().setNumber(item.cost());
}

void upgradeView::upgradeFood() {
    const UpgradeItem item{ingredient, m_curfooDId};
    // The order matters: payFor takes coins, or offers to sell some, so it must not run for a
    // maxed item.
    if (!item.maxed() && payFor(item)) {
        raise(item);
    } else {
        // Heard only when nothing was bought, since raise plays its own sound.
        playClick();
    }
    profile().saveFile();
}

void upgradeView::upgradeDevice() {
    // While the lesson waits at sub-step 3 the button does nothing, so no second upgrade slips in.
    if (lessonAwaits(3)) return;
    const UpgradeItem item{appliance, m_curDeviceIndex};
    // At level 1 a cost of 100 with only 60 coins in hand becomes 60. From level 2 on the full
    // cost is due and the payment can fail.
    if (lessonAwaits(2) && !item.maxed()) {
        // The lesson's first upgrade always succeeds, with whatever coins there are.
        const int price = item.level() == 1 ? std::min(item.cost(), profile().m_curMoney) : item.cost();
        const bool paid = profile().spend(DAOJU_COIN, price);
        // The lesson goes on before the outcome is looked at, so a failed payment does not hold it
        // up.
        tutor().addSteNumTwo();
        if (!paid) return;
        raise(item);
    } else if (!item.maxed() && payFor(item)) {
        raise(item);
    }
    profile().saveFile();
}

bool upgradeView::payFor(UpgradeItem item) {
    const bool paid = profile().spend(DAOJU_COIN, item.cost());
    // A failed payment leads straight to the offer of coins, so callers need not tell the player
    // themselves.
    if (!paid) showNeedBuyCoin();
    return paid;
}

// Applies an upgrade that has been paid for. It checks neither the coins nor the top level, so
// callers must have done both.
void upgradeView::raise(UpgradeItem item) {
    // Must run before the level goes up, since both the test and the cost depend on the old level.
    // Only an item's first upgrade is reported here.
    if (item.level() == 1) reportSpending(item.cost());
    playSound("au_Upgrade");
    // level() gives access to the stored level, so the increment changes the player's progress and
    // not a copy.
    const int level = ++item.level();
    if (item.kind == ingredient) {
        clickFoodUpgrade();
        analytics().foodUpgrade(item.row().name, level);
    } else {
        clickDeviceUpgrade();
        analytics().deviceUpgrade(item.row().name, level);
    }
    profile().getAchieve(ItemRange::of(item.kind, m_cantingId).achievement, 1);

    tileOf(item).child("tx").show().rig().restart();
    // The id travels with the timer because another tile may be selected by the time the effect is
    // hidden.
    after(effectTime, item.kind == ingredient ? &upgradeView::hideFoodUpgradeTx : &upgradeView::DeviceUpgradeTx,
          item.id);
}

void upgradeView::hideFoodUpgradeTx(int id) {
    tileOf({ingredient, id}).child("tx").hide();
}

void upgradeView::DeviceUpgradeTx(int id) {
    tileOf({appliance, id}).child("tx").hide();
}
