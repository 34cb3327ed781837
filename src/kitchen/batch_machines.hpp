#pragma once

#include <vector>

#include "engine/node.hpp"
#include "framework/data/enums.hpp"
#include "framework/widgets/pressable.hpp"

/// The cone machine (yuantongji). It makes a batch by itself whenever the last cone has been served.
class yuantongji : public Component {
public:
    // Set by the scene.
    Ref<Node> tm;  // the gauge
    Template yuantong;
    DeviceType device = DEVICE_YUANTONGJIQI;
    Ref<Node> tx;                       // the effect of making
    std::vector<Ref<Node>> mask;        // the rings that hold the cones
    std::vector<Ref<Node>> createPawn;  // the places of the cones

    bool isCanCreate = true;  // a batch is being made
    float timer = 0;
    float createTime = 0;
    int curNum = 0;  // cones not yet served

    void onStart() override;
    void onFrame() override;

private:
    void choosePace();
    void finishBatch();
    void addCone(int place);

    Vec3 m_inttScale{1};  // of the gauge
};

/// The watermelon (xigua) juicer. A tap makes it fill the empty places of its tray.
class xiguaji : public Pressable {
public:
    // Set by the scene.
    Template m_template;
    Ref<Node> pawn;      // its children are the places of the glasses
    Ref<Node> m_timeGm;  // the gauge

    Ref<Rig> ske;
    bool isCanCreate = false;  // a batch is being made
    bool isStart = false;      // it has warmed up
    int mainNum = 0;           // glasses in a batch
    int m_curNum = 0;
    float timer = 0;
    float startTimer = 0;
    float createTime = 0;

    void onStart() override;
    void onFrame() override;
    void click();
    /// One frame of making.
    void createFood();

private:
    void choosePace();
    void finishBatch();
    void addGlass(Node& place);

    Vec3 m_initScale{1};  // of the gauge
};
