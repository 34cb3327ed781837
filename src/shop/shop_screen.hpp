#pragma once

#include "engine/node.hpp"

/// The shop. It sits on the sliding panel, which is child 0 of the shop's template.
class shopView : public Component {
public:
    /// Closing the shop opens the level's pause panel again.
    bool isShowPause = false;

    void close();
};
