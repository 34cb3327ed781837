#pragma once

#include <string>

namespace platform {

/// Small values that are kept between runs, by key. A key that holds the other type reads as missing.
class StoredSettings {
public:
    virtual ~StoredSettings() = default;

    virtual bool has(const std::string& key) const = 0;
    virtual int getInt(const std::string& key, int fallback = 0) const = 0;
    virtual std::string getText(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setText(const std::string& key, const std::string& value) = 0;
    /// Writes the values out now. They are also written when the application pauses or ends.
    virtual void save() = 0;
};

}  // namespace platform
