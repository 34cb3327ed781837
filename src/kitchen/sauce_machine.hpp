#pragma once

#include <string>

#include "engine/node.hpp"
#include "framework/widgets/pressable.hpp"

/// A machine for fruit sauce (guojiang) with two nozzles, each of which refills by itself after one portion.
class guojiangjiDevice : public Component {
public:
    // Set by the scene.
    Ref<Rig> one, two;
    int id = 0;            // the sauce
    std::string animName;  // followed by 1 for the clip of refilling and 2 for that of being ready
    Ref<Node> m_SpawnPos;  // the row of plates
    Ref<Node> m_timer;     // the badge that shows the wait while neither nozzle has a portion

    bool isCanCreateOne = true, isCanCreateTwo = true;  // the nozzle is refilling
    float timerOne = 0, timerTwo = 0;
    float tarTime = 0;
    bool isVal = false;  // the stage has this sauce

    void onStart() override;
    void onFrame() override;
    /// The tap.
    void clickDown();
    /// The press and the release.
    void clickDowns();
    void clickUps();

    int readyPortions() const { return !isCanCreateOne + !isCanCreateTwo; }

private:
    void refill(Rig& nozzle, bool& isRefilling, float& timer);
    void showWait();

    Vec3 timerScale_{1};
    bool waitShown_ = false;
};

/// A single portion of sauce, gone once it is used. Stages that lack the sauce lack it too.
class guojiang : public Pressable {
public:
    guojiang() : Pressable(itemSwell, "au_Click") {}

    int m_FoodId = 0;      // the sauce
    Ref<Node> m_SpawnPos;  // the row of plates

    void onStart() override;
    void Click();
};
