/*
 * Maps a product number to its contents, availability, price text and payment request. The
 * contents listed here are what shopAbout::deliver grants, so changing an amount changes what a
 * buyer receives.
 */
#include "shop/products.hpp"

#include <fmt/core.h>

#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/host_bridge.hpp"
#include "platform/services.hpp"
#include "shop/weekly_card.hpp"

namespace {

constexpr int diamondBundles[] = {100, 550, 1250, 2400, 4200, 10000};

// Diamonds come first, then coins, then `each` of every booster, which is also the order of the
// reward popups.
std::vector<Reward> pack(int diamonds, int coins, const std::vector<daojuType>& boosters, int each) {
    std::vector<Reward> contents{{DAOJU_RMB, diamonds}, {DAOJU_COIN, coins}};
    for (daojuType kind : boosters) contents.push_back({kind, each});
    return contents;
}

}  // namespace

std::vector<Reward> contentsOf(int product) {
    const std::vector four{DAOJU_KUAISHU, DAOJU_BUHU, DAOJU_XIAOFEI, DAOJU_QUANBUHUIFU};
    const std::vector six{DAOJU_KUAISHU, DAOJU_BUHU, DAOJU_ADDMAN, DAOJU_ADDTIME, DAOJU_XIAOFEI, DAOJU_QUANBUHUIFU};
    switch (product) {
        case SHOP_TYPE_XINCHUSHILIBAO: return pack(500, 3000, four, 2);
        case SHOP_TYPE_QINGSHUANGLIBAO: return pack(1000, 10000, six, 4);
        case SHOP_TYPE_MEISHILIBAO: return pack(2000, 20000, six, 8);
        case SHOP_TYPE_ZHOUKALIBAO: return WeeklyCard::pay(1);
        default: break;
    }
    // A number that matches no pack is a place in diamondBundles: 2 gives 1250 diamonds, and one
    // outside the array gives an empty list.
    if (product < 0 || product >= std::ssize(diamondBundles)) return {};
    return {{DAOJU_RMB, diamondBundles[product]}};
}

bool isOnOffer(int product) {
    if (product == SHOP_TYPE_XINCHUSHILIBAO) return !profile().isgetNewlibao;
    return product != SHOP_TYPE_SHENGDANJIE || !profile().m_clothData.at(CLOTHTYPR_SHENGDAOFU);
}

offer::Index featuredPack() {
    return isOnOffer(SHOP_TYPE_XINCHUSHILIBAO) ? offer::newChef : offer::gourmet;
}

std::string priceText(int product) {
    const int price = tables().shopData.at(product).price;
    // The same field counts whole yuan in Chinese and cents otherwise: 499 becomes "$4.99". The g
    // format drops trailing zeros, so 500 becomes "$5".
    return isChinese() ? fmt::format("¥{}", price) : fmt::format("${:g}", price / 100.0);
}

void requestPayment(int product) {
    const shopItem& item = tables().shopData.at(product);
    // Set before clickBuy, which reports the order under this text.
    app().m_curZhangDan = platform::now().text() + item.name;
    analytics().clickBuy(app().m_curZhangDan, item.name, item.price / 100, "美元", 1, "goglePay");
    androidMethd::Pauches(item.id, item.sku, item.name, float(item.price), 0);
}
