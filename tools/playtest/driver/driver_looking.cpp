// Finding and describing the visible nodes.
#include <fmt/core.h>

#include <charconv>

#include "engine/rig.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "playtest/driver/driver.hpp"

namespace {

using Visitor = std::function<void(Node&, int depth)>;

// A node that is inactive, fully transparent or scaled to nothing hides everything below it as
// well. Parents are visited before their children, and children in their order.
void visitVisible(Node& node, const Visitor& visit, int depth = 0) {
    if (!node.active() || node.opacity <= 0 || node.scale().x == 0 || node.scale().y == 0) return;
    visit(node, depth);
    for (int index = 0; index < node.childCount(); ++index) visitVisible(node.child(index), visit, depth + 1);
}

void visitAllVisible(const Visitor& visit) {
    engine().layout();
    // This order of the roots, together with that of the walk, decides which match "[N]" picks.
    // The scene's root may be null and is then passed over.
    for (Node* root : {engine().scene().root.get(), &engine().keptRoot(), &engine().overlay()}) {
        if (root) visitVisible(*root, visit);
    }
}

/// The names of a path, and the match that "[N]" at its end picks.
struct Pattern {
    // "card[2]" becomes the name "card" and the pick 2.
    explicit Pattern(std::string_view path) {
        if (const auto bracket = path.rfind('['); path.ends_with(']') && bracket != path.npos) {
            // emplace() begins at 0 and from_chars leaves that alone when it finds no number, so
            // empty brackets pick the first match.
            std::from_chars(path.data() + bracket + 1, path.data() + path.size(), pick.emplace());
            path = path.substr(0, bracket);
        }
        // Steps over each name and its slash: in "exit/yes" the names start at 0 and 5, and 9 lies
        // past the end. An empty path still gives one name, an empty one.
        for (std::size_t from = 0; from <= path.size(); from += names.back().size() + 1) {
            names.push_back(path.substr(from, path.find('/', from) - from));
        }
    }

    bool matches(const Node* node, bool allowGaps) const {
        // Compares from the last name upwards, and the last must be the node's own. With gaps,
        // "exit/yes" matches "Canvas/exit/body/yes": "yes" fits, "body" is skipped and "exit"
        // fits. The node moves up after each name, so no node serves for two.
        for (auto name = names.rbegin(); name != names.rend(); ++name, node = node->parent()) {
            while (allowGaps && name != names.rbegin() && node && node->name != *name) node = node->parent();
            if (!node || node->name != *name) return false;
        }
        return true;
    }

    // These are views into the text given to the constructor, which must therefore outlive the
    // pattern.
    std::vector<std::string_view> names;
    std::optional<std::size_t> pick;
};

template <class Type>
Type* drawnAs(const Node& node) {
    // A graphic that is switched off counts as absent, so its text or picture is neither described
    // nor checked.
    return node.graphic() && node.graphic()->enabled() ? dynamic_cast<Type*>(node.graphic()) : nullptr;
}

std::string problemsOf(Label& label) {
    return std::string(label.overflows() ? " OVERFLOWS" : "") + (label.lacksGlyph() ? " LACKS-GLYPH" : "");
}

std::string onOneLine(const std::string& text) {
    std::string line;
    // Keeps a label of several lines from breaking the rule of one line for each node.
    for (const char character : text) line += character == '\n' ? "\\n" : std::string(1, character);
    return line;
}

std::string describe(const Node& node) {
    const Rect rect = node.canvasRect();
    // The position is the middle of the node, in the same canvas units that tap() takes, rounded
    // to whole numbers.
    std::string line = fmt::format("{} at {:.0f},{:.0f} size {:.0f}x{:.0f}", node.name, rect.center().x,
                                   rect.center().y, rect.size().x, rect.size().y);
    if (const auto* image = drawnAs<Image>(node)) line += " sprite=" + image->spriteName();
    if (const auto* rig = drawnAs<Rig>(node)) {
        line += fmt::format(" rig={} skin={} clip={}", rig->rigName(), rig->skin(), rig->clip());
    }
    if (auto* label = drawnAs<Label>(node)) {
        line += fmt::format(" text=\"{}\"{}", onOneLine(label->text()), problemsOf(*label));
    }
    if (const auto* button = node.tryGet<Button>()) line += button->interactable ? " button" : " button(off)";
    return line;
}

}  // namespace

std::vector<Node*> Driver::nodes(const std::string& path) const {
    const Pattern pattern(path);
    std::vector<Node*> exact;
    std::vector<Node*> loose;
    visitAllVisible([&](Node& node, int) {
        // Matching with gaps is the wider test, so it sifts first, and the strict one then sorts
        // what is left.
        if (pattern.matches(&node, true)) (pattern.matches(&node, false) ? exact : loose).push_back(&node);
    });
    // Loose matches count only when there is no exact one, and the pick counts within the list
    // chosen here.
    const std::vector<Node*>& found = exact.empty() ? loose : exact;
    if (!pattern.pick) return found;
    // A pick past the end gives an empty list, so visible() is simply false and node() reports
    // that nothing matches.
    return *pattern.pick < found.size() ? std::vector{found[*pattern.pick]} : std::vector<Node*>{};
}

std::vector<Node*> Driver::visibleNodes() const {
    std::vector<Node*> all;
    visitAllVisible([&](Node& node, int) { all.push_back(&node); });
    return all;
}

Node& Driver::node(const std::string& path) const {
    // Insists on exactly one match, so that a test never acts on whichever node happened to come
    // first.
    const std::vector<Node*> found = nodes(path);
    if (found.size() == 1) return *found.front();
    if (found.empty()) throw DriverError(fmt::format("no visible node matches {} in the scene {}", path, scene()));

    constexpr std::size_t mostListed = 6;
    std::string message = fmt::format("{} visible nodes match {}:", found.size(), path);
    for (std::size_t i = 0; i < std::min(found.size(), mostListed); ++i) message += " " + found[i]->path();
    throw DriverError(message);
}

std::string Driver::text(const std::string& path) const {
    const Label* first = nullptr;
    // The walk runs on after the first label but keeps that one. As it starts at the node itself,
    // the node's own label wins over those below.
    visitVisible(node(path), [&](Node& below, int) { first = first ? first : drawnAs<Label>(below); });
    if (!first) throw DriverError(path + " shows no text");
    return first->text();
}

std::string Driver::tree(const std::string& path) const {
    std::string lines;
    // Depth counts from where the walk began, so a tree taken from a path starts at the margin.
    const auto add = [&](Node& node, int depth) { lines += std::string(2 * depth, ' ') + describe(node) + '\n'; };
    if (path.empty()) {
        visitAllVisible(add);
    } else {
        visitVisible(node(path), add);
    }
    return lines;
}

std::vector<std::string> Driver::textProblems() const {
    std::vector<std::string> problems;
    visitAllVisible([&](Node& node, int) {
        auto* label = drawnAs<Label>(node);
        // problemsOf() returns an empty text for a label in order, so that doubles as the test.
        if (!label || problemsOf(*label).empty()) return;
        problems.push_back(fmt::format("{} \"{}\"{}", node.path(), onOneLine(label->text()), problemsOf(*label)));
    });
    return problems;
}
