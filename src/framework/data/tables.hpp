#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/data/records.hpp"

class TableRow;

/// A table that cannot be read. The message names the table, the row and the column.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Gives the text resource at a path, or nothing when there is none.
using TextSource = std::function<std::optional<std::string>(const std::string& path)>;

/// The ten read-only data tables.
struct Tables {
    std::vector<guanqia> levelData;                  // by 3 × level + stage
    std::map<int, guanqia> SpeciallevelData;         // by the special level's id
    std::map<int, levelCustomer> levelCustomerData;  // by row, from 1
    std::map<int, ::foodUpgrade> foodUpgrade;        // by shicaiType
    std::map<int, ::foodUpgrade> deciveUpgrade;      // by DeviceType
    std::map<int, chengJianData> chengjianData;      // by restaurant
    std::map<int, achieveItem> achieveData;          // by achieveTarget
    std::map<int, dailyTaskItem> dailyTaskData;      // by dailyTarget
    std::map<int, std::vector<teachTsk>> teachData;  // by tutorial step
    std::map<int, clothProp> clothData;              // by costume
    std::vector<shopItem> shopData;                  // by shopType

    /// Where the translated tables are read from; when empty, the folder of the game's language.
    std::string translatedFolder;

    /// Reads every table. Throws TableError.
    void loadAll(const TextSource& source);

    void reloadLevelData(const TextSource& source);
    void reloadFoddUpgrade(const TextSource& source);
    void reloadDeviceUpgrade(const TextSource& source);
    void reloadChengJianData(const TextSource& source);
    void reloadAchieveDate(const TextSource& source);
    void reloadDailyTaskData(const TextSource& source);
    void reloadClothData(const TextSource& source);
    void reloadTeachTaskData(const TextSource& source);
    void reloadShopData(const TextSource& source);
    void reloadLevelCustomerData(const TextSource& source);

private:
    std::vector<TableRow> translatedRows(const TextSource& source, const std::string& name) const;
};
