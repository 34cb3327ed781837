/*
 * Shows the costumes in slots, sells them for coins or diamonds and puts them on the chef. Slots
 * go by display order and costumes by id; m_clothData, filled once in onStart, links the two, so
 * select takes a slot while cur_cloth holds an id. refreshSlots draws the marks on the slots and
 * select draws what belongs to one costume, so a change of what is owned or worn calls for both.
 * The Christmas costume comes with a pack instead of a price, and onFrame watches the profile for
 * its arrival.
 */
#include "shop/wardrobe.hpp"

#include "engine/log.hpp"
#include "engine/rig.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/chef.hpp"
#include "framework/widgets/popup.hpp"
#include "shop/popup.hpp"
#include "shop/shop_screen.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

constexpr int christmasCostume = CLOTHTYPR_SHENGDAOFU;
constexpr int selectSubStep = 1, buySubStep = 3;
constexpr float shopSlideSeconds = 0.35f;

// The member pointer lets showBonuses read a different field for each row. The sign is only text:
// a deleTime of 3 is shown as "-3".
struct Bonus {
    int clothProp::*value;
    char sign;
};
/// In the order of the rows of the bonus panel.
constexpr Bonus bonuses[] = {{&clothProp::xiaofei, '+'},     {&clothProp::waitTime, '+'},
                             {&clothProp::commboMoney, '+'}, {&clothProp::commboTime, '+'},
                             {&clothProp::deleTime, '-'},    {&clothProp::otherCustomer, '+'},
                             {&clothProp::otherTime, '+'}};

bool owns(int costume) {
    return profile().m_clothData.at(costume);
}

bool wears(int costume) {
    return profile().m_equipCloth == costume;
}

daojuType currencyOf(const clothProp& costume) {
    return costume.sellType == 0 ? DAOJU_COIN : DAOJU_RMB;
}

// Does nothing unless the costume lesson stands at exactly this substep, so ordinary taps leave
// the tutorial where it is.
void completeLesson(int subStep) {
    if (tutor().at(lesson::costumes, subStep)) tutor().clickTeach();
}

}  // namespace

void clothView::onStart() {
    isRefreshSD = !owns(christmasCostume);
    // Must be filled before refreshSlots and select, which look slots up in it. Two costumes with
    // the same m_showIdx would share a slot, and the later one would take it.
    for (const auto& [id, costume] : tables().clothData) m_clothData[costume.m_showIdx] = id;
    refreshSlots();
    select(slotOf(profile().m_equipCloth));

    if (tutor().m_curStep == lesson::costumes && !owns(CLOTHTYPR_BQM)) {
        tutor().isShowTeachPan = true;
        tutor().isCompleete = false;
    }
}

void clothView::onFrame() {
    moneyTxt->setNumber(profile().m_curMoney);
    rmbTxt->setNumber(profile().m_curRmb);
    // The change is handled once: after it, or if the costume was owned from the start, the flag
    // is false and the frame ends here.
    if (!isRefreshSD || !owns(christmasCostume)) return;
    isRefreshSD = false;
    refreshSlots();
    // Only the costume on show is selected again, so that its buttons change without moving the
    // player away from another one.
    if (cur_cloth == christmasCostume) select(slotOf(cur_cloth));
}

void clothView::selectCloth(int index) {
    completeLesson(selectSubStep);
    select(index);
}

void clothView::buyCloth() {
    if (cur_cloth == christmasCostume) {
        if (!qzt::Globle::isNoPay) showLiBaoView(0);
        return;
    }
    completeLesson(buySubStep);
    pay(tables().clothData.at(cur_cloth));
    // Both calls read the profile, so after a refused payment they simply draw the same state
    // again.
    select(slotOf(cur_cloth));
    refreshSlots();
}

void clothView::pay(const clothProp& costume) {
    const bool forCoins = currencyOf(costume) == DAOJU_COIN;
    const bool paid = profile().spend(currencyOf(costume), costume.money);
    if (paid) {
        profile().m_clothData.at(costume.id) = true;
        // A bought costume is worn at once.
        profile().m_equipCloth = costume.id;
    }
    if (paid && forCoins) analytics().unlockCloth(costume.id);
    if (!paid && !forCoins) playClick();

    Node& answer = paid ? *successBuyTips : *needMoneyTip;
    // Forgets the last notice that was closed; otherwise hideTransform would take the first tap on
    // the same notice for a repeat and leave it open.
    closing_ = {};
    mask->show();
    popIn(answer.show(), popup::quick).ease(forCoins ? Ease::OutBack : Ease::OutQuad);
}

void clothView::chuan() {
    // Ownership is not checked here: showButtons shows the button only for a costume that is owned
    // and not worn.
    profile().m_equipCloth = cur_cloth;
    Reset();
}

void clothView::Reset() {
    refreshSlots();
    select(slotOf(profile().m_equipCloth));
}

void clothView::clickDown(int index) {
    playClick();
    clickHide();
    propPawn->child(index).child("des").show();
}

void clothView::clickHide() {
    for (Node* row : propPawn->children()) row->child("des").hide();
}

void clothView::hideTransform(Ref<Node> transform) {
    if (closing_ == transform) return;
    closing_ = transform;
    playClick();
    popOut(*transform, popup::quick).thenHide().then(*mask, &Node::hide);
}

void clothView::needMoney() {
    // hideTransform has the same check, but a second tap must also be stopped here or it would
    // open another shop.
    if (closing_ == needMoneyTip) return;
    hideTransform(needMoneyTip);
    showShop(shopView::boosterTab);
}

void clothView::showShop(int index) {
    shopView::open(m_shopView, node(), index, shopSlideSeconds);
}

void clothView::showLiBaoView(int index) {
    popup::openOffer(m_libao, index, node());
}

void clothView::returnMap() {
    playClick();
    app().changMap(AllMap::DADITU);
}

// The map leads from slot to costume, so the way back is a search. A costume without a slot gives
// 0.
int clothView::slotOf(int costume) const {
    for (const auto& [slot, id] : m_clothData) {
        if (id == costume) return slot;
    }
    return 0;
}

void clothView::refreshSlots() {
    for (const auto& [index, id] : m_clothData) {
        const clothProp& costume = tables().clothData.at(id);
        Node& slot = m_clothPawn->child(index);
        Node& priceTag = slot.child("icon").setActive(!owns(id) && id != christmasCostume);
        priceTag.image().setSprite(qzt::Globle::getIconPathByItemType(currencyOf(costume)));
        priceTag.child(0).label().setNumber(costume.money);
        slot.child("hava").setActive(owns(id) && !wears(id));
        slot.child("hasEquip").setActive(wears(id));
    }
    m_actiText->setActive(!owns(christmasCostume));
    m_hasShendgan->setActive(owns(christmasCostume));
}

void clothView::select(int index) {
    playSound("au_dress");
    // Set before the three show methods, which work from cur_cloth.
    cur_cloth = m_clothData.at(index);
    for (Node* slot : m_clothPawn->children()) slot->child("mask").setActive(slot->siblingIndex() == index);
    // Slots are matched by slot and captions by costume: if slot 2 holds costume 5, mask 2 and
    // caption 5 are shown.
    for (Node* caption : captions->children()) caption->setActive(caption->siblingIndex() == cur_cloth);
    showButtons();
    showChef();
    showBonuses();
}

void clothView::showButtons() {
    // With payment off the Christmas pack cannot be opened, so packHint stands in for the buy
    // button.
    const bool forSale = cur_cloth != christmasCostume || !qzt::Globle::isNoPay;
    button_buy->setActive(!owns(cur_cloth) && forSale);
    packHint->setActive(!owns(cur_cloth) && !forSale);
    button_have->setActive(wears(cur_cloth));
    button_chuan->setActive(owns(cur_cloth) && !wears(cur_cloth));
    button_reset->setActive(!wears(cur_cloth));
}

void clothView::showChef() {
    m_role->setSkin(chefSkin(cur_cloth));
    m_role->play("clothe1", false);
    m_role->queue("clothe2", true);
}

void clothView::showBonuses() {
    clickHide();
    const clothProp& costume = tables().clothData.at(cur_cloth);
    for (int row = 0; row < std::ssize(bonuses); ++row) {
        const int value = costume.*bonuses[row].value;
        // A bonus of 0 hides its row, and a later costume with a value brings it back.
        propPawn->child(row)
            .setActive(value != 0)
            .child("num")
            .label()
            .setText(fmt::format("{}{}", bonuses[row].sign, value));
    }
}
