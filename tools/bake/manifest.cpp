/*
 * Reads TOML files and checks their contents, reporting problems by line. Syntax errors name the
 * file as well, while the checks on single nodes know only the line.
 */
#include "manifest.hpp"

#include <fmt/core.h>

namespace bake::manifest {

void reject(const toml::node& node, const std::string& problem) {
    throw std::runtime_error(fmt::format("line {}: {}", node.source().begin.line, problem));
}

toml::table read(const fs::path& file) {
    try {
        return toml::parse(readFile(file));
    } catch (const toml::parse_error& error) {
        throw SourceError(file, fmt::format("line {}: {}", error.source().begin.line, error.description()));
    }
}

void allowKeys(const toml::table& table, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, node] : table) {
        // The line reported is that of the key's value.
        if (std::ranges::find(keys, key.str()) == keys.end()) reject(node, fmt::format("unknown key {}", key.str()));
    }
}

const toml::table& asTable(const toml::node& node) {
    if (!node.is_table()) reject(node, "expected a table");
    return *node.as_table();
}

std::vector<std::pair<std::string, const toml::node*>> entries(const toml::table& table, std::string_view key) {
    std::vector<std::pair<std::string, const toml::node*>> found;
    // A missing table counts as an empty one.
    if (!table.contains(key)) return found;
    for (const auto& [name, node] : asTable(*table.get(key))) found.emplace_back(name.str(), &node);
    // The parsed table is sorted by key, so the written order is recovered from source positions.
    // The pointers lead into the table, which must outlive the result.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.second->source().begin < b.second->source().begin; });
    return found;
}

}  // namespace bake::manifest
