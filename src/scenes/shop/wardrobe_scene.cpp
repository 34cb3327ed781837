/*
 * Builds the scene "cloth", where the player looks at costumes, buys them and puts them on.
 * buildWardrobe creates one clothView, then each helper adds a part of the screen, wires its taps
 * to that view and stores the nodes it must update. Costumes are known by two numbers: the id from
 * clothData, which selects pictures, and the m_showIdx, which orders the slots and goes to
 * selectCloth. Alternative states are built on top of each other for the view to switch. The order
 * of the helpers is also the drawing order, so the notices come last.
 */
#include "framework/data/game_data.hpp"
#include "framework/services/audio_manager.hpp"
#include "scenes/shop/parts.hpp"
#include "scenes/shop/shop.hpp"
#include "scenes/tutorial/lessons.hpp"
#include "shop/shop_screen.hpp"
#include "shop/wardrobe.hpp"

namespace {

using std::to_string;

constexpr float stageX = -352;

// Keeps both languages, so the tables below can be constants, and chooses one only when text() is
// called. The choice is thus made while the scene is being built.
struct Wording {
    const char* english;
    const char* chinese;

    std::string text() const { return localised(english, chinese); }
};

/// By costume.
constexpr struct {
    // The entry's position is the costume's number, and addCaptions makes one caption per entry in
    // this order. A new costume needs its entry at the matching position.
    Wording name, remark;
} costumes[] = {
    {{"Chef's Whites", "厨师服"},
     {"Where every great chef begins. No bonuses, just talent.", "每位大厨的起点。\n没有加成，\n全凭手艺。"}},
    {{"Home Run", "棒球帽"}, {"A lucky cap.", "带来好运的帽子。"}},
    {{"Home Cook", "居家围裙"}, {"Just like home.", "家的味道。"}},
    {{"Maid", "女仆"}, {"At your service!", "竭诚为您服务！"}},
    {{"Day Off", "休闲装"}, {"Go with the flow.", "轻松找到节奏。"}},
    {{"Pirate", "海盗"}, {"Treasure ahoy!", "宝藏就在眼前！"}},
    {{"Witch", "女巫"}, {"A pinch of magic.", "加一点点魔法。"}},
    {{"Violet Gown", "紫色洋装"}, {"Draws a crowd.", "全场的焦点。"}},
    {{"Red Lantern", "中华旗袍"}, {"Open till late.", "红红火火到深夜。"}},
    {{"Sea Breeze", "蓝白洋装"}, {"Calm as the bay.", "像海湾一样宁静。"}},
    {{"Black Cat", "黑猫"}, {"Quick on her paws.", "身手轻快敏捷。"}},
    {{"Christmas", "圣诞服"}, {"Unlimited energy!", "拥有即享无限体力！"}},
};

/// In the order in which clothView fills them.
constexpr struct {
    // Just the last part of the sprite's path; addBonusRows puts "UI/icon/" in front of it.
    const char* icon;
    Wording name, explanation;
} bonusRows[] = {
    {"tip", {"Tips", "小费"}, {"Extra coins from every customer you serve.", "每位满意的客人多付的金币。"}},
    {"heart", {"Patience", "耐心"}, {"Extra seconds that customers will wait.", "客人愿意多等待的秒数。"}},
    {"combo", {"Combo pay", "连击金币"}, {"Extra coins for every dish in a combo.", "连击中每道菜多得的金币。"}},
    {"hourglass", {"Combo time", "连击时间"}, {"Extra seconds to keep a combo going.", "保持连击的额外秒数。"}},
    {"speed", {"Cook time", "烹饪时间"}, {"Seconds taken off cooking.", "每次烹饪节省的秒数。"}},
    {"customer", {"Customers", "顾客"}, {"Extra customers where they are limited.", "限客关卡中多来的客人。"}},
    {"clock", {"Stage time", "营业时间"}, {"Extra seconds in timed stages.", "限时关卡中增加的秒数。"}},
};

void addRoom(Node& root, clothView& view) {
    // A tap on the empty room calls clickHide, which lets the player dismiss an open explanation
    // by tapping elsewhere.
    Node& room = ui::screen(root, "room").onTap(view, &clothView::clickHide);
    constexpr float strip = 128;
    // Starting half a strip inside the left edge puts the first strip flush with it. A canvas 1024
    // wide would take eight strips, centred from -448 to 448.
    for (float x = (strip - canvasSize.x) / 2; x < canvasSize.x / 2; x += strip) {
        // Each strip is one unit wider than the step, so that no seam shows between neighbours.
        ui::image(room, "wallpaper", {.sprite = "UI/cloth/wallpaper", .at = {x, 0}, .size = {strip + 1, canvasSize.y}});
    }
    ui::image(room, "alcove", {.sprite = "UI/cloth/alcove", .at = {stageX + 4, 43}});
    ui::image(room, "podium", {.sprite = "UI/cloth/podium", .at = {stageX + 4, -203}});
    view.m_role = ui::chef(room, "chef", {.at = {stageX + 4, -190}, .scale = 1.1f, .unscaled = true}).rig();
}

void addTopBar(Node& root, clothView& view) {
    ui::button(root, "back", {.at = {-474, 252}, .size = {60, 56}, .look = ui::Look::Blue, .icon = "UI/icon/back"})
        .onTap(view, &clothView::returnMap);
    Node& coins = addWallet(root, "coins", incoType::coinIco, {-338, 262}, 150);
    Node& diamonds = addWallet(root, "diamonds", incoType::rmbIco, {-158, 262}, 140);
    coins.child("add").onTap(view, &clothView::showShop, shopView::coinTab);
    // The diamond bundles belong to neither tab page but to the shelf below them, so they are on
    // view with this tab as well.
    diamonds.child("add").onTap(view, &clothView::showShop, shopView::boosterTab);
    // The labels are stored because the view has to write the balances into them.
    view.moneyTxt = coins.child("num").label();
    view.rmbTxt = diamonds.child("num").label();
}

void addSlot(Node& slots, clothView& view, int index, int costume) {
    const Vec2 size{104, 136};
    constexpr float tagY = -47;
    // The slot carries its index in the name and in the tap, while the costume's id only chooses
    // the picture and the extras below.
    Node& slot = ui::pictureButton(slots, "slot_" + to_string(index), {.sprite = "UI/kit/card", .size = size});
    slot.onTap(view, &clothView::selectCloth, index);
    ui::image(slot, "bust", {.sprite = "UI/cloth/bust_" + to_string(costume), .at = {0, 15}, .scale = 0.84f});
    ui::image(slot, "shelf", {.sprite = "UI/kit/pill", .at = {0, tagY}, .size = {96, 30}});
    // Ten units larger than the slot, so the selection frame shows around its edge.
    ui::image(slot, "mask", {.sprite = "UI/cloth/selected", .size = size + Vec2(10, 10)});

    // The price is a child of its currency icon, so hiding the icon hides both. Its x of 41 counts
    // from the icon at -30 and comes to 11 within the slot.
    ui::label(ui::icon(slot, "icon", "", {-30, tagY}, 24), "price",
              {.at = {41, 0}, .size = {60, 24}, .fontSize = 19, .ink = ui::Ink::Light});
    // All these tags, like the price, lie on the same strip at tagY, so only one should be visible
    // at a time.
    auto tag = [&](const char* name, std::string text, ui::Ink ink) -> Node& {
        return ui::label(slot, name,
                         {.text = std::move(text), .at = {0, tagY}, .size = {88, 24}, .fontSize = 18, .ink = ink});
    };
    tag("hava", textOf(key_yiyongyou), ui::Ink::Light);
    // The tick hangs on the tag and disappears with it. Its height of 98 counts from the tag at
    // -47, which puts it at 51, in the slot's upper right corner.
    ui::icon(tag("hasEquip", textOf(key_yichuandai), ui::Ink::Gold), "tick", "UI/icon/tick", {36, 98}, 28);
    // Only the Christmas costume gets the parts below. The view has a single field for each, which
    // is set when that costume's slot is built.
    if (costume != CLOTHTYPR_SHENGDAOFU) return;
    view.m_actiText = tag("packOnly", localised("Gift Pack", "礼包专属"), ui::Ink::Gold);
    view.m_hasShendgan = ui::icon(slot, "unlimited", "UI/icon/infinity", {-32, 52}, 30);
}

void addCabinet(Node& root, clothView& view) {
    Node& cabinet =
        ui::panel(root, "cabinet", {.title = key_yigui, .at = {264, -28}, .size = {488, 504}, .ribbonWidth = 320});
    // Four columns of 104 with gaps of 6 make 434, and three rows of 136 with gaps of 8 make 424,
    // so twelve slots fill the grid exactly.
    Node& slots = ui::grid(
        cabinet, "slots", {.at = {0, -9}, .size = {434, 424}, .spacing = {6, 8}, .cellSize = {104, 136}, .columns = 4});
    std::map<int, int> costumeAt;
    // The map sorts the costumes by their m_showIdx, whatever order clothData has. The index must
    // be unique: of two costumes with the same one, the later would replace the earlier and leave
    // it without a slot.
    for (const auto& [id, costume] : tables().clothData) costumeAt[costume.m_showIdx] = id;
    for (const auto& [index, id] : costumeAt) addSlot(slots, view, index, id);
    view.m_clothPawn = slots;
}

void addBonusRows(Node& card, clothView& view) {
    // The column has room for four rows at once, 4 × 46 + 3 × 5 = 199 of its 200. All seven would
    // need 352, so they cannot show together inside it.
    Node& rows = ui::column(card, "bonuses", {.at = {0, 6}, .size = {176, 200}, .spacing = {0, 5}});
    rows.get<LayoutGroup>().alignment = {0.5f, 1};
    for (const auto& bonus : bonusRows) {
        // Read before the row is added, so the first row gets 0. This number has to agree with the
        // order of bonusRows, as clickDown receives it.
        const int index = rows.childCount();
        Node& row = ui::image(rows, "bonus_" + to_string(index), {.sprite = "UI/kit/card", .size = {176, 46}});
        row.onTap(view, &clothView::clickDown, index);
        ui::icon(row, "icon", std::string("UI/icon/") + bonus.icon, {-68, 1}, 30);
        ui::label(row, "name",
                  {.text = bonus.name.text(), .at = {-2, 1}, .size = {94, 40}, .fontSize = 17, .align = Align::Left});
        // Left without text, since the value depends on the costume selected.
        ui::label(row, "num", {.at = {63, 1}, .size = {42, 30}, .fontSize = 23});

        // The bubble opens to the left of the row: its right edge is at -216 + 115 = -101, and the
        // tail at -95 bridges the distance to the row's edge at -88.
        Node& bubble = ui::image(row, "des", {.sprite = "UI/kit/bubble", .at = {-216, 0}, .size = {230, 76}});
        ui::image(bubble, "tail", {.sprite = "UI/kit/bubble_tail", .at = {121, 0}}).setRotation(Vec3(0, 180, 0));
        ui::label(bubble, "Text", {.text = bonus.explanation.text(), .at = {0, 1}, .size = {204, 56}, .fontSize = 18});
        // With a handler of its own, a tap on the bubble closes it, although it is a child of the
        // row that opens it.
        bubble.onTap(view, &clothView::clickHide);
    }
    view.propPawn = rows;
}

void addCaptions(Node& card, clothView& view) {
    view.captions = ui::group(card, "captions");
    for (const auto& costume : costumes) {
        // All captions are built at the same place, one group per costume, so the view has to show
        // one and hide the others. Text need not be replaced on a change of costume.
        Node& caption = ui::group(*view.captions, "caption");
        ui::label(caption, "name", {.text = costume.name.text(), .at = {0, 172}, .size = {170, 34}, .fontSize = 26});
        ui::label(
            caption, "remark",
            {.text = costume.remark.text(), .at = {0, 92}, .size = {172, 110}, .fontSize = 18, .ink = ui::Ink::Heading})
            .label()
            .alignTop = true;
    }
}

void addActions(Node& card, clothView& view) {
    // The two buttons, the mark and the hint share this place because they answer the same
    // question for different costumes: buy it, wear it, wearing it, or get it with the pack. The
    // view holds each of them in order to show the right one.
    const Vec2 place{0, -152}, size{160, 56};
    view.button_buy =
        ui::button(card, "buy", {.key = key_goumai, .at = place, .size = size}).onTap(view, &clothView::buyCloth);
    view.button_chuan =
        ui::button(card, "wear", {.key = key_chuandai, .at = place, .size = size, .look = ui::Look::Blue})
            .onTap(view, &clothView::chuan);
    view.button_have = addDoneMark(card, "wearing", key_yichuandai, {place, {120, 40}});
    view.packHint =
        ui::label(card, "packHint",
                  {.text = localised("Comes with the Christmas Pack in the shop", "在商店购买\n圣诞礼包即可获得"),
                   .at = place + Vec2(0, 8),
                   .size = {168, 80},
                   .fontSize = 19});
}

void addDetails(Node& root, clothView& view) {
    Node& card = ui::panel(root, "details", {.at = {-92, -28}, .size = {220, 440}});
    addCaptions(card, view);
    addBonusRows(card, view);
    addActions(card, view);
    // Placed on the root and not on the card, because it stands in the lower left corner below the
    // chef.
    view.button_reset =
        ui::button(root, "reset",
                   {.at = {-474, -250}, .size = {56, 52}, .look = ui::Look::Blue, .icon = "UI/icon/replay"})
            .onTap(view, &clothView::Reset);
}

Node& addNotice(Node& root, const char* name, const char* picture, TextKey_Idx words) {
    Node& notice = ui::panel(root, name, {.title = key_tishi, .size = {400, 310}});
    ui::rays(notice, "rays", {0, 54}, 170);
    ui::image(notice, "picture", {.sprite = picture, .at = {0, 58}, .size = {124, 90}, .keepAspect = true});
    ui::label(notice, "Text", {.key = words, .at = {0, -22}, .size = {340, 40}, .fontSize = 26});
    // Notices start hidden, and the caller keeps the node in the view so that it can be shown
    // later.
    return notice.hide();
}

void addNotices(Node& root, clothView& view) {
    // The mask is added before the notices so that it covers the wardrobe but not them. It is a
    // separate node, so it has to be shown and hidden along with them.
    view.mask = ui::dim(root, "mask").hide();
    Node& poor = addNotice(root, "needMoney", "UI/shop/coins_1", key_huobibuzu);
    ui::button(poor, "toShop", {.key = key_shangdian, .at = {0, -90}, .size = {170, 56}, .icon = "UI/icon/shop"})
        .onTap(view, &clothView::needMoney);
    // Closing passes the notice itself to hideTransform, so one method serves both notices.
    ui::closeButton(poor).onTap(view, &clothView::hideTransform, Ref<Node>(poor));
    view.needMoneyTip = poor;

    Node& bought = addNotice(root, "purchased", "UI/cloth/hanger", key_goumaichenggong);
    ui::button(bought, "ok", {.key = key_queding, .at = {0, -90}, .size = {170, 56}})
        .onTap(view, &clothView::hideTransform, Ref<Node>(bought));
    view.successBuyTips = bought;
}

void buildWardrobe(Scene& scene) {
    audioManager::addTo(*scene.root, "music_cloth");
    Node& root = ui::screen(*scene.canvas, "wardrobe");
    addRewardPresenter(root, *scene.canvas);

    // The view must exist before the helpers below, as each of them wires buttons to it or fills
    // its fields.
    clothView& view = root.add<clothView>();
    view.m_shopView = buildShop;
    // This list has a single entry, so within the view the Christmas pack is at 0 and not at
    // offer::christmas.
    view.m_libao = {offerTemplates()[offer::christmas]};
    addRoom(root, view);
    addCabinet(root, view);
    addDetails(root, view);
    addTopBar(root, view);
    addNotices(root, view);
    // The lessons get nothing but the view, so they come after the helpers that fill its fields.
    addWardrobeLessons(view);
}

}  // namespace

SceneDefinition wardrobeScene() {
    // The atlases must cover what opens over the wardrobe as well: "shop" serves the shop, the
    // offers and the picture of the notice "needMoney", and "cloth" the room and the busts.
    return {.build = buildWardrobe, .atlases = {"ui", "shop", "chef", "cloth"}};
}
