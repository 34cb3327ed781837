#pragma once

#include <vector>

#include "engine/node.hpp"
#include "framework/data/enums.hpp"

/// One wine (jiushui) tap. It pours a glass, and another as soon as that one has been served.
class jiushuiDevice : public Component {
public:
    // Set by the scene.
    Ref<Rig> m_ske;            // the pour
    Ref<Node> m_jiuping;       // the bottle at rest
    Ref<Node> m_deviceJiuBei;  // where its glass stands
    shicaiType m_id = FOODTYPE_HONGJIU;
    int m_deviceId = 0;             // its number among the taps
    std::vector<int> m_createTime;  // seconds of a pour, by appliance level
    DeviceType m_deviceType = DEVICE_HONGJIUJI;
    bool isUp = false;              // only for show
    Ref<Node> m_timer;              // the gauge
    Template go;                    // the glass
    std::vector<Ref<Node>> m_pawn;  // where the glasses of all taps stand

    float createTime = 6.33f;
    float timer = 0;
    float m_readyTime = 0;    // seconds since the scene opened
    bool isCanCreate = true;  // no glass is waiting
    bool isPlay = true;       // the pour has yet to begin

    void onStart() override;
    void onFrame() override;
    /// Offers the first glass that stands under any tap.
    void click();
    /// One frame of pouring.
    void CreateJiusShui();

private:
    void showPouring(bool pouring) const;
    void beginPour();
    void finishPour();
};
