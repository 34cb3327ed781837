#pragma once

#include <string>

#include "engine/component.hpp"
#include "framework/data/constants.hpp"
#include "framework/data/records.hpp"

/// Outlives the scenes: it changes them, and carries what one has to tell the next. Nothing here is saved.
class MainManagerControll : public Component {
public:
    static inline Ref<MainManagerControll> instance;

    MainManagerControll();

    // The stage to play.
    int currLevelIndex = 0;      // its row of the level table
    gqIndex* m_curGq = nullptr;  // the profile's own record of its level
    int m_curGqId = 0;           // stage 0 to 2
    int m_SpecialGq = -1;        // the id of a special level, or -1

    // Hints for the map, which puts them back once it has used them.
    bool m_isShowNext = false;  // open the selection of level m_nextId
    int m_nextId = 0;
    int m_currResetGqBig = -1;  // the stage to preselect
    int m_roleTarPos = -1;      // the level at which the chef stands
    bool m_isShowUpgrade = false;
    int m_showCantingType = -1;  // the restaurant of the upgrade window
    int m_foodOrDevice = -1;     // its tab: 1 ingredients, 2 appliances, 3 restaurant
    bool isShowShop = true;      // the map may open its shop
    int m_showShopIndex = -1;    // the shop's tab
    bool isShowWatch = false;    // a stage has been played since the last advert check

    // Written, but no rule depends on them.
    int showWatchNum = 1;
    int m_smallId = 0;
    bool m_isPinglun = false;
    bool isSpecialGq = false;
    bool m_isNewPlayer = false;
    bool isShowPause = true;

    bool isPlayBgMus = true;
    bool isPlayClip = true;

    // The account and its cloud copy.
    std::string m_platForm;
    std::string m_accountId;  // empty for a guest
    std::string m_accountType;
    std::string m_uploadFileStr;  // the endpoints; an empty one is never called
    std::string m_DownloadFileStr;
    bool m_isCanUpLoadFile = false;  // the next save is uploaded too
    bool isSaving = false;           // an upload is under way
    std::string m_curZhangDan;       // the order id (zhangdan) of the last purchase

    /// Spends the picked boosters, heads for a scene and saves.
    void changMap(const std::string& scene);
    /// The same for the stage described above.
    void changMapGameScene();
    /// The id of its level, main or special.
    int currentLevel() const { return m_curGq->id; }
    /// The restaurant in which that stage is played.
    RestaurantType currentRestaurant() const;

    /// Asks the host for a notice when energy is full again, but not in the night.
    void scheduleEnergyNotice();

    /// Uploads the save file as it is on disk.
    void saveFiles();
    void uploadFileCallback(int state, const std::string& data, const std::string& msg);

    void onStart() override;
    void onApplicationPause(bool paused) override;
};

inline MainManagerControll& app() {
    return *MainManagerControll::instance;
}

/// Heads for a scene by way of the loading screen, without the booster step and without saving.
void goToScene(const std::string& scene);

/// Makes the object that outlives every scene, unless this run has it already: the tables, the app controller, the
/// profile (not loaded yet) and analytics. Throws TableError.
void createLongLivedObject();
