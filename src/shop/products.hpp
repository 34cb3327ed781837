#pragma once

#include <string>
#include <vector>

#include "framework/profile/reward.hpp"

/// The places in every list of offer popups (libao).
namespace offer {
enum Index : int { newChef, holiday, gourmet, weeklyCard, rating, share, christmas, count };
}

/// The currencies and boosters in a real-money product, in the order in which they are announced.
std::vector<Reward> contentsOf(int product);
/// False for a product that the player has and that a second payment would add nothing to.
bool isOnOffer(int product);
/// The pack that the map advertises: the new chef's until it has been bought.
offer::Index featuredPack();
/// "$4.99" or "¥30".
std::string priceText(int product);
/// Opens an order and asks the host for payment. The answer reaches shopAbout::PauchesComplete.
void requestPayment(int product);

/// Coins that the shop sells for diamonds.
struct CoinBundle {
    int coins;
    int diamonds;
};
inline constexpr CoinBundle coinBundles[] = {{1000, 40},    {2800, 100},   {16000, 500},
                                             {54000, 1500}, {84000, 2000}, {150000, 3000}};

/// A booster that the shop sells for coins.
struct BoosterOnSale {
    daojuType kind;
    const char* analyticsName;
};
inline constexpr BoosterOnSale boostersOnSale[] = {{DAOJU_KUAISHU, "mofaguo"},          {DAOJU_BUHU, "wendukongzhiqi"},
                                                   {DAOJU_XIAOFEI, "shuangbeixiaofei"}, {DAOJU_QUANBUHUIFU, "buding"},
                                                   {DAOJU_ADDMAN, "ewaikeren"},         {DAOJU_ADDTIME, "ewaishijian"}};
inline constexpr Reward boosterPrice{DAOJU_COIN, 1000};
inline constexpr Reward freeCoins{DAOJU_COIN, 500};
