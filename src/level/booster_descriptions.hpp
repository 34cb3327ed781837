#pragma once

#include "engine/node.hpp"

/// The popup that describes (des) boosters (dj), four of them with a looping demonstration.
class djDes : public Component {
public:
    Ref<Node> m_pawn;  // the popup; its children are the pages

    // More Time and More Customers: a picture grows, and then a number jumps.
    Ref<Node> m_GmTime, m_GmCus;
    Ref<Label> m_manNumTextTime, m_manNumTextCus;
    float m_timerTime = 1.4f, m_timerCus = 1.4f;

    // Magic Pan: a steak (niupai) cooks under a bar.
    float m_timerMagic = 0;
    Ref<Image> m_niupaiImage, m_sliderImage;

    // Heat (wendu) Control: a gauge fills.
    float m_timerWen = 0;
    Ref<Image> m_sliderWen;

    void onFrame() override;
    void showSelect(int i);
    void closeView();
};
