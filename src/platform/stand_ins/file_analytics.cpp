/*
 * Writes analytics events to a log file as JSON, one object to a line. The event methods pass a
 * type, a name and any details of their own to record, which stamps them with the clock's time and
 * hands the finished line to the logger.
 */
#include "platform/stand_ins/file_analytics.hpp"

#include <spdlog/logger.h>

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

FileAnalytics::FileAnalytics(const std::string& file, const Clock& clock, std::size_t maxBytes)
    : clock_(clock), lines_(openBoundedLog(file, maxBytes)) {
    // The pattern %v prints the message alone; a time or level prefix would make the line invalid
    // JSON.
    lines_->set_pattern("%v");
}

// The key is a secret of the installation, so it stays out of the file.
void FileAnalytics::start(const std::string& /*appKey*/, const std::string& channel) {
    record("start", channel);
}

void FileAnalytics::setAccount(const std::string& accountId, const std::string& gameServer) {
    record("account", accountId, {{"gameServer", gameServer}});
}

void FileAnalytics::end() {
    record("end", "");
}

void FileAnalytics::missionBegun(const std::string& mission) {
    record("missionBegun", mission);
}

void FileAnalytics::missionCompleted(const std::string& mission) {
    record("missionCompleted", mission);
}

void FileAnalytics::missionFailed(const std::string& mission, const std::string& reason) {
    record("missionFailed", mission, {{"reason", reason}});
}

void FileAnalytics::itemUsed(const std::string& item, int count) {
    record("itemUsed", item, {{"count", count}});
}

void FileAnalytics::chargeRequested(const Charge& charge) {
    record("chargeRequested", charge.orderId,
           {{"product", charge.product},
            {"amount", charge.amount},
            {"currency", charge.currency},
            {"virtualAmount", charge.virtualAmount},
            {"paymentType", charge.paymentType}});
}

void FileAnalytics::chargeSucceeded(const std::string& orderId) {
    record("chargeSucceeded", orderId);
}

void FileAnalytics::custom(const std::string& name, const std::map<std::string, int>& parameters) {
    record("custom", name, Json(parameters));
}

void FileAnalytics::record(const char* type, const std::string& name) {
    // An empty object rather than null keeps details the same type in every line.
    record(type, name, Json::object());
}

void FileAnalytics::record(const char* type, const std::string& name, const Json& details) {
    const Json line{{"time", clock_.now().text()}, {"type", type}, {"name", name}, {"details", details}};
    // An indent of -1 keeps the object on one line, and the replace handler swaps invalid UTF-8
    // for a replacement character where dump would otherwise throw. Using two of an item gives a
    // line that ends in "details":{"count":2}}.
    lines_->info(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace platform
