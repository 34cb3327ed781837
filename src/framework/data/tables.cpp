/*
 * Turns the rows of ten text tables into the records of Tables. loadAll runs the reload functions
 * one after another; each gets its rows from TableRow::readAll, directly for data/common and
 * through translatedRows for tables with a copy per language, and fills its own container. Some
 * containers are keyed by the row's position and others by a cell, so in the former, moving or
 * inserting a row changes what the keys mean. A cell that does not parse throws a TableError,
 * which ends the load with the earlier tables already filled.
 */
#include "framework/data/tables.hpp"

#include "framework/data/constants.hpp"
#include "framework/data/table_row.hpp"

namespace {

/// Ingredients and appliances are keyed by their position, whatever their id cell says.
std::map<int, foodUpgrade> readUpgrades(const std::vector<TableRow>& rows) {
    std::map<int, foodUpgrade> table;
    int key = 0;
    for (const TableRow& row : rows) {
        // The first row below the header gets key 0. Each row needs at least ten cells.
        table[key++] = {.id = row.integer(0),
                        .name = row.text(1),
                        .money = row.integers(2),
                        .time = row.integers(3),
                        .num = row.integers(4),
                        .speedMoneyOne = row.integers(5),
                        .speedMoneyTwo = row.integers(6),
                        .des = row.text(7),
                        .lockNum = row.integer(8),
                        .tjNum = row.integer(9)};
    }
    return table;
}

// Columns 2, 6, 12 and 13 must each hold at least three numbers separated by '/'. isSpecial is
// true for exactly 1, unlike TableRow::flag, which takes any number but 0.
guanqia readStage(const TableRow& row) {
    return {.name = row.text(0),
            .id = row.integer(1),
            .gqTarget = row.triple(2),
            .gqTargetNum = row.integer(3),
            .time = row.integer(4),
            .lockFood = row.integer(5),
            .unlockReward = row.triple(6),
            .failedStop = row.integer(7),
            .fqLimit = row.integer(8),
            .fqLimitNum = row.integer(9),
            .unlockStart = row.integer(10),
            .isSpecial = row.integer(11) == 1,
            .specialRewardNum = row.triple(12),
            .specialRewardType = row.triple(13)};
}

}  // namespace

std::vector<TableRow> Tables::translatedRows(const TextSource& source, const std::string& name) const {
    // A folder set beforehand wins, which lets both languages be read whatever the game's language
    // is. With "data/en/" and "upgrade" the path is "data/en/upgrade".
    const std::string folder = translatedFolder.empty() ? localised("data/en/", "data/ch/") : translatedFolder;
    return TableRow::readAll(source, {folder + name});
}

// The tables should be empty beforehand: levelData, teachData and shopData are appended to, and
// addUnique throws on a key that is already there. No table is built from another, so the order
// only decides which error comes first.
void Tables::loadAll(const TextSource& source) {
    reloadLevelData(source);
    reloadFoddUpgrade(source);
    reloadDeviceUpgrade(source);
    reloadChengJianData(source);
    reloadAchieveDate(source);
    reloadDailyTaskData(source);
    reloadClothData(source);
    reloadTeachTaskData(source);
    reloadShopData(source);
    reloadLevelCustomerData(source);
}

void Tables::reloadLevelData(const TextSource& source) {
    for (const TableRow& row : TableRow::readAll(source, {.path = "data/common/level", .headerRows = 4})) {
        guanqia stage = readStage(row);
        // Special levels go into their own map, one row per id, and take no place in levelData.
        // The other rows are found by position, 3 × level + stage, so they must stand in that
        // order without gaps: level 2, stage 1 has to be the eighth of them, at index 7.
        if (stage.id >= firstSpecialLevel) {
            row.addUnique(SpeciallevelData, 1, std::move(stage));
        } else {
            levelData.push_back(std::move(stage));
        }
    }
}

void Tables::reloadFoddUpgrade(const TextSource& source) {
    // The map is built completely before it replaces the old one, so a TableError leaves the old
    // one as it was.
    foodUpgrade = readUpgrades(translatedRows(source, "upgrade"));
}

void Tables::reloadDeviceUpgrade(const TextSource& source) {
    deciveUpgrade = readUpgrades(translatedRows(source, "deviceUpgrade"));
}

void Tables::reloadChengJianData(const TextSource& source) {
    int restaurant = 0;
    for (const TableRow& row : TableRow::readAll(source, {"data/common/cjData"})) {
        // Restaurants are numbered from 1 by row, whatever the id cell says. The initialisers must
        // follow the order of the struct's fields, which is why column 8 is read before column 4.
        chengjianData[++restaurant] = {.id = row.integer(0),
                                       .m_needMoney = row.integers(1),
                                       .m_needCustomer = row.integers(2),
                                       .m_needGq = row.integers(3),
                                       .m_upgradeNeedMoney = row.integers(8),
                                       .m_addTime = row.integers(4),
                                       .m_addMoney = row.integers(5),
                                       .m_maxMoney = row.integers(6),
                                       .m_moneySpeed = row.integers(7)};
    }
}

void Tables::reloadAchieveDate(const TextSource& source) {
    for (const TableRow& row : translatedRows(source, "achievement")) {
        achieveItem item{.id = row.integer(0),
                         .type = row.integer(1),
                         .achDes = row.texts(2),
                         .achTarVal = row.integers(3),
                         .rewardType = row.integers(4),
                         .achRewardNum = row.integers(5),
                         .tarType = row.integer(6),
                         .tarNum = row.integer(7)};
        // Only types 0 and 2 are kept. Rows of other types are dropped after parsing, so their
        // cells must still be valid, though their ids may repeat.
        if (item.type == 0 || item.type == 2) row.addUnique(achieveData, 0, std::move(item));
    }
}

void Tables::reloadDailyTaskData(const TextSource& source) {
    for (const TableRow& row : translatedRows(source, "dailyTest")) {
        // The id cell is the key, so rows may stand in any order, but a repeated id throws.
        row.addUnique(dailyTaskData, 0,
                      {.id = row.integer(0),
                       .des = row.text(1),
                       .targetNum = row.integer(2),
                       .rewardType = row.integer(3),
                       .rewardNum = row.integer(4),
                       .unlockNum = row.integer(5),
                       .toType = row.integer(6),
                       .toNum = row.integer(7),
                       .des_two = row.text(8)});
    }
}

void Tables::reloadClothData(const TextSource& source) {
    for (const TableRow& row : translatedRows(source, "clothProper")) {
        // Fields and columns run in different orders here: otherTime comes from column 7,
        // otherCustomer from 6 and deleTime from 5. Column 10 is not read, yet it must be present
        // to keep m_showIdx at column 11.
        row.addUnique(clothData, 0,
                      {.id = row.integer(0),
                       .xiaofei = row.integer(1),
                       .waitTime = row.integer(2),
                       .commboMoney = row.integer(3),
                       .commboTime = row.integer(4),
                       .otherTime = row.integer(7),
                       .otherCustomer = row.integer(6),
                       .deleTime = row.integer(5),
                       .sellType = row.integer(8),
                       .money = row.integer(9),
                       .m_showIdx = row.integer(11)});
    }
}

void Tables::reloadTeachTaskData(const TextSource& source) {
    for (const TableRow& row : translatedRows(source, "teach")) {
        // Rows with the same step collect in one list in file order, so the order of the rows is
        // the order of the sub-steps. The rows of a step need not be adjacent.
        teachData[row.integer(0)].push_back({.step = row.integer(0),
                                             .id = row.integer(1),
                                             .rolePos = row.integer(2),
                                             .tipPos = row.integer(3),
                                             .isNeedPause = row.flag(4),
                                             .isCanFin = row.flag(5),
                                             .isHasTar = row.flag(6),
                                             .des = row.text(7),
                                             .isClick = row.flag(8)});
    }
}

void Tables::reloadShopData(const TextSource& source) {
    for (const TableRow& row : translatedRows(source, "shopItem")) {
        // The position is the index, counted from 0, so the third product is shopData[2] whatever
        // its id. Column 3 is not read.
        shopData.push_back({.id = row.integer(0), .name = row.text(1), .price = row.integer(2), .sku = row.text(4)});
    }
}

void Tables::reloadLevelCustomerData(const TextSource& source) {
    int key = 0;
    // Rows of this table end in a line feed, unlike the default carriage return. A carriage return
    // left at the end of a line does no harm to a number, since parseInteger trims white space.
    for (const TableRow& row : TableRow::readAll(source, {.path = "data/common/customer", .separator = '\n'})) {
        // Keys count rows from 1. m_id is not the key and may repeat, so one stage can have
        // several customers. Column 4 is not read.
        levelCustomerData[++key] = {.m_id = row.integer(0),
                                    .m_food = row.integers(1),
                                    .m_time = row.integer(2),
                                    .m_reward = row.integer(3),
                                    .m_breakTime = row.integer(5),
                                    .m_customerId = row.integer(6)};
    }
}
