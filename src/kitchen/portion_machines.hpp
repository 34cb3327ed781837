#pragma once

#include "engine/node.hpp"
#include "framework/data/enums.hpp"
#include "framework/widgets/pressable.hpp"

/// A machine that holds a few portions of an ingredient for the plates. A tap refills it once it is empty.
class PortionMachine : public Pressable {
public:
    PortionMachine() : Pressable(machineSwell) {}

    // Set by the scene.
    Ref<Node> m_SpawnPos;  // the row of plates
    shicaiType id = FOODTYPE_NONE;
    DeviceType m_type = DEVICE_NONE;
    Ref<Rig> m_ske;
    Ref<Node> timer_gm;  // the gauge

    int m_tarNum = 0;  // portions after a refill
    int m_curNum = 0;
    float timer = 0;
    float m_targetTime = 0;
    bool isCreate = true;  // a refill is wanted
    bool isChick = false;  // and a tap has asked for it

    bool isRefilling() const { return isCreate && isChick; }

protected:
    void setUp();
    void startRefill();
    /// Puts a portion on a dish; false if none takes it.
    bool givePortion();
    /// Runs a refill on by one frame; false while there is none.
    bool advanceRefill();
    void showGauge() const;
    void finishRefill();

private:
    Vec3 m_initScale{1};  // of the gauge
};

/// The ice-cream freezer (binggui).
class bingguiDevice : public PortionMachine {
public:
    void onStart() override;
    void onFrame() override;
    void CreateFood();

private:
    void churn();
    void becomeFull();
};

/// A kettle of seafood stock (tangliao).
class tangliaoji : public PortionMachine {
public:
    Ref<Node> m_image;    // the stock in it
    bool isHide = false;  // it comes with the lobster

    void onStart() override;
    void onFrame() override;
    void CreateFood();
    void hideSke();

private:
    void simmer();
    void becomeFull();
};
