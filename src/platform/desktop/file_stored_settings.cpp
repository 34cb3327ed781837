#include "platform/desktop/file_stored_settings.hpp"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "platform/desktop/installation.hpp"
#include "platform/file_utils.hpp"

namespace platform {

namespace {

/// Far more than the game ever stores; a longer file is damaged, and is not read.
constexpr std::size_t maxBytes = 1 << 20;

/// The settings object of the file; null when there is none, and discarded when it is damaged. Throws StartRefused
/// when the file is there and cannot be read, since writing over it would lose the account and the device's id.
nlohmann::json readValues(const std::string& file) {
    try {
        const std::optional<std::string> bytes = FileUtils::readIfPresent(file, maxBytes);
        if (!bytes) return nullptr;
        return nlohmann::json::parse(*bytes, nullptr, false);
    } catch (const FileTooLarge& failure) {
        spdlog::warn("{}", failure.what());
        return nlohmann::json::value_t::discarded;
    } catch (const std::system_error& failure) {
        throw StartRefused(failure.what());
    }
}

}  // namespace

FileStoredSettings::FileStoredSettings(std::string file) : file_(std::move(file)) {
    const auto values = readValues(file_);
    FileUtils::removeDraft(file_);  // left by a write that was cut short
    if (values.is_null()) return;
    if (!values.is_object()) {
        try {
            spdlog::warn("{} is damaged, and is kept as {}; starting without stored settings", file_,
                         FileUtils::keepDamaged(file_));
        } catch (const std::system_error& failure) {
            spdlog::warn("{} is damaged; starting without stored settings ({})", file_, failure.what());
        }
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

void FileStoredSettings::write() {
    if (!changed_) return;
    auto values = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&slot = values[key]](const auto& held) { slot = held; }, value);
    }
    try {
        FileUtils::CreateFileWithBinary(file_,
                                        values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
        changed_ = false;
    } catch (const std::system_error& failure) {
        spdlog::error("{}", failure.what());
    }
}

}  // namespace platform
