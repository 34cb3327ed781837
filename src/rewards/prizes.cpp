#include "rewards/prizes.hpp"

#include <algorithm>

#include "engine/random.hpp"

int sectorOfDraw(float draw) {
    return int(std::ranges::count_if(wheelSectors, [&](const choujiang& sector) { return sector.m_maxVal < draw; }));
}

WheelStop drawWheelStop(Random& random) {
    const int sector = sectorOfDraw(random.real(0, wheelSectors.back().m_maxVal));
    return {sector, random.real(wheelSectors.at(sector).minAngle, wheelSectors.at(sector).maxAngle)};
}
