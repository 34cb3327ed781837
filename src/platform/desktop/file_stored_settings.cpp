#include "platform/desktop/file_stored_settings.hpp"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

/// The settings object of the file; null when there is none, and discarded when it cannot be read or is no object.
nlohmann::json readValues(const std::string& file) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return nullptr;
    try {
        std::ifstream in(file);
        in.exceptions(std::ios::badbit);
        return nlohmann::json::parse(in, nullptr, false);
    } catch (const std::exception&) {
        // Such as a folder in the file's place, which opens and then fails to read.
        return nlohmann::json::value_t::discarded;
    }
}

}  // namespace

FileStoredSettings::FileStoredSettings(std::string file) : file_(std::move(file)) {
    const auto values = readValues(file_);
    if (values.is_null()) return;
    if (!values.is_object()) {
        spdlog::warn("{} is damaged; starting without stored settings", file_);
        return;
    }
    for (const auto& [key, value] : values.items()) {
        if (value.is_number_integer()) values_[key] = value.get<int>();
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
}

FileStoredSettings::~FileStoredSettings() {
    write();
}

template <class Type>
Type FileStoredSettings::get(const std::string& key, const Type& fallback) const {
    const auto found = values_.find(key);
    const Type* value = found == values_.end() ? nullptr : std::get_if<Type>(&found->second);
    return value ? *value : fallback;
}

int FileStoredSettings::getInt(const std::string& key, int fallback) const {
    return get(key, fallback);
}

std::string FileStoredSettings::getText(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

void FileStoredSettings::set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    changed_ = true;
}

void FileStoredSettings::save() {
    write();
}

// Written beside the old file and then moved over it, so that a crash leaves one of the two whole.
void FileStoredSettings::write() {
    if (!changed_) return;
    auto values = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&slot = values[key]](const auto& held) { slot = held; }, value);
    }

    const std::string draft = file_ + ".new";
    std::ofstream out(draft);
    out << values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.close();
    std::error_code failure;
    if (out) std::filesystem::rename(draft, file_, failure);
    changed_ = !out || failure;
    if (changed_) spdlog::error("cannot write {}", file_);
}

}  // namespace platform
