#pragma once

#include <string>
#include <vector>

#include "engine/math.hpp"
#include "kitchen/base_material.hpp"

class Rig;

/// The base of a dish (zhushi, staple): it cooks on a slot, moves to a plate, takes ingredients and is served.
class zhushi : public baseMaterial {
public:
    /// A second tap within this many seconds throws the food away.
    static constexpr float doubleTapSeconds = 0.4f;
    /// The picture indexes of setImage.
    static constexpr int rawPicture = 0, cookedPicture = 1, burntPicture = 2, noPicture = 3;

    // Set by the template.
    bool isHavaMoreState = false;        // it cooks
    bool isLongxiaOrYu = false;          // lobster or fish: it cooks in a soup pot
    std::vector<FoodState> m_foodState;  // the first entry is the state it starts in
    shicaiType m_shicaiType = FOODTYPE_NONE;
    BaseFood m_baseFood = BaseFood_NONE;
    std::string tartgetPosName;  // the row of plates it moves to
    std::vector<int> m_timeHu;   // seconds until it burns (hu), by ingredient level
    int m_FoodId = 0;            // the dish it is served as while no recipe matches
    int m_curStateID = rawPicture;
    Ref<Rig> m_skele;

    float time_shu = 0;          // seconds until it is done (shu)
    float time_hu = 0;           // seconds from then until it burns
    std::vector<int> m_curFood;  // the ingredients on the plate, in the order added
    int m_curFoodID = -1;        // the recipe they make
    FoodState m_curFoodState = FOOD_STATE_NONE;
    float timer = 0;
    bool isGive = false;  // it is on a plate
    float m_doubleClickTimer = 0;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void Click();
    void clickDown();
    void clickUp();
    /// Takes the ingredient if that makes a dish of the recipe book.
    bool AddMaterial(int ingredient);
    /// Whether the lists hold the same ingredients. If so, the item becomes the dish at position `t` of the book.
    bool isContain(const std::vector<int>& a, const std::vector<int>& b, int t);
    void setImage(int index);
    /// Told when a clip of the cooking animation ends.
    void changeState(const std::string& clip);
    /// Told when the item's entrance has played.
    void completeAnim();
    void hidPourTx();

    /// The dish that a tap would offer.
    int dishId() const { return m_curFoodID < 0 ? m_FoodId : m_curFoodID; }
    /// On its way to a customer or to the bin.
    bool isLeaving() const { return isLeaving_; }

private:
    bool isEmptyCup() const;
    int level() const;
    Node& gauge() const;
    /// The grill place or the pot, which carries the effects of cooking and burning.
    Node& slot() const;
    void hideSlotEffects() const;

    void chooseAnimation();
    void followCookingSound();
    void cookOnStove();
    void stayRawOnStove();
    float almostDoneAt() const;
    void cookInPot();
    void enterPotState();
    void showProgress();
    bool finishesCooking();
    void becomeDone();
    void announceDone();
    bool waitsTooLong();
    void burnOnStove();
    void reportBurnt() const;
    void smoke();

    void advanceLessonsOfAnyTap() const;
    void advanceLessonsOfFood() const;
    void tapBurnt();
    void tapPlated();
    bool countDoubleTap();
    void leave();
    void throwAway();
    void showBurntNoodles() const;

    void startPlated();
    void moveToPlate();
    Node* freePlate() const;
    void showAlone() const;
    void showRecipe(const std::vector<int>& recipe);
    void showLayers(const std::vector<int>& recipe) const;
    void pourSauce(int ingredient);

    bool isPlayHu = false;   // the burnt sound has played
    bool isPlayShu = false;  // the done sound has played
    bool isReady = false;    // the soup pot's state has been entered
    bool isEnable = false;   // the cooking sound is on
    bool isLeaving_ = false;
    Vec3 m_curInitScale{1};  // of the gauge
};
