/*
 * Loads SVG files into one table of ids and one stylesheet, then builds a new document around a
 * copy of a single symbol. Cutting follows references until every definition needed is known,
 * copies those in, and only then hides optional parts and sizes the uses. Files rank by their
 * order, the first highest, for ids and CSS alike. The loaded documents are never changed by a
 * cut, since edits are made to copies.
 */
#include "drawing.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

void forEachElement(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit) {
    // Text and comments are passed over. An element is visited before its children.
    if (node.type() != pugi::node_element) return;
    visit(node);
    for (pugi::xml_node child : node) forEachElement(child, visit);
}

pugi::xml_attribute attribute(pugi::xml_node node, const char* name) {
    // Appending without looking would give the element two attributes of one name.
    return node.attribute(name) ? node.attribute(name) : node.append_attribute(name);
}

/// The id that the element's link points to, or nothing.
std::string linkOf(pugi::xml_node node) {
    // The plain href wins over the older xlink:href.
    const std::string link = node.attribute("href").as_string(node.attribute("xlink:href").value());
    return link.starts_with('#') ? link.substr(1) : "";
}

void collectUrls(std::string_view text, std::set<std::string>& ids) {
    for (size_t at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
        // In "url(#sky)" the # is at 4 and the bracket at 8, so 8 - 4 - 1 = 3 letters are taken.
        // Quotes and spaces before the # are skipped, and a target without # is not an id of ours.
        const size_t start = text.find_first_not_of("'\" ", at + 4);
        if (start == text.npos || text[start] != '#') continue;
        ids.emplace(text.substr(start + 1, text.find_first_of("'\" )", start) - start - 1));
    }
}

std::set<std::string> referencesIn(pugi::xml_node root) {
    std::set<std::string> ids;
    forEachElement(root, [&](pugi::xml_node node) {
        if (!linkOf(node).empty()) ids.insert(linkOf(node));
        for (pugi::xml_attribute value : node.attributes()) collectUrls(value.value(), ids);
        // Reaches the text of style elements, so an id named in the shared CSS counts as used by
        // every sprite.
        collectUrls(node.child_value(), ids);
    });
    return ids;
}

void hideUnlessShown(pugi::xml_node node, const Look& look) {
    const auto classes = words(node.attribute("class").value());
    if (std::ranges::count(classes, "opt") == 0) return;
    // An element of class "opt hat" stays visible if the look shows "hat". One without "opt" is
    // never hidden here.
    if (std::ranges::any_of(classes, [&](const auto& name) { return look.shown.contains(name); })) return;
    attribute(node, "style") = "display:none";
}

/// The outermost element, which hands the sheet's own presentation attributes down to the sprite.
pugi::xml_node addRoot(pugi::xml_document& document, pugi::xml_node sheet, const Box& box) {
    pugi::xml_node root = document.append_child("svg");
    // These are defaults, set before the sheet's attributes are copied so that the sheet can
    // override them.
    attribute(root, "stroke-linejoin") = "round";
    attribute(root, "stroke-linecap") = "round";
    for (pugi::xml_attribute value : sheet.attributes()) attribute(root, value.name()) = value.value();
    // From here on the order is reversed: whatever the sheet says about size and view gives way to
    // the sprite's own box.
    root.remove_attribute("width");
    root.remove_attribute("height");
    attribute(root, "xmlns") = "http://www.w3.org/2000/svg";
    attribute(root, "xmlns:xlink") = "http://www.w3.org/1999/xlink";
    attribute(root, "viewBox") = fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height).c_str();
    // Lets the box fill its viewport exactly, where SVG would otherwise keep the proportions and
    // leave margins.
    attribute(root, "preserveAspectRatio") = "none";
    return root;
}

}  // namespace

Drawing::Drawing(const std::vector<fs::path>& files) {
    for (const fs::path& file : files) load(file);
}

void Drawing::load(const fs::path& file) {
    const std::string text = readFile(file);
    const size_t index = documents_.size();
    // Each document has its own allocation, so the nodes kept in definitions_ stay valid while the
    // vector grows.
    auto& document = *documents_.emplace_back(std::make_unique<pugi::xml_document>());
    if (const auto result = document.load_string(text.c_str()); !result) {
        // The parser reports an offset, so the line is one more than the newlines before it.
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw SourceError(file, fmt::format("line {}: {}", line, result.description()));
    }
    std::string css;
    forEachElement(document.document_element(), [&](pugi::xml_node node) {
        if (node.name() == std::string_view("style")) css += node.child_value();
        const std::string id = node.attribute("id").value();
        if (id.empty()) return;
        // An id already taken by an earlier file keeps its first definition. Only a repeat within
        // the same file is an error.
        const auto [entry, isNew] = definitions_.try_emplace(id, Definition{node, index});
        if (!isNew && entry->second.file == index) throw SourceError(file, "the id \"" + id + "\" is used twice");
    });
    // Later files go in front, because CSS lets the later of two equal rules win. Files A and B
    // give B's rules, then A's, so A prevails as it does for ids.
    css_.insert(0, css);
}

const Drawing::Definition& Drawing::find(const std::string& id) const {
    const auto entry = definitions_.find(id);
    if (entry == definitions_.end()) throw std::runtime_error("unknown id \"" + id + "\"");
    return entry->second;
}

Box Drawing::boxOf(const std::string& symbol) const {
    std::string numbers = find(symbol).node.attribute("viewBox").value();
    // SVG allows commas between the numbers, which the stream would stop at.
    std::ranges::replace(numbers, ',', ' ');
    Box box;
    std::istringstream(numbers) >> box.x >> box.y >> box.width >> box.height;
    // A missing or short viewBox ends up here too: "0 0 24" leaves the height at 0.
    if (box.width <= 0 || box.height <= 0) throw std::runtime_error("\"" + symbol + "\" needs a viewBox");
    return box;
}

std::string Drawing::cut(const std::string& symbol, const Look& look) const {
    pugi::xml_document document;
    // The first file supplies the root's attributes, so a drawing needs at least one file.
    pugi::xml_node root = addRoot(document, documents_.front()->document_element(), boxOf(symbol));
    if (!look.color.empty()) attribute(root, "color") = look.color.c_str();
    // The look's rules come last and so beat equally specific ones from the files.
    root.append_child("style").text() = (css_ + look.css).c_str();
    // A symbol is not drawn where it stands, but a group is. Its coordinates already match the
    // root's viewBox.
    root.append_copy(find(symbol).node).set_name("g");
    // Must come before the walk below, so that the copied definitions have their optional parts
    // hidden and their uses sized as well.
    addDefinitions(root);
    forEachElement(root, [&](pugi::xml_node node) {
        hideUnlessShown(node, look);
        if (node.name() == std::string_view("use")) placeAtOrigin(node);
    });
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

void Drawing::addDefinitions(pugi::xml_node root) const {
    std::set<std::string> used;
    for (auto pending = referencesIn(root); !pending.empty();) {
        const std::string id = pending.extract(pending.begin()).value();
        // Only an id seen for the first time adds its own references, so definitions that refer to
        // each other in a circle still come to an end.
        if (used.insert(id).second) pending.merge(referencesIn(find(id).node));
    }
    // The renderer takes the first element with an id, so the files go in by rank.
    pugi::xml_node defs = root.append_child("defs");
    // Copies can bring nested ids along, which is how one id may occur twice in the result.
    for (size_t file = 0; file < documents_.size(); ++file) {
        for (const std::string& id : used) {
            if (find(id).file == file) defs.append_copy(find(id).node);
        }
    }
}

/// Left to itself, SVG would stretch a symbol that is used without a size over the whole sprite.
void Drawing::placeAtOrigin(pugi::xml_node use) const {
    const std::string id = linkOf(use);
    if (use.attribute("width") || use.attribute("height") || !find(id).node.attribute("viewBox")) return;
    const Box box = boxOf(id);
    // With a viewBox of "-8 -16 16 16" and x="20", the use gets x = 12 and width 16, so the
    // symbol's own 0 lands on 20.
    attribute(use, "x") = use.attribute("x").as_double() + box.x;
    attribute(use, "y") = use.attribute("y").as_double() + box.y;
    attribute(use, "width") = box.width;
    attribute(use, "height") = box.height;
}

}  // namespace bake
