// The shop, the offers, energy and the wardrobe.
#include <fmt/core.h>

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "playtest/commands/gallery/album.hpp"

namespace {

constexpr int someLevel = 5;

// Gives the path of a part within a product, such as product5/priceBut for id 5.
std::string product(int id, const char* part) {
    return fmt::format("product{}/{}", id, part);
}

/// Takes one picture of the first reward popup, and checks the rest of the queue.
void collect(Album& album, const std::string& name) {
    album.picture(name);
    // Each confirmed popup may bring up the next. The check waits for it to settle before the loop
    // looks again; a shorter wait could miss it and leave it covering the shop. With no popup in
    // view the loop does nothing.
    while (album.game.visible("reward/body/ok")) {
        album.tap({"reward/body/ok"});
        album.check(name, Album::settlingTime);
    }
}

void showShelves(Album& album) {
    album.launchAt(someLevel);
    album.openMap();
    album.visit({{"coins", {"hud/shop"}}, {"too-dear", {"bundle5/priceBut"}}, {"boosters", {"message/ok", "tab1"}}});

    // Given only after the too-dear picture, which needs a purse that cannot pay.
    profile().m_curMoney = 128450;
    album.tap({"boosters/dj2/priceBut"});
    collect(album, "booster-bought");
    album.tap({"tab0", "jinbi/btn_ad"});
    album.game.watchAdvert();
    album.film("coins", 1.8);
    collect(album, "free-coins");
    for (const int id : {SHOP_TYPE_XINCHUSHILIBAO, SHOP_TYPE_ZHOUKALIBAO, SHOP_TYPE_SHENGDANJIE}) {
        album.tap({product(id, "priceBut")});
        // The tap on the price asks the store and this answers with a purchase. The rewards are
        // then collected before the next product is tapped, as their popups lie over the shop.
        album.game.answerStore(true);
        collect(album, fmt::format("product{}-bought", id));
    }
    album.visit({{"packs-bought", {"message/ok"}}});
    // Enough videos watched to use up the free coins; the last picture of the tour shows the shop
    // in that state.
    profile().m_playerWatchAdForCoinTimes = 99;
    album.openMap();
    // Relies on the purchases above, as the button for the weekly card is expected on the map only
    // once the card is owned.
    album.visit({{"with-weekly-card", {}}, {"weekly-card", {"hud/weeklyCard"}}});
    album.openMap();
    album.visit({{"no-more-videos", {"hud/shop"}}});
}

void showOffers(Album& album) {
    album.launchAt(someLevel);
    album.openMap();
    album.visit({{"", {"hud/shop"}}});
    for (Node* details : album.game.nodes("products/details")) {
        album.game.tap(*details);
        // The picture is named after the product that holds the button, and the pack is closed so
        // that the next button can be tapped.
        album.visit({{details->parent()->name, {}}, {"", {"pack/close"}}});
    }
    for (const std::string request : {"rate", "share"}) {
        // Clears away the shop or the previous request before the menu is opened.
        album.openMap();
        album.visit({{request, {"menu/toggle", "tray/" + request}}});
    }
}

void showEnergy(Album& album) {
    album.launchAt(someLevel);
    album.openMap();
    album.visit({{"full", {"energy/add"}}});
    profile().m_power = 17;
    profile().m_curRmb = 500;
    // Puts the last refill 45 seconds back, so the countdown is pictured partway and not at its
    // start.
    profile().m_lastPowerTime = album.game.now().addSeconds(-45);
    album.openMap();
    album.visit({{"refilling", {"energy/add"}}, {"refilled", {"refill/take"}}});
}

void showWardrobe(Album& album) {
    album.launchAt(someLevel);
    album.openMap();
    album.tap({"hud/wardrobe"});
    album.game.until("cloth");
    for (std::size_t slot = 0; slot < tables().clothData.size(); ++slot) {
        album.tap({fmt::format("slot_{}", slot)});
        album.picture(fmt::format("slot{}", slot), 3);
        // Read again for each slot, because another outfit can show other bonuses; inactive ones
        // are skipped.
        for (Node* bonus : album.game.node("bonuses").children()) {
            if (!bonus->active()) continue;
            album.game.tap(*bonus);
            album.check("bonus", 0.5);
        }
    }
    album.picture("bonus-explained");
    // Both currencies are emptied, so the purchase is refused whichever one the outfit costs.
    profile().m_curMoney = profile().m_curRmb = 0;
    album.visit({{"too-dear", {"slot_1", "details/buy"}}, {"", {"needMoney/close"}}});
    // The details stay open after the refusal, so the same button is tapped again, this time with
    // enough coins.
    profile().m_curMoney = 5000;
    album.visit({{"bought", {"details/buy"}}, {"owned", {"purchased/ok"}}});
    album.tap({"slot_2"});
    album.film("twirl", 2.7);
}

}  // namespace

std::vector<Tour> shopTours() {
    return {{"shop-shelves", showShelves},
            {"shop-offers", showOffers},
            {"shop-energy", showEnergy},
            {"shop-wardrobe", showWardrobe}};
}
