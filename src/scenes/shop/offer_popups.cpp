/*
 * Builds the popups that offer the player something: the gift packs, the weekly card, the
 * Christmas pack, a rating prompt and a share prompt. Each builder opens a dialog through
 * addOffer, which puts a libaoView on the root, then fills the body and wires the buttons to that
 * view. The packs share addPackFrame and the two prompts share addRequest, and an Offer carries
 * the pieces from one step to the next. Node names such as "bought" or "hasBuy" tell alternative
 * states apart. offerTemplates lists the builders in a fixed order by which callers pick them.
 */
#include "framework/data/game_data.hpp"
#include "framework/widgets/chef.hpp"
#include "platform/services.hpp"
#include "scenes/shop/parts.hpp"
#include "scenes/shop/shop.hpp"
#include "shop/offer_popup.hpp"
#include "shop/weekly_card.hpp"

namespace {

using std::to_string;

// These are the middles of the two halves of a pack's frame, which is 720 wide. Contents 384 wide
// around 125 reach from -67 to 317, clear of the rays 290 wide around -205, which end at -60.
constexpr float pictureX = -205, contentX = 125;
const Vec2 buyPlace{contentX, -118}, buySize{210, 60};

// Holds references only, so copying it is cheap, but it may not outlive the dialog's nodes.
struct Offer {
    Node& root;
    Node& body;
    libaoView& view;
};

Offer addOffer(Node& parent, const char* name, libaoType id, const ui::PanelOptions& panel) {
    auto [root, body] = ui::dialog(parent, name, panel);
    libaoView& view = root.add<libaoView>();
    view.id = id;
    // The link is set on every offer whatever its id, so the view has it without knowing which
    // builder made it.
    view.sharedUrl = platform::services().settings.links.review;
    return {root, body, view};
}

void closesItself(Node& button, const Offer& offer) {
    // The root goes along as the argument, so the whole popup is hidden and not just the body that
    // holds the button.
    button.onTap(offer.view, &libaoView::hideTransform, Ref<Node>(offer.root));
}

/// The frame that the packs and the weekly card share: a picture on the left, and room for the contents on the right.
Offer addPackFrame(Node& parent, const Pack& pack) {
    // The cast relies on libaoType giving a pack the same number as shopType does. The product
    // must also be in shopData, since at() throws for a missing key.
    const Offer offer =
        addOffer(parent, "pack", libaoType(pack.product),
                 {.titleText = tables().shopData.at(pack.product).name, .at = {0, -10}, .size = {720, 430}});
    ui::rays(offer.body, "rays", {pictureX, 16}, 290);
    ui::image(offer.body, "picture", {.sprite = pack.picture, .at = {pictureX, 16}, .scale = 1.35f}).idleMotion =
        IdleMotion{.bob = {0, 4}, .period = 2.2f};
    ui::label(
        offer.body, "tip",
        {.key = key_chongzhiquguanggao, .at = {0, -172}, .size = {600, 26}, .fontSize = 18, .ink = ui::Ink::Heading});
    closesItself(ui::closeButton(offer.body), offer);
    return offer;
}

Node& addBuyButton(Node& parent, const Offer& offer, int product) {
    // The same product number gives the price shown and the purchase made, so the two cannot drift
    // apart.
    return addPriceButton(parent, {.text = priceText(product), .at = buyPlace, .size = buySize, .fontSize = 30})
        .onTap(offer.view, &libaoView::buy, product);
}

Node& addRewardTile(Node& parent, Reward reward, Vec2 at, Vec2 size) {
    const bool booster = isBooster(reward.kind);
    // The name tells the kinds apart: a booster of kind 3 would be "dj3", diamonds are "rmb" and
    // whatever else is left counts as "coin".
    const std::string name = booster ? "dj" + to_string(reward.kind) : reward.kind == DAOJU_RMB ? "rmb" : "coin";
    Node& tile =
        ui::image(parent, name, {.sprite = booster ? "UI/kit/card" : "UI/kit/card_gold", .at = at, .size = size});
    ui::icon(tile, "icon", qzt::Globle::getIconPathByItemType(reward.kind), {0, 15}, 56);
    // The amount stands 23 above the tile's lower edge whatever its height: a tile 104 high puts
    // it at 23 - 52 = -29. Only boosters get the multiplication sign, as their number counts
    // items.
    ui::label(tile, "num",
              {.text = (booster ? "×" : "") + to_string(reward.amount),
               .at = {0, 23 - size.y / 2},
               .size = {size.x - 8, 28},
               .fontSize = 24,
               .ink = ui::Ink::Light});
    return tile;
}

Offer addPack(Node& parent, const Pack& pack) {
    const Offer offer = addPackFrame(parent, pack);
    addBuyButton(offer.body, offer, pack.product);
    // The mark takes the middle of the buy button and starts hidden. Whoever shows it has to hide
    // the button, or the two overlap.
    addDoneMark(offer.body, "bought", key_yigoumai, {buyPlace, {130, 44}}, 28).hide();
    return offer;
}

Node& buildGiftPack(Node& parent, const Pack& pack) {
    const Offer offer = addPack(parent, pack);
    const std::vector<Reward> contents = contentsOf(pack.product);
    // The rewards fall into two rows: four make 2 columns and six make 3. An odd count rounds down
    // and needs a third row. There must be at least two rewards, because the next line divides by
    // this number.
    const int columns = int(contents.size()) / 2;
    // Each tile gives up 8 of its share of the width for the gap: 2 columns make tiles 384 / 2 - 8
    // = 184 wide, and 3 make them 120. Two rows of 104 and one gap of 8 fill the grid's height of
    // 216.
    const Vec2 tile{384.f / columns - 8, 104};
    Node& grid = ui::grid(offer.body, "contents",
                          {.at = {contentX, 42}, .size = {384, 216}, .cellSize = tile, .columns = columns});
    for (const Reward& reward : contents) addRewardTile(grid, reward, {0, 0}, tile);
    return offer.root;
}

Node& buildChristmasPack(Node& parent) {
    const Offer offer = addPack(parent, packs[4]);
    Node& card = ui::card(offer.body, "contents", {contentX, 42}, {384, 220});
    // The skin is named here so that the chef models the costume on sale, whereas addDressedChef
    // leaves the skin out.
    ui::chef(
        card, "chef",
        {.skin = chefSkin(CLOTHTYPR_SHENGDAOFU), .clip = "wave", .at = {-122, -98}, .scale = 0.64f, .unscaled = true});
    const struct {
        const char* icon;
        std::string text;
    } perks[] = {{"UI/icon/wardrobe", localised("The Christmas costume", "圣诞限定服装")},
                 {"UI/icon/infinity", localised("Unlimited energy, forever", "永久无限体力")},
                 {"UI/icon/tip", localised("Four bonuses while worn", "穿上即享四项加成")}};
    // The three perks stand 64 apart, at 66, 2 and -62, which centres them near the middle of the
    // card.
    float y = 66;
    for (const auto& perk : perks) {
        ui::icon(card, "icon", perk.icon, {-24, y}, 44);
        ui::label(card, "perk",
                  {.text = perk.text, .at = {94, y}, .size = {174, 56}, .fontSize = 20, .align = Align::Left});
        y -= 64;
    }
    return offer.root;
}

void addDailyPay(Node& face) {
    float x = contentX - 80;
    for (const Reward& reward : WeeklyCard::pay(1))
        addRewardTile(face, reward, {std::exchange(x, x + 160), 34}, {148, 104});
}

Node& buildWeeklyCard(Node& parent) {
    const Offer offer = addPackFrame(parent, packs[3]);
    const std::string days = to_string(WeeklyCard::daysPerPurchase);
    ui::LabelOptions note{.text = localised("Miss a day? Its reward waits for you.", "当天未领取的奖励会为你保留"),
                          .at = {contentX, -50},
                          .size = {380, 40},
                          .fontSize = 20};
    ui::label(offer.body, "note", note);

    // The groups "buy" and "hasBuy" are two faces of the popup in the same place, one for selling
    // the card and one for collecting from it. Neither is hidden here, so the code that shows the
    // popup has to choose one.
    Node& sale = ui::group(offer.body, "buy");
    ui::label(sale, "heading",
              {.text = localised("Every day for " + days + " days", "连续" + days + "天，每天领取"),
               .at = {contentX, 124},
               .size = {380, 40},
               .fontSize = 28});
    addDailyPay(sale);
    addBuyButton(sale, offer, SHOP_TYPE_ZHOUKALIBAO);

    Node& status = ui::group(offer.body, "hasBuy");
    ui::label(status, "heading",
              {.text = localised("Days left", "剩余天数"), .at = {contentX - 30, 124}, .fontSize = 28});
    ui::label(status, "num", {.at = {contentX + 66, 124}, .size = {60, 46}, .fontSize = 38, .ink = ui::Ink::Gold});
    addDailyPay(status);
    // "get" and "noget" share a place in the same way, for a reward still to be collected and one
    // already taken.
    ui::button(status, "get", {.key = key_lingqu, .at = buyPlace, .size = buySize, .fontSize = 30})
        .onTap(offer.view, &libaoView::getReward);
    addDoneMark(status, "noget", key_yilingqu, {buyPlace, {140, 44}}, 28);
    return offer.root;
}

constexpr float wordsX = 92;

/// A small dialog in which the chef asks a favour.
Offer addRequest(Node& parent, const char* name, libaoType id, TextKey_Idx title, const char* clip) {
    // The width of 600 leaves the chef the left side, around -180, while words and buttons centre
    // on wordsX.
    const Offer offer = addOffer(parent, name, id, {.title = title, .size = {600, 360}});
    ui::rays(offer.body, "rays", {-176, 0}, 220);
    addDressedChef(offer.body, clip, {-180, -132}, 0.8f);
    return offer;
}

Node& addWords(Node& body, std::string name, std::string text) {
    return ui::label(body, std::move(name),
                     {.text = std::move(text), .at = {wordsX, -4}, .size = {330, 100}, .fontSize = 23});
}

Node& buildRatingPrompt(Node& parent) {
    const Offer offer = addRequest(parent, "rating", libao_PINGLUN, key_pinglun, "wave");
    for (int star = -2; star <= 2; ++star) {
        // The five stars form a shallow arch: the middle one is at height 92, its neighbours at 89
        // and the outer two at 80. The phase changes by 0.12 from star to star, so the pulse runs
        // along the row.
        ui::icon(offer.body, "star", "UI/icon/star", {wordsX + star * 62, 92 - star * star * 3}, 56).idleMotion =
            IdleMotion{.pulse = 0.06f, .period = 1.5f, .phase = star * -0.12f};
    }
    addWords(offer.body, "tip",
             localised("Enjoying your time in Marivend? A rating would make our day!",
                       "喜欢我们的游戏吗？\n给个好评鼓励一下吧！"));
    Node& rate = ui::button(offer.body, "rate",
                            {.key = key_pinglun, .at = {wordsX, -106}, .size = buySize, .icon = "UI/icon/rate"});
    // The button gets two handlers: pinglun is registered first, then the one that hides the
    // popup.
    closesItself(rate.onTap(offer.view, &libaoView::pinglun), offer);
    closesItself(ui::closeButton(offer.body), offer);
    return offer.root;
}

Node& buildSharePopup(Node& parent) {
    const Offer offer = addRequest(parent, "share", libao_FENXIANG, key_fenxinagxiyue, "happy");
    ui::icon(offer.body, "app", "UI/icon/app", {wordsX, 88}, 88);
    addWords(offer.body, "en", "Good food is better shared.\nTell your friends about us!");
    addWords(offer.body, "ch", "美食要和朋友一起分享。\n打开游戏页面，告诉大家吧！");
    ui::button(offer.body, "open",
               {.text = localised("Share", "分享"), .at = {wordsX, -106}, .size = buySize, .icon = "UI/icon/share"})
        .onTap(offer.view, &libaoView::shared);
    // This popup closes through a shareView of its own and not through closesItself, so the close
    // button and "open" report to different objects.
    ui::closeButton(offer.body).onTap(offer.root.add<shareView>(), &shareView::close);
    return offer.root;
}

Template giftPack(const Pack& pack) {
    // The pack is captured by reference. That holds for the elements of packs, which live as long
    // as the program, but a temporary Pack would be gone before the template runs.
    return [&pack](Node& parent) -> Node& { return buildGiftPack(parent, pack); };
}

}  // namespace

std::vector<Template> offerTemplates() {
    // The position here is the offer::Index and differs from the position in packs: the Christmas
    // pack is packs[4] but comes seventh here, at 6. A new offer needs its place in both the
    // enumeration and this list.
    return {giftPack(packs[0]), giftPack(packs[1]), giftPack(packs[2]), buildWeeklyCard,
            buildRatingPrompt,  buildSharePopup,    buildChristmasPack};
}
