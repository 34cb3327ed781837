/*
 * Takes the player from the splash to the map or the first stage. The save is loaded first, since
 * the choice between the two depends on it. Android plays the splash and then goes on as a guest
 * by itself; elsewhere a remembered account goes straight on, and other players see the login
 * buttons. A successful login stores the account and fetches the cloud save, which replaces the
 * local one only if it can be read.
 */
#include "framework/app/start_view.hpp"

#include "engine/audio_source.hpp"
#include "engine/log.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/profile/save_streams.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/cloud_account.hpp"
#include "framework/services/host_bridge.hpp"
#include "platform/services.hpp"

namespace {
constexpr float splashFade = 1.5f;
// Falls 1 second into the fade-out, as the two fades take 3 seconds together.
constexpr float guestStartDelay = 2.5f;
}  // namespace

void StartView::onStart() {
    // With no stored count this starts at -1, so the first video comes at the fourth counted
    // return (0, 1, 2, 3) and later ones at every third.
    qzt::Globle::fullScreenAdNum = platform::services().stored.getInt("fullScreenAdNum", -1);
    profile().loadFile();
    if (!isAndroid()) return offerLogin();
    enternBigMap();
    after(guestStartDelay, &StartView::sureGuestTip);
}

void StartView::offerLogin() {
    const platform::StoredSettings& stored = platform::services().stored;
    if (stored.has("accountId")) {
        // The account is restored from the settings alone; this path downloads nothing from the
        // cloud.
        app().m_accountId = stored.getText("accountId");
        app().m_accountType = stored.getText("accountType");
        sureGuestTip();
    } else {
        enternBigMap();
    }
    (isChinese() ? m_fbLogin : m_wxLogin)->hide();
}

void StartView::enternBigMap() {
    if (!isAndroid()) return hideSplash();
    tween::opacity(*imageB, 1, splashFade).then(*this, [this] {
        tween::opacity(*imageB, 0, splashFade).then(*this, &StartView::endSplash);
    });
}

void StartView::hideSplash() {
    imageA->hide();
    imageB->hide();
    underSplash->show();
}

void StartView::endSplash() {
    hideSplash();
    if (app().isPlayBgMus) m_audio->play();
}

void StartView::guestPlay() {
    reportLogin("youke");
    m_guestTip->show();
}

void StartView::sureGuestTip() {
    m_guestTip->hide();
    if (profile().isStepFinished(techtype_Start)) return goToScene(AllMap::DADITU);
    // Points into the profile's own levels, so the profile must be loaded by now.
    app().m_curGq = &profile().m_gq.at(0);
    app().m_curGqId = 0;
    app().changMapGameScene();
}

void StartView::closeGuestTip(Ref<Node> panel) {
    playClick();
    panel->hide();
}

void StartView::selectGq() {
    goToScene(AllMap::NIUPAIDIAN);
}

void StartView::reportLogin(const std::string& way) {
    playClick();
    analytics().customMsg("denglu_", way);
}

void StartView::LoginSuccessLogic(const std::string& result, const std::string& accountid,
                                  const std::string& accountType) {
    if (result.find("Success") == result.npos) return androidMethd::showToast(localised("Logic failed", "登录失败"));
    if (accountid.empty() || accountType.empty()) return;
    m_fbLogin->get<Button>().interactable = false;
    m_guestLogic->get<Button>().interactable = false;
    // Stored before the download starts, so the next launch knows the account even if the download
    // fails.
    platform::services().stored.setText("accountId", accountid);
    platform::services().stored.setText("accountType", accountType);
    app().m_accountId = accountid;
    app().m_accountType = accountType;
    keyDownload();
}

void StartView::keyDownload() {
    // Without an endpoint the failure goes through the usual callback, so the player still sees
    // the result panel.
    if (app().m_DownloadFileStr.empty()) return downLoadDataCallBack(HttpUtils::failure, "", "");
    start(HttpUtils::DownLoadFile(app().m_DownloadFileStr, cloudQuery(), {*this, &StartView::downLoadDataCallBack}));
}

void StartView::downLoadDataCallBack(int state, const std::string& data, const std::string& msg) {
    m_faceBingTip->show();
    if (state != HttpUtils::success) return failDownload(msg);
    // Kept in the member because changeSace reads the body from there.
    m_br = data;
    try {
        changeSace();
        m_downloadResult->setText(localised("Your progress is up to date.", "游戏进度已是最新。"));
    } catch (const SaveError& error) {
        logError("The cloud copy is damaged: {}", error.what());
        failDownload(error.what());
    }
}

void StartView::failDownload(const std::string& reason) {
    analytics().customMsg("downFailed_", reason.empty() ? "other" : reason);
    m_downloadResult->setText(localised("No cloud save could be loaded.", "未能载入云存档。"));
}

void StartView::changeSace() {
    // The order matters: a bad copy throws here, before the file on disk is overwritten, and the
    // upload sends that file, so it has to be written first.
    profile().loadFileFromOnline(m_br);
    profile().saveFile();
    app().saveFiles();
}
