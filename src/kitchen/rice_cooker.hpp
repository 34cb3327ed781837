#pragma once

#include "engine/node.hpp"
#include "framework/widgets/pressable.hpp"

/// The rice cooker (mifanguo). A tap puts rice on an empty plate, or cooks more once there is none.
class mifanguoDevice : public Pressable {
public:
    mifanguoDevice() : Pressable(machineSwell) {}

    // Set by the scene.
    Ref<Node> m_SpawnPos;  // the row of plates
    Template m_create;     // a portion of rice
    Ref<Node> m_gaizi;     // the lid
    Ref<Node> m_timerGm;   // the gauge
    Ref<Node> m_tx;        // the steam

    int m_curNum = 0;
    int m_tarNum = 2;
    bool isMaking = false;
    float timer = 0;
    float m_tarTimer = 5;

    void onStart() override;
    void onFrame() override;
    void createFood();

private:
    void showRice() const;
    void plateRice();
    void startCooking();
    void sealLid();
    void finishCooking();
};
