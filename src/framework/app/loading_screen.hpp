#pragma once

#include <string>
#include <vector>

#include "engine/node.hpp"

class Slider;
struct SceneLoad;

/// Stands between any two scenes: shows a hint and holds the next scene back until the bar is full.
class asynLoading : public Component {
public:
    Ref<Slider> m_slider;
    Ref<Label> m_des;  // the percentage
    Ref<Label> m_tip;
    std::vector<std::string> m_DesCh;  // the hints
    std::vector<std::string> m_DesEn;
    float m_loadingSpeed = 1;

    void onStart() override;
    void onFrame() override;

private:
    void AsyncLoading();
    void showHint();
    void countReturnToMap();
    void moveBar();

    Ref<SceneLoad> m_operation;
    float m_targetValue = 0;
    float m_timer = 0;
    int m_percent = 0;
};
