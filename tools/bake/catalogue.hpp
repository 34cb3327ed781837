#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "support.hpp"

namespace bake {

/// The output folder and the list of all that is in it. Sees to it that no name is given twice.
class Catalogue {
public:
    explicit Catalogue(fs::path folder);

    /// Stores a file of the output, and returns its path as the catalogue gives it.
    std::string store(const std::string& path, std::string_view bytes) const;

    /// Enters `name`, which `source` defines, in a section such as "sprites" or "texts".
    void add(const std::string& section, const std::string& name, nlohmann::json entry, const fs::path& source);
    void addBlank(const std::string& name, const fs::path& source);
    /// Returns the number of the page.
    size_t addPage(nlohmann::json page);

    /// Whether the name is that of a sprite, an alias or a blank.
    bool hasPicture(const std::string& name) const;

    void save() const;

private:
    void claim(const std::string& kind, const std::string& name, const fs::path& source);

    fs::path folder_;
    nlohmann::json json_;
    std::map<std::pair<std::string, std::string>, fs::path> owners_;
};

}  // namespace bake
