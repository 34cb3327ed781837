/*
 * Sets the interface through which the game reports sessions, missions, item use and purchases,
 * leaving the sending to a class that implements it.
 */
#pragma once

#include <map>
#include <string>

namespace platform {

/// A request to buy virtual currency for real money.
struct Charge {
    // Links the two reports of a purchase: chargeSucceeded carries nothing else, so it needs the
    // id that chargeRequested sent.
    std::string orderId;
    std::string product;
    int amount = 0;
    std::string currency;
    int virtualAmount = 0;
    std::string paymentType;
};

/// The game-analytics service. Nothing comes back from it.
class Analytics {
public:
    // Lets an implementation be destroyed through a pointer to Analytics.
    virtual ~Analytics() = default;

    virtual void start(const std::string& appKey, const std::string& channel) = 0;
    virtual void setAccount(const std::string& accountId, const std::string& gameServer) = 0;
    virtual void end() = 0;

    virtual void missionBegun(const std::string& mission) = 0;
    virtual void missionCompleted(const std::string& mission) = 0;
    virtual void missionFailed(const std::string& mission, const std::string& reason) = 0;
    virtual void itemUsed(const std::string& item, int count) = 0;
    virtual void chargeRequested(const Charge& charge) = 0;
    virtual void chargeSucceeded(const std::string& orderId) = 0;
    virtual void custom(const std::string& name, const std::map<std::string, int>& parameters) = 0;
};

}  // namespace platform
