#pragma once

#include "engine/node.hpp"
#include "framework/widgets/pressable.hpp"

/// A sundae that a lesson hands the player ready-made. It can be served only once the lesson has come to it.
class teachFood : public Pressable {
public:
    // The dishes that have a part in a lesson.
    static constexpr int strawberry = 1, kiwi = 2, withChips = 4;

    bool iscomptTeach = false;  // it may be served
    int m_FoodId = 0;
    Ref<Node> foodItem;  // its layers; the fourth is the chips

    void onFrame() override;
    void Click();
    /// Whether the profile has finished this dish's lesson.
    bool checkTeachIsComplete() const;

private:
    void flyToBin();

    bool isLeaving_ = false;
};
