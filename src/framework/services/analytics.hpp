#pragma once

#include <string>

#include "engine/component.hpp"

/// The vocabulary of the game's analytics events. No rule depends on any of them.
class analyticsSdk : public Component {
public:
    static inline Ref<analyticsSdk> instance;

    analyticsSdk() { instance = this; }

    std::string account;

    void onStart() override;
    void onDestroy() override;

    // A stage is begun, won or lost.
    void gqEnter(int level, int stage);
    void gqPass(int level, int stage);
    void gqFail(int level, int stage, const std::string& reason);

    void daojuUse(const std::string& item);
    /// A purchase is requested; `price` is in whole currency units.
    void clickBuy(const std::string& orderId, const std::string& name, int price, const std::string& currency,
                  int diamonds, const std::string& paymentType);
    void buySuccess();
    void everyShopBuy(const std::string& name);

    void adEvent(const std::string& key);
    void watchGuangGao(const std::string& name);  // a video (guanggao, advert) of the activity centre
    void customMsg(const std::string& key, const std::string& detail);
    void teachData(int step, int row);

    void cantingUpgrade(int restaurant, int level);
    void deviceUpgrade(const std::string& name, int level);
    void foodUpgrade(const std::string& name, int level);

    // A gift pack (libao) is shown or its buy button tapped.
    void libaoShow(int libaoId);
    void libaoShowClick(int libaoId);
    void libaoClick(int libaoId);

    void roomEnterMan();  // the costume scene is entered
    void unlockCloth(int cloth);
    void taskComplete(const std::string& task);
    void achieveComplete(const std::string& task, int tier);
    void getNewActiveReward(const std::string& name);
    void everyCantingFood(int foodId, const std::string& gq);
};

inline analyticsSdk& analytics() {
    return *analyticsSdk::instance;
}
