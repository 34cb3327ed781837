#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/data/enums.hpp"

inline constexpr int restaurantCount = 4;
inline constexpr int levelsPerRestaurant = 20;
inline constexpr int stagesPerLevel = 3;
inline constexpr int firstSpecialLevel = 1000;
inline constexpr int boosterCount = 7;
/// Boosters 0 to 2 are picked before a stage and last for all of it.
inline constexpr int preLevelBoosterCount = 3;
/// The highest level of an ingredient or an appliance.
inline constexpr int maxUpgradeLevel = 3;

namespace qzt {

/// The constants of this build, and the two values that are chosen when the game starts.
struct Globle {
    static inline res_Location m_curLanguage = res_Location_ch;
    static inline int fullScreenAdNum = 0;  // returns to the map since the last full-screen video

    static constexpr int m_resTwoUnlockSNum = 27;  // stars that open each restaurant
    static constexpr int m_resThrUnlockSNum = 55;
    static constexpr int m_resFourUnlockSNum = 55;
    static constexpr int m_allClothNum = 12;
    static constexpr int m_finFqIdx = 79;    // the last main level
    static constexpr int m_mainGqNum = 240;  // main stages
    static constexpr int AdForCoinMaxTimes = 2;
    static constexpr int AdForCoinInterval = 120;  // seconds between free-coin videos
    static constexpr int AdForRmbInterval = 120;   // seconds between free-diamond videos
    static inline bool isNoPay = true;             // hides purchase offers

    /// A duration as "HH:MM:SS".
    static std::string GetTime(float seconds);
    /// The sprite of a kind of reward.
    static std::string getIconPathByItemType(int kind);
};

}  // namespace qzt

inline bool isChinese() {
    return qzt::Globle::m_curLanguage == qzt::res_Location_ch;
}

/// Whichever of the two texts is in the player's language.
inline std::string localised(std::string_view english, std::string_view chinese) {
    return std::string(isChinese() ? chinese : english);
}

/// "en", "cht" or "ch", as the text table and the names of pictures spell a language.
std::string languageCode(qzt::res_Location language);

/// The names of the scenes. The numbers of the restaurant (canting) scenes are not those of the restaurants.
struct AllMap {
    static constexpr const char* NIUPAIDIAN = "canting1";  // steak house
    static constexpr const char* BINGJILING = "canting2";  // ice-cream parlour
    static constexpr const char* HAIXAIN = "canting3";     // seafood restaurant
    static constexpr const char* SHOUSI = "canting4";      // sushi bar
    static constexpr const char* ZHUJIEMIAN = "Start";     // title screen
    static constexpr const char* DADITU = "map";           // world map
    static constexpr const char* CLOTH = "cloth";
    static constexpr const char* LOADING = "LoadingScene";
};

/// The names of the boosters (dj is short for daoju) and the captions of rewards.
struct djName {
    static constexpr const char* gongxiCh = "恭喜获得:";
    static constexpr const char* gongxiEn = "Congratulations:";
    static constexpr const char *dj0_ch = "魔法锅", *dj0_eh = "Magic Pan";
    static constexpr const char *dj1_ch = "温度控制器", *dj1_eh = "Heat Control";
    static constexpr const char *dj2_ch = "双倍金币", *dj2_eh = "Double Price";
    static constexpr const char *dj3_ch = "蛋糕", *dj3_eh = "Cake";
    static constexpr const char *dj4_ch = "布丁", *dj4_eh = "Pudding";
    static constexpr const char *dj5_ch = "额外客人", *dj5_eh = "More Customers";
    static constexpr const char *dj6_ch = "额外时间", *dj6_eh = "More Time";
    static constexpr const char* chinese[boosterCount] = {dj0_ch, dj1_ch, dj2_ch, dj3_ch, dj4_ch, dj5_ch, dj6_ch};
    static constexpr const char* english[boosterCount] = {dj0_eh, dj1_eh, dj2_eh, dj3_eh, dj4_eh, dj5_eh, dj6_eh};

    /// The name of a booster in the player's language; empty for any other kind of reward.
    static std::string booster(int kind);
    /// The name of any reward: a booster's, or coins or diamonds.
    static std::string item(int kind);
    /// The caption of a reward popup. A currency has none when `num` is -1.
    static std::optional<std::string> getDjName(int idx, int num);
};

/// The sprites of the rewards.
struct incoType {
    static constexpr const char* rmbIco = "UI/other/rmb";  // diamond
    static constexpr const char* coinIco = "UI/other/coin";
    static constexpr const char* dj = "UI/view/daoju/dj_";  // followed by the booster's number
};

constexpr bool isBooster(int kind) {
    return kind >= 0 && kind < boosterCount;
}

/// The restaurant in which a level is played. Special levels belong to the ice-cream parlour.
constexpr RestaurantType restaurantOfLevel(int level) {
    if (level < 0 || level >= firstSpecialLevel) return RESTAURANT_TYPE_BINGJILING;
    if (level > qzt::Globle::m_finFqIdx) return RESTAURANT_TYPE_SHOUSI;
    return RestaurantType(level / levelsPerRestaurant + 1);
}

constexpr int firstLevelOf(int restaurant) {
    return (restaurant - 1) * levelsPerRestaurant;
}

/// The position of a stage in the level table.
constexpr int stageRecordOf(int level, int stage) {
    return level * stagesPerLevel + stage;
}

/// The name of the scene of restaurant 1 to 4.
const char* sceneOfRestaurant(int restaurant);
/// Where the pictures of its food are, such as "UI/food2/". The folders are numbered like the scenes.
std::string foodFolderOf(int restaurant);
