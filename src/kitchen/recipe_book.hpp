#pragma once

#include <vector>

#include "engine/component.hpp"
#include "framework/data/records.hpp"

/// The recipe book of the open restaurant.
class foodManager : public Component {
public:
    static inline Ref<foodManager> instance;

    /// Each dish stands at the position of its id.
    std::vector<Food> m_AllFood;

    void onCreate() override { instance = this; }
};
