#pragma once

#include <string>

#include "engine/node.hpp"
#include "framework/widgets/pressable.hpp"

/// One pot of miso soup (doufutang). It cooks a bowl, and another as soon as that one has been served.
class doufutangDevice : public Pressable {
public:
    doufutangDevice() : Pressable(itemSwell, "au_Food") {}

    // Set by the scene.
    Ref<Node> m_timerGm;   // the gauge
    Template m_template;   // the bowl
    Ref<Node> m_gaizi;     // the lid
    Ref<Node> m_tx_sheng;  // the effect of cooking
    Ref<Node> m_tx_shu;    // the effect of being done
    int m_unloclLv = 1;    // the level of the warmer that brings this pot

    float timer = 0;
    float m_tarTimer = 0;
    bool isReady = false;  // a bowl is waiting

    void onStart() override;
    void onFrame() override;
    /// Starts the next bowl.
    void Reset();

private:
    void closeLid();
    void rattleLid();
    void finishBowl();

    bool isResetAnim = false;  // the lid has closed on this bowl
};

/// The picture of the soup at its level, for the pot and the bowl alike.
std::string misoPicture();
