#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>

#include "support.hpp"

namespace bake {

/// A view box, in canvas units.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// What tells one variant of a symbol from another.
struct Look {
    std::string color;
    std::string css;
    std::set<std::string> shown;
};

/// The definitions that a sheet can see, from which it cuts a self-contained SVG document for each sprite.
class Drawing {
public:
    /// Of two files that define one id, the earlier wins.
    explicit Drawing(const std::vector<fs::path>& files);

    Box boxOf(const std::string& symbol) const;

    /// Holds only what the symbol uses, so it is quick to render and changes only when the sprite does.
    std::string cut(const std::string& symbol, const Look& look) const;

private:
    struct Definition {
        pugi::xml_node node;
        size_t file;
    };

    void load(const fs::path& file);
    const Definition& find(const std::string& id) const;
    void addDefinitions(pugi::xml_node root) const;
    void placeAtOrigin(pugi::xml_node use) const;

    std::vector<std::unique_ptr<pugi::xml_document>> documents_;
    std::map<std::string, Definition> definitions_;
    std::string css_;
};

}  // namespace bake
