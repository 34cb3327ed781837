#pragma once

#include <array>

#include "framework/profile/reward.hpp"

/// A sector of the lucky wheel (choujiang). A draw from 0 to 100 falls in it when m_minVal < draw <= m_maxVal.
struct choujiang {
    float minAngle, maxAngle;  // the turns of the disc that bring it under the pointer
    float m_minVal, m_maxVal;
    Reward prize;
    int diamonds;  // instead, on the day's last spin
};

inline constexpr std::array<choujiang, 8> wheelSectors{{
    {0, 45, 0, 2, {DAOJU_BUHU, 1}, 20},
    {45, 90, 2, 20, {DAOJU_COIN, 400}, 30},
    {90, 135, 20, 47, {DAOJU_QUANBUHUIFU, 1}, 25},
    {135, 180, 47, 53, {DAOJU_COIN, 200}, 15},
    {180, 225, 53, 61, {DAOJU_HUIFUYIGE, 1}, 20},
    {225, 270, 61, 65, {DAOJU_COIN, 500}, 20},
    {270, 315, 65, 88, {DAOJU_KUAISHU, 1}, 15},
    {315, 360, 88, 100, {DAOJU_COIN, 300}, 10},
}};

class Random;

/// Where a spin ends.
struct WheelStop {
    int sector;
    float angle;
};
/// The sector of a draw from 0 to 100. Exactly 0 counts as the first.
int sectorOfDraw(float draw);
WheelStop drawWheelStop(Random& random);

/// The day's online rewards, in the order in which they are taken.
inline constexpr std::array<Reward, 5> onlineRewards{
    {{DAOJU_RMB, 10}, {DAOJU_KUAISHU, 1}, {DAOJU_BUHU, 1}, {DAOJU_QUANBUHUIFU, 1}, {DAOJU_ADDMAN, 1}}};
inline constexpr int secondsPerOnlineReward = 300;

/// A reward of the new-player event.
struct EventGoal {
    int points;
    int diamonds;
};
inline constexpr std::array<EventGoal, 3> eventGoals{{{150, 50}, {300, 100}, {450, 200}}};
inline constexpr int eventHours = 72;
