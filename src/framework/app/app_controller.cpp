/*
 * Creates the manager node and serves as the hub for scene changes, the energy notice and the
 * upload of the save file. Scene changes go through goToScene(), which records the target and
 * loads the LOADING scene in its place. The notice is planned afresh whenever the application
 * pauses or resumes. Uploads run one at a time: saveFiles() raises isSaving and
 * uploadFileCallback() lowers it.
 */
#include "framework/app/app_controller.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/profile/save_format.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/cloud_account.hpp"
#include "framework/services/host_bridge.hpp"
#include "framework/widgets/tap_feedback.hpp"
#include "platform/file_utils.hpp"
#include "platform/services.hpp"

namespace {

std::string platformName() {
    switch (platform::services().app.system) {
        case platform::System::android: return "Android";
        case platform::System::iphone: return "IOS";
        // Every system other than the two above is reported as windows.
        default: return "windows";
    }
}

/// Moves a notice that would come at night to the morning, by whole hours from now.
int delayOutsideNight(int delay, DateTime now) {
    constexpr int hour = 3600, lastNightHour = 6;
    // The test is on the hour when the notice would arrive, not the present one; hours 0 to 6
    // count as night.
    if (now.addSeconds(delay).hour() > lastNightHour) return delay;
    const bool isEarly = now.hour() < 8;
    // At 03:20 a notice due in an hour would come at 04:20; it is moved by 7 - 3 = 4 hours, to
    // 07:20.
    const int moved = (isEarly ? 7 - now.hour() : 24 - now.hour() + 6) * hour;
    logError("{}{}", isEarly ? "位于0-7内:" : "位于7-24内:", moved);
    return moved;
}

}  // namespace

void createLongLivedObject() {
    // The manager's constructor sets `instance`, so a second call adds nothing.
    if (MainManagerControll::instance) return;
    instantiate(
        [](Node& kept) -> Node& {
            Node& node = kept.addChild("MainManager");
            node.add<GameData>();
            node.add<MainManagerControll>();
            node.add<PlayerManager>();
            node.add<analyticsSdk>();
            return node;
        },
        engine().keptRoot());
}

void goToScene(const std::string& scene) {
    // The name has to be in place before the load is requested, as loadScene() is given only
    // LOADING.
    GlobeMethod::nextSceneName = scene;
    engine().loadScene(AllMap::LOADING);
}

MainManagerControll::MainManagerControll()
    : m_platForm(platformName()),
      m_uploadFileStr(platform::services().settings.web.uploadUrl),
      m_DownloadFileStr(platform::services().settings.web.downloadUrl) {
    instance = this;
    GlobeMethod::nextSceneName.clear();
    qzt::Globle::fullScreenAdNum = 0;
}

void MainManagerControll::onStart() {
    androidMethd::clearNotice();
}

void MainManagerControll::onApplicationPause(bool) {
    // The flag is ignored, so pausing and resuming act alike. Clearing comes first, or it would
    // take away the notice about to be scheduled.
    androidMethd::clearNotice();
    scheduleEnergyNotice();
}

void MainManagerControll::changMap(const std::string& scene) {
    // The reset comes before saveFile(), so the profile is saved with it applied.
    profile().resetDaoJuUse();
    goToScene(scene);
    profile().saveFile();
}

void MainManagerControll::changMapGameScene() {
    // Thrown before anything is changed or reported; the lines below dereference m_curGq.
    if (!m_curGq) throw std::logic_error("no level has been chosen");
    profile().resetDaoJuUse();
    analytics().gqEnter(m_curGq->id, m_curGqId);
    logError("当前进入到游戏{}", stageRecordOf(m_curGq->id, m_curGqId));
    goToScene(sceneOfRestaurant(currentRestaurant()));
    profile().saveFile();
}

RestaurantType MainManagerControll::currentRestaurant() const {
    // Any m_SpecialGq other than -1 overrides the chosen level, and having no level gives the same
    // default.
    return m_SpecialGq != -1 || !m_curGq ? RESTAURANT_TYPE_BINGJILING : restaurantOfLevel(m_curGq->id);
}

void MainManagerControll::scheduleEnergyNotice() {
    constexpr long long secondsPerPoint = 120;
    // With 25 of 30 points, 5 * 120 = 600 seconds remain. The products are long long, so large
    // point counts do not overflow int before saturatingAdd() takes them.
    const int untilFull =
        saturatingAdd(0, secondsPerPoint * profile().m_maxPower - secondsPerPoint * profile().m_power);
    const int delay = delayOutsideNight(untilFull, platform::now());
    // With full power in the daytime the delay is 0 and no notice is set.
    if (delay < 1) return;
    androidMethd::showNotice(localised("Your energy is full.", "体力已满!"),
                             localised("You're full of energy.Come and cook.", "你的体力已经满了，快来烹饪吧."), delay);
}

void MainManagerControll::saveFiles() {
    if (isSaving || m_uploadFileStr.empty()) return;
    const std::optional<std::string> file = FileUtils::read(profile().m_SavePath);
    if (!file) return;
    // Raised only once the file has been read. Raised earlier, a failed read would return with the
    // flag still set and block later uploads.
    isSaving = true;
    start(HttpUtils::uploadFile(m_uploadFileStr, cloudQuery(), cloudBody(*file), cloudAccountKey() + ".dat",
                                {*this, &MainManagerControll::uploadFileCallback}));
}

void MainManagerControll::uploadFileCallback(int state, const std::string&, const std::string& msg) {
    // Lowered for every outcome, so a failed upload can be tried again.
    isSaving = false;
    const bool answered = state == HttpUtils::success;
    // An answer alone is not enough: the reply must also contain "success". The log call is the
    // same one used for failures, so an entry there does not by itself mean an error.
    if (answered && msg.find("success") != msg.npos) return logError("上传成功->{}", msg);
    analytics().customMsg("uploadFiled", "accountid:" + m_accountId + "accountType:facebookerror:" + msg);
    // A request that got no answer is reported to analytics only; a refusal is also logged.
    if (answered) logError("上传失败->{}", msg);
}
