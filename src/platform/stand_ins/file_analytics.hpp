/*
 * Declares an Analytics that records events in a local log instead of sending them. The public
 * methods funnel into the two private record overloads, and the logger opened by the constructor
 * serves them all.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/analytics.hpp"
#include "platform/desktop/bounded_log.hpp"
#include "platform/services.hpp"

namespace platform {

/// Stands in for the analytics service: one JSON line for each event, in a bounded file. Nothing leaves the machine.
class FileAnalytics : public Analytics {
public:
    // Keeps a reference to the clock, which must outlive this object.
    FileAnalytics(const std::string& file, const Clock& clock, std::size_t maxBytes = defaultLogBytes);

    void start(const std::string& appKey, const std::string& channel) override;
    void setAccount(const std::string& accountId, const std::string& gameServer) override;
    void end() override;
    void missionBegun(const std::string& mission) override;
    void missionCompleted(const std::string& mission) override;
    void missionFailed(const std::string& mission, const std::string& reason) override;
    void itemUsed(const std::string& item, int count) override;
    void chargeRequested(const Charge& charge) override;
    void chargeSucceeded(const std::string& orderId) override;
    void custom(const std::string& name, const std::map<std::string, int>& parameters) override;

private:
    void record(const char* type, const std::string& name);
    // The JSON type is only forward-declared here, so details have to be built in the source file.
    void record(const char* type, const std::string& name, const nlohmann::ordered_json& details);

    const Clock& clock_;
    std::shared_ptr<spdlog::logger> lines_;
};

}  // namespace platform
