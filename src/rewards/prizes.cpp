#include "rewards/prizes.hpp"

#include <algorithm>

#include "engine/random.hpp"

int sectorOfDraw(float draw) {
    return int(std::ranges::count_if(wheelSectors, [&](const choujiang& sector) { return sector.m_maxVal < draw; }));
}

WheelStop drawWheelStop(Random& random) {
    // On the line between two sectors, the pointer would not say which was won.
    constexpr float clearance = 4;
    const int sector = sectorOfDraw(random.real(0, wheelSectors.back().m_maxVal));
    const choujiang& won = wheelSectors.at(sector);
    return {sector, random.real(won.minAngle + clearance, won.maxAngle - clearance)};
}
