#include "tutorial/tutorial_director.hpp"

#include <algorithm>

void teachManager::setTeachStep(int step) {
    if (m_curIndex != -1 && !isCompleete) return;
    m_curIndex = indexOf(step);
    isCompleete = false;
    m_curStep = step;
}

bool teachManager::addSteNumTwo() {
    if (!m_curGm) return false;
    m_curGm->destroy();
    ++m_teachNum;
    return true;
}

int teachManager::indexOf(int step) const {
    const auto entry = std::ranges::find(m_TeaccList, step, &teachNum::step);
    return entry == m_TeaccList.end() ? -1 : int(entry - m_TeaccList.begin());
}

bool teachManager::guidePending() const {
    if (m_curIndex < 0) return false;
    const std::vector<bool>& shown = m_TeaccList.at(m_curIndex).isCan;
    return m_teachNum < int(shown.size()) && !shown[m_teachNum];
}
