#pragma once

#include "platform/services.hpp"

namespace platform {

/// The machine's own calendar, in its time zone.
class SystemClock : public Clock {
public:
    DateTime now() const override;
};

}  // namespace platform
