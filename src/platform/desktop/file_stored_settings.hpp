#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/stored_settings.hpp"

namespace platform {

/// Keeps the stored settings in one JSON file. A damaged one counts as empty, with a warning, and is kept beside.
class FileStoredSettings : public StoredSettings {
public:
    /// Throws StartRefused when the file is there and cannot be read.
    explicit FileStoredSettings(std::string file);
    ~FileStoredSettings() override;

    bool has(const std::string& key) const override { return values_.contains(key); }
    int getInt(const std::string& key, int fallback = 0) const override;
    std::string getText(const std::string& key, const std::string& fallback = "") const override;
    void setInt(const std::string& key, int value) override { set(key, value); }
    void setText(const std::string& key, const std::string& value) override { set(key, value); }
    void save() override;

private:
    using Value = std::variant<int, std::string>;

    template <class Type>
    Type get(const std::string& key, const Type& fallback) const;
    void set(const std::string& key, Value value);
    void write();

    std::string file_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
};

}  // namespace platform
