/*
 * Translates game happenings into calls on the platform's analytics service. Stages, items and
 * purchases use the service's own event kinds; the rest become custom events that carry their
 * details in a formatted name. onStart must open the service before the others report, and
 * onDestroy ends it. The tables at the top turn indices into the words used in those names, with
 * nameAt guarding the range.
 */
#include "framework/services/analytics.hpp"

#include <fmt/core.h>

#include <span>

#include "framework/app/app_controller.hpp"
#include "platform/services.hpp"

namespace {

// Indexed by libaoId, like tappedPacks, but the two differ at 4 and 5: pack 4 is shown as 分享弹窗 and
// tapped as 周卡礼包. Both numbers share a name within each table, so their events cannot be told
// apart.
constexpr const char* shownPacks[] = {"新厨师专属礼包", "清爽夏日大礼包", "美食大礼包", "周卡礼包",
                                      "分享弹窗",       "分享弹窗",       "圣诞礼包"};
constexpr const char* tappedPacks[] = {"新厨师专属礼包", "清爽夏日大礼包", "美食大礼包", "周卡礼包",
                                       "周卡礼包",       "周卡礼包",       "圣诞礼包"};
// Entries 0 and 2 are the same word, so upgrades of those two restaurants are counted together.
constexpr const char* restaurants[] = {"牛排店", "冰激凌", "牛排店", "海鲜店", "寿司店"};
constexpr const char* costumes[] = {"测试服装", "棒球帽",   "主妇", "女仆",     "休闲", "海盗",
                                    "女巫",     "紫色洋装", "中华", "蓝白洋装", "黑猫", "圣诞服"};

// A negative or too large index gives the fallback: index 5 in the five restaurants yields the
// first restaurant's name.
const char* nameAt(std::span<const char* const> names, int index, const char* fallback) {
    return index >= 0 && index < std::ssize(names) ? names[index] : fallback;
}

platform::Analytics& service() {
    return platform::services().analytics;
}

template <class... Args>
void custom(fmt::format_string<Args...> name, Args&&... args) {
    // Everything that varies sits in the name; the attached value is 1 for each event.
    service().custom(fmt::format(name, std::forward<Args>(args)...), {{"IntValue", 1}});
}

// Begin, pass and fail must send the same text for a stage, so all three build it here: level 2,
// stage 5 gives 关卡：2-5.
std::string mission(int level, int stage) {
    return fmt::format("关卡：{}-{}", level, stage);
}

}  // namespace

void analyticsSdk::onStart() {
    const platform::Services& services = platform::services();
    service().start(services.settings.analytics.appKey, services.settings.analytics.channel);
    // The device id serves as the account, so the figures follow the device and not a login.
    account = services.app.deviceId;
    service().setAccount(account, services.app.version);
}

void analyticsSdk::onDestroy() {
    service().end();
}

void analyticsSdk::gqEnter(int level, int stage) {
    service().missionBegun(mission(level, stage));
}

void analyticsSdk::gqPass(int level, int stage) {
    service().missionCompleted(mission(level, stage));
}

void analyticsSdk::gqFail(int level, int stage, const std::string& reason) {
    service().missionFailed(mission(level, stage), reason);
}

void analyticsSdk::daojuUse(const std::string& item) {
    service().itemUsed("使用道具:" + item, 1);
}

void analyticsSdk::clickBuy(const std::string& orderId, const std::string& name, int price, const std::string& currency,
                            int diamonds, const std::string& paymentType) {
    service().chargeRequested({orderId, name, price, currency, diamonds, paymentType});
}

void analyticsSdk::buySuccess() {
    // The caller passes no order: m_curZhangDan is read at this moment and must already be set.
    service().chargeSucceeded(app().m_curZhangDan);
}

void analyticsSdk::everyShopBuy(const std::string& name) {
    custom("gq_shop_Want_Buy_{}", name);
}

void analyticsSdk::adEvent(const std::string& key) {
    // The key goes in as an argument, so braces inside it are sent as they stand.
    custom("{}", key);
}

void analyticsSdk::watchGuangGao(const std::string& name) {
    custom("watch_{}", name);
}

void analyticsSdk::customMsg(const std::string& key, const std::string& detail) {
    custom("{}{}", key, detail);
}

void analyticsSdk::teachData(int step, int row) {
    custom("new_guid_{}_{}", step, row);
}

void analyticsSdk::cantingUpgrade(int restaurant, int level) {
    custom("gq_canting_{}_{}", nameAt(restaurants, restaurant, restaurants[0]), level);
}

void analyticsSdk::deviceUpgrade(const std::string& name, int level) {
    custom("gq_chuju_{}_{}", name, level);
}

void analyticsSdk::foodUpgrade(const std::string& name, int level) {
    custom("gq_caipin_{}_{}", name, level);
}

void analyticsSdk::libaoShow(int libaoId) {
    custom("gp_{}_show", nameAt(shownPacks, libaoId, "分享弹窗"));
}

void analyticsSdk::libaoShowClick(int libaoId) {
    custom("gp_{}_show_tapbuy", nameAt(tappedPacks, libaoId, "周卡礼包"));
}

void analyticsSdk::libaoClick(int libaoId) {
    // Uses the number itself, unlike the two methods above: pack 2 sends gp_2_tapbuy and
    // test_click_2.
    custom("gp_{}_tapbuy", libaoId);
    custom("test_click_{}", libaoId);
}

void analyticsSdk::roomEnterMan() {
    custom("gp_room_players");
}

void analyticsSdk::unlockCloth(int cloth) {
    // Costume 2 gives gp_主妇; an unknown number is counted as the first costume.
    custom("gp_{}", nameAt(costumes, cloth, costumes[0]));
}

void analyticsSdk::taskComplete(const std::string& task) {
    custom("gp_task_{}", task);
}

void analyticsSdk::achieveComplete(const std::string& task, int tier) {
    custom("gp_ache_{}_{}", task, tier);
}

void analyticsSdk::getNewActiveReward(const std::string& name) {
    custom("newReward_{}", name);
}

void analyticsSdk::everyCantingFood(int foodId, const std::string& gq) {
    // The order is the reverse of the parameters: food 7 with gq "2-5" gives gq:2-5:7.
    custom("gq:{}:{}", gq, foodId);
}
