#pragma once

#include "engine/node.hpp"

/// Hands out what purchases and videos earn, and opens the popups that follow a stage. Every scene has one.
class shopAbout : public Component {
public:
    static inline Ref<shopAbout> instace;

    bool isInResturant = false;

    void onCreate() override { instace = this; }

    /// Asks for the video that pays a stage's earnings a second time.
    void watch(Node& nextBut, Node& but, int money);
    void watchSuccess(bool isSuccess);

    /// Offers a gift pack (libao), unless the build sells nothing.
    void showLibao(bool isPlay);
    void showShared();
    /// Asks for a rating (pinglun).
    void showPinglun();

private:
    Ref<Node> nextButton_;
    Ref<Node> doubleButton_;
    int doubledMoney_ = 0;
};
