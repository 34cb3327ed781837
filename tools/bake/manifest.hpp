#pragma once

#include <toml++/toml.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "support.hpp"

/// Strict reading of TOML manifests: a misspelt key or a value of the wrong kind is an error, with its line.
namespace bake::manifest {

[[noreturn]] void reject(const toml::node& node, const std::string& problem);

toml::table read(const fs::path& file);
void allowKeys(const toml::table& table, std::initializer_list<std::string_view> keys);
const toml::table& asTable(const toml::node& node);

/// The entries of the table under `key`, in the order they are written.
std::vector<std::pair<std::string, const toml::node*>> entries(const toml::table& table, std::string_view key);

template <class T>
T as(const toml::node& node) {
    const auto value = node.value<T>();
    if (!value) reject(node, "wrong kind of value");
    return *value;
}

template <class T>
T get(const toml::table& table, std::string_view key, T fallback) {
    const toml::node* node = table.get(key);
    return node ? as<T>(*node) : fallback;
}

template <class T>
std::vector<T> list(const toml::table& table, std::string_view key) {
    std::vector<T> values;
    const toml::node* node = table.get(key);
    if (!node) return values;
    if (!node->is_array()) reject(*node, std::string(key) + " must be a list");
    for (const toml::node& item : *node->as_array()) values.push_back(as<T>(item));
    return values;
}

}  // namespace bake::manifest
