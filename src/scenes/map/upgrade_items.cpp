/*
 * Builds the two item pages of the upgrade window, ingredients and appliances. Both have a grid of
 * tiles on the left and a detail card on the right: a tap on a tile passes its item to
 * upgradeView, and the card's button calls the upgrade method of its own page. The lines for the
 * next level and for the top level are built at the same place, so they overlap until one of them
 * is hidden.
 */
#include "map/upgrade_window.hpp"
#include "scenes/map/map_parts.hpp"

namespace {

using ui::Ink;

// The grid spans x from -333 to 129 and the detail card from 138 to 454, so just 9 lies between
// them.
const Vec2 gridPlace{-102, -29};
const Vec2 gridSize{462, 366};
const Vec2 detailPlace{296, -30};
constexpr float tileGap = 8;

void addStars(Node& parent, Vec2 at, float size) {
    Node& stars = ui::group(parent, "star", {.at = at});
    // The row is centred for three stars: at size 26 they stand at -26, 0 and 26. Another
    // maxUpgradeLevel would need another offset.
    for (int i = 0; i < maxUpgradeLevel; ++i) ui::icon(stars, std::to_string(i), "", {size * (i - 1), 0}, size);
}

void addTile(Node& grid, upgradeView& upgrades, UpgradeItem item, Vec2 at, Vec2 size) {
    Node& tile = ui::card(grid, std::to_string(item.id), at, size, "UI/kit/card_light");
    tile.onTap(upgrades, &upgradeView::tapTile, item).get<Button>().sinksWhenHeld = true;
    ui::image(tile, "sele", {.sprite = "UI/kit/card_gold", .size = size});
    Node& picture = ui::image(tile, "panzi", {.at = {0, 15}, .size = size - Vec2(40, 46), .keepAspect = true});
    // The cup's picture leaves its upper half to the ice cream.
    if (item.kind == ItemKind::ingredient && item.id == FOODTYPE_BINGJILINGBEI) picture.setScale(1.6f).setY(40);
    addStars(tile, {0, 21 - size.y / 2}, 26);

    Node& lock =
        ui::image(tile, "lock", {.sprite = "UI/kit/rounded", .size = size, .color = ui::caramel.withAlpha(0.28f)});
    ui::icon(lock, "padlock", "UI/icon/lock", {0, 16}, 52);
    Node& level = ui::group(lock, "level", {.at = {0, -30}});
    ui::label(level, "Text", {.key = key_guanqia, .at = {-16, 0}, .fontSize = 20});
    ui::label(level, "num", {.at = {26, 0}, .fontSize = 20});

    ui::rig(tile, "tuijian", {.rig = "map_recommended", .at = size * 0.5f - Vec2(18, 20)});
    ui::rig(tile, "tx", {.rig = "fx_upgrade", .clip = "animation", .loop = false}).hide();
}

/// Every restaurant's tiles, in the same square of places.
Node& addGrid(Node& page, upgradeView& upgrades, ItemKind kind, int columns) {
    Node& grid = ui::group(page, "grid", {.at = gridPlace});
    // Adding one gap to the size makes the tiles and the gaps between them fill it exactly: three
    // columns give a step of about 156.7 and tiles 148.7 wide, and three tiles with two gaps make
    // 462.
    const Vec2 step = (gridSize + tileGap) / float(columns);
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
        const ItemRange& items = ItemRange::of(kind, restaurant);
        for (int i = 0; i < items.count; ++i) {
            // Rows are centred by the column count too, so the square holds 9 tiles for three
            // columns or 4 for two, and more would run out below. With three columns, tile 5 is at
            // column 2, row 1, which gives (1, 0): the right end of the middle row. The minus
            // before step.y makes later rows go down.
            const Vec2 fromMiddle = Vec2(i % columns, i / columns) - float(columns - 1) / 2;
            addTile(grid, upgrades, {kind, items.first + i}, fromMiddle * Vec2(step.x, -step.y), step - tileGap);
        }
    }
    return grid;
}

Node& addDetail(Node& page) {
    Node& detail = ui::card(page, "detail", detailPlace, {316, 366}, "UI/kit/card_light");
    ui::label(detail, "name", {.at = {0, 154}, .size = {280, 36}, .fontSize = 28});
    Node& picture =
        ui::image(detail, "foodIm", {.sprite = "UI/kit/glow", .at = {0, 84}, .size = {220, 140}, .color = ui::gold});
    ui::image(picture, "ico", {.size = {140, 98}, .keepAspect = true});
    addStars(detail, {0, 20}, 28);
    ui::label(detail, "des", {.at = {0, -20}, .size = {284, 46}, .fontSize = 18, .ink = Ink::Heading});
    // Low enough that the guide's frame about the button leaves the figures above it in sight.
    addPrice(detail, {-72, -148});
    ui::button(detail, "upgradeBut", {.key = key_shengji, .at = {70, -149}, .size = {148, 56}});
    // It spans the width of both the price and the button, so it cannot be shown along with them.
    ui::label(detail, "upgradeBut2",
              {.key = key_hasmax, .at = {0, -148}, .size = {280, 40}, .fontSize = 28, .ink = Ink::Gold});
    return detail;
}

/// One line of what an item does: how the next level changes it, or the figure of the "top" level.
Node& addFigure(Node& parent, std::string name, const char* icon, TextKey_Idx caption, float y, bool top) {
    Node& line = ui::group(parent, std::move(name), {.at = {0, y}});
    ui::icon(line, "icon", icon, {-126, 0}, 30);
    ui::label(line, "Text", {.key = caption, .at = {-56, 0}, .size = {100, 28}, .fontSize = 21, .align = Align::Left});
    if (top) {
        ui::label(line, "top", {.at = {72, 0}, .fontSize = 24});
    } else {
        addChange(line, {72, 0});
    }
    return line;
}

// Builds three alternatives, for an item with a time, a number or both: the prefix "max" gives
// maxTime, maxNum and maxMain. A single line is centred at 0, and the pair stands at 16 and -16.
void addApplianceFigures(Node& figures, const std::string& prefix, bool top) {
    const auto time = [&](Node& panel, float y) { addFigure(panel, "time", "UI/icon/clock", key_shijian, y, top); };
    const auto portions = [&](Node& panel, float y) {
        addFigure(panel, "num", "UI/icon/portions", key_shuliang, y, top);
    };
    time(figures.addChild(prefix + "Time"), 0);
    portions(figures.addChild(prefix + "Num"), 0);
    Node& both = figures.addChild(prefix + "Main");
    time(both, 16);
    portions(both, -16);
}

}  // namespace

void addIngredientsPage(Node& body, upgradeView& upgrades) {
    Node& page = *(upgrades.m_foodGm = ui::group(body, "food"));
    upgrades.m_foodPencel = addGrid(page, upgrades, ItemKind::ingredient, 3);
    Node& detail = *(upgrades.m_foodDes = addDetail(page));
    detail.child("upgradeBut").onTap(upgrades, &upgradeView::upgradeFood);

    Node& change = addFigure(detail, "gongneng", "UI/icon/coin", key_jiage, -76, false);
    addFigure(detail.addChild("max"), "one", "UI/icon/coin", key_jiage, -76, true);
    upgrades.m_curCoin = change.child("now").label();
    upgrades.m_nextCoin = change.child("next").label();
    // The path relies on addPrice, which renames the counter's label to money.
    upgrades.m_needSpeed = detail.child("speed/money").label();
}

void addAppliancesPage(Node& body, upgradeView& upgrades) {
    // The field names are crossed between the pages: here m_devicePancel is the page and
    // m_deviceGm the grid, while m_foodGm is a page and m_foodPencel a grid.
    Node& page = *(upgrades.m_devicePancel = ui::group(body, "devices"));
    upgrades.m_deviceGm = addGrid(page, upgrades, ItemKind::appliance, 2);
    Node& detail = *(upgrades.m_deviceDes = addDetail(page));
    detail.child("upgradeBut").onTap(upgrades, &upgradeView::upgradeDevice);

    Node& figures = ui::group(detail, "figures", {.at = {0, -77}});
    addApplianceFigures(figures, "gongneng", false);
    addApplianceFigures(figures, "max", true);
}
