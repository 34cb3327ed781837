// The title, the loading screen, and the stand-ins for the phone.
#include <filesystem>

#include "engine/ui/label.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/app/loading_screen.hpp"
#include "framework/app/start_view.hpp"
#include "framework/profile/player_manager.hpp"
#include "platform/services.hpp"
#include "playtest/commands/gallery/album.hpp"

namespace {

// The splash is pictured soon after the launch. The loading screen comes next, and only once the
// game has really reached that scene.
void showTitle(Album& album) {
    album.game.launch();
    album.picture("splash", 1.4);
    album.game.until(AllMap::LOADING);
    album.picture("loading", 0.1);

    const auto& loading = *engine().scene().canvas->findBelow<asynLoading>();
    // Puts each hint of the current language into the label by hand and checks it at once, instead
    // of waiting for the screen to choose it.
    for (const std::string& hint : isChinese() ? loading.m_DesCh : loading.m_DesEn) {
        loading.m_tip->setText(hint);
        album.check("hints");
    }
}

void showLogin(Album& album) {
    // Set before the launch, so that the game starts up with this system.
    album.game.installation().settings.app.system = platform::System::iphone;
    album.game.launch();
    album.visit({{"buttons", {}}, {"guest", {"login/guest"}}, {"", {"guestTip/close"}}});
    // Reports a successful login straight to the view, so the tour needs no login service to
    // answer.
    engine().scene().canvas->get<StartView>().LoginSuccessLogic("Success", "player", "facebook");
    album.picture("account");
}

void showStandIns(Album& album) {
    album.launchAt(5);
    album.openMap();
    album.visit({{"", {"hud/shop"}}, {"store", {"product0/priceBut"}}, {"", {"testStore/cancel"}}});
    album.openMap();
    album.visit({{"advert", {"hud/freeDiamonds"}}});
    album.game.watchAdvert();
    album.picture("advert-reward");

    album.openMap();
    // Set before the spin, so that the advert reached from the wheel fails halfway and the toast
    // can be pictured.
    album.game.setAdverts(platform::AdvertBehaviour::failWhileShown);
    album.tap({"hud/wheel", "wheel/spin"});
    album.game.watchAdvert();
    album.picture("toast", 0.6);

    // A write to this device always finds the disk full.
    std::filesystem::create_symlink("/dev/full", profile().m_SavePath + ".new");
    // The link must be in place before this call, since it turns the write of the save into a
    // failure. Creating it throws if something of that name already exists.
    profile().saveFile();
    album.picture("save-failed");
}

}  // namespace

std::vector<Tour> startTours() {
    return {{"start-title", showTitle}, {"start-login", showLogin}, {"start-stand-ins", showStandIns}};
}
