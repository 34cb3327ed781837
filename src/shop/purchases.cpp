/*
 * Turns the host's payment answer into goods. readReceipt parses it, PauchesComplete decides
 * between delivery and a failure message, and deliver changes the profile and queues the popups.
 * The delivery methods do not save; the one save at the end of PauchesComplete covers them.
 */
#include <optional>

#include "engine/log.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/app/start_view.hpp"
#include "framework/data/parsing.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/analytics.hpp"
#include "platform/services.hpp"
#include "shop/products.hpp"
#include "shop/reward_presenter.hpp"
#include "shop/weekly_card.hpp"

namespace {

struct Receipt {
    int product;
    bool paid;
};

// "3,1" is product 3, paid; "3,0" is the same product, unpaid. Text without exactly two integer
// pieces gives nullopt, and the caller then logs it and changes nothing.
std::optional<Receipt> readReceipt(std::string_view text) {
    const std::vector<std::string> pieces = split(text, ',');
    if (pieces.size() != 2) return std::nullopt;
    const auto product = parseInteger(pieces[0]), result = parseInteger(pieces[1]);
    if (!product || !result) return std::nullopt;
    return Receipt{*product, *result == 1};
}

achieveTarget achievementForBuying(daojuType kind) {
    if (isBooster(kind)) return ACHNOCANTING_DJ;
    return kind == DAOJU_RMB ? ACHNOCANTING_BUYRMB : ACHNOCANTING_BUYCOIN;
}

}  // namespace

void shopAbout::PauchesComplete(const std::string& state) {
    const std::optional<Receipt> receipt = readReceipt(state);
    if (!receipt) return logError("unreadable purchase answer \"{}\"", state);

    if (receipt->paid) {
        deliver(receipt->product);
        profile().isChongqian = true;
        if (isInResturant && m_curGmLibao) m_curGmLibao->destroy();
    } else {
        showDesTip(localised("Failed!", "购买失败!"));
    }
    // Set before saveFile, so that it already holds during the save.
    app().m_isCanUpLoadFile = true;
    profile().saveFile();
}

void shopAbout::logicSucess(const std::string&) {
    // Matters only where the presenter shares its node with the start screen; elsewhere the answer
    // is dropped.
    if (auto* startScreen = node().tryGet<StartView>()) startScreen->LoginSuccessLogic("", "", "");
}

void shopAbout::deliver(int product) {
    if (product < SHOP_TYPE_100ZUANSHI || product > SHOP_TYPE_SHENGDANJIE) return;
    analytics().buySuccess();
    if (product == SHOP_TYPE_ZHOUKALIBAO) return deliverWeeklyCard();
    if (product == SHOP_TYPE_SHENGDANJIE) {
        profile().m_clothData.at(CLOTHTYPR_SHENGDAOFU) = true;
        return showDesTip(localised("Success!", "购买成功!"));
    }
    // Reads and sets the flag in one step, so a repeated answer for this pack grants nothing more.
    if (product == SHOP_TYPE_XINCHUSHILIBAO && std::exchange(profile().isgetNewlibao, true)) return;

    const std::vector<Reward> contents = contentsOf(product);
    grant(contents);
    for (const Reward& reward : contents) profile().getAchieve(achievementForBuying(reward.kind), reward.amount);
    // A single reward waits its turn behind others, while a pack replaces the list still queued.
    if (contents.size() == 1) return showSuccess(contents.front());
    replaceQueue(contents);
}

void shopAbout::deliverWeeklyCard() {
    WeeklyCard card(profile(), platform::now());
    // A running card is only extended; a new one pays its first day at once.
    if (profile().isVip) {
        card.extend();
        return showDesTip(localised("Success", "购买成功!"));
    }
    card.start();
    grant(WeeklyCard::pay(1));
    replaceQueue(WeeklyCard::pay(1));
}
