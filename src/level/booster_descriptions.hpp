#pragma once

#include "engine/node.hpp"

/// The popup that describes (des) boosters (dj), four of them with a looping demonstration.
class djDes : public Component {
public:
    Ref<Node> m_pawn;  // the popup; its children are the pages

    // More Time and More Customers: a picture grows, and then a number jumps.
    Ref<Node> m_GmTime, m_GmCus;
    Ref<Label> m_manNumTextTime, m_manNumTextCus;
    static constexpr float firstGainAfter = 0.1f;  // seconds
    float m_timerTime = 0, m_timerCus = 0;

    // Magic Pan: a steak (niupai) cooks under a bar.
    float m_timerMagic = 0;
    Ref<Image> m_niupaiImage, m_sliderImage;

    // Heat (wendu) Control: a gauge fills.
    float m_timerWen = 0;
    Ref<Image> m_sliderWen;

    void onCreate() override { restartDemonstrations(); }
    void onFrame() override;
    /// Opens a page, whose demonstration starts from the beginning.
    void showSelect(int i);
    void closeView();

private:
    void restartDemonstrations();
};
