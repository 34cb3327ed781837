/*
 * Turns a text script into calls on the driver. Each line is trimmed and split into a name and the
 * rest; the name picks a function from a table, and that function reads the rest as numbers, a
 * path or plain text. Every failure on the way is an exception, which runScript rethrows with the
 * line it came from, so the remaining lines do not run.
 */
#include "playtest/driver/script.hpp"

#include <fmt/core.h>

#include <iostream>
#include <map>
#include <sstream>

#include "playtest/driver/driver.hpp"

const char* const scriptHelp = R"(Commands, one on each line:
  wait SECONDS        play on; web requests under way get to finish
  until SCENE         play until the scene is open
  await PATH          play until the node is visible
  tap PATH | tap X Y  fails when something covers the node
  drag X Y X Y
  wheel X Y NOTCHES
  key back            or enter, space, backspace
  type TEXT
  skip SECONDS        move the calendar
  tree [PATH]         print the visible nodes
  shot FILE.png
Points are canvas units: 1024 x 576, origin in the middle, y up. A PATH is the last few names of one visible node,
such as exit/yes; card[2] is the third of several.)";

namespace {

std::string trimmed(const std::string& text) {
    // The carriage return is among the blanks because getline leaves it at the end of a line that
    // came with CRLF.
    constexpr const char* blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// What follows a command's name.
struct Arguments {
    // Already trimmed by runScript; tryNumbers relies on that, as a blank after the last number
    // would keep it from reaching the end.
    std::string text;

    /// Empty unless the text is exactly that many numbers.
    std::vector<double> tryNumbers(std::size_t count) const {
        std::istringstream words(text);
        std::vector<double> values(count);
        for (double& value : values) words >> value;
        // The stream is good only if every number was read, and at its end only if nothing follows
        // the last. For two numbers, "10 20" passes, "10" fails to read the second, and "10 20 x"
        // stops short of the end.
        return words && words.eof() ? values : std::vector<double>{};
    }

    std::vector<double> numbers(std::size_t count) const {
        auto values = tryNumbers(count);
        if (values.empty())
            throw DriverError(count == 1 ? "expected a number" : fmt::format("expected {} numbers", count));
        return values;
    }

    const std::string& required() const {
        if (text.empty()) throw DriverError("an argument is missing");
        return text;
    }
};

void wait(Driver& driver, const Arguments& arguments) {
    const double seconds = arguments.numbers(1)[0];
    if (seconds < 0) throw DriverError("time does not run backwards");
    driver.wait(seconds);
}

void tap(Driver& driver, const Arguments& arguments) {
    const auto point = arguments.tryNumbers(2);
    // Two numbers are a point and anything else is a path, so "0 100" taps a point and "card[2]" a
    // node. With no argument, required() throws.
    point.empty() ? driver.tap(arguments.required()) : driver.tap(Vec2(point[0], point[1]));
}

void drag(Driver& driver, const Arguments& arguments) {
    const auto ends = arguments.numbers(4);
    driver.drag(Vec2(ends[0], ends[1]), Vec2(ends[2], ends[3]));
}

void wheel(Driver& driver, const Arguments& arguments) {
    const auto values = arguments.numbers(3);
    // The notches go into the vertical part; the wheel never turns sideways here.
    driver.wheel(Vec2(values[0], values[1]), Vec2(0, values[2]));
}

void key(Driver& driver, const Arguments& arguments) {
    const std::map<std::string, Key> keys{
        {"back", Key::Back}, {"enter", Key::Enter}, {"space", Key::Space}, {"backspace", Key::Backspace}};
    if (!keys.contains(arguments.text)) throw DriverError("there is no such key");
    driver.key(keys.at(arguments.text));
}

using Commands = std::map<std::string, std::function<void(Driver&, const Arguments&)>>;

// The entry for tree keeps a reference to the stream, so the stream must outlive the table.
Commands commandsWritingTo(std::ostream& out) {
    return {
        {"wait", wait},
        {"until", [](Driver& driver, const Arguments& scene) { driver.until(scene.required()); }},
        {"await", [](Driver& driver, const Arguments& path) { driver.untilVisible(path.required()); }},
        {"tap", tap},
        {"drag", drag},
        {"wheel", wheel},
        {"key", key},
        {"type", [](Driver& driver, const Arguments& text) { driver.type(text.required()); }},
        {"skip", [](Driver& driver, const Arguments& seconds) { driver.skip(seconds.numbers(1)[0]); }},
        {"tree", [&out](Driver& driver, const Arguments& path) { out << driver.tree(path.text) << std::flush; }},
        {"shot", [](Driver& driver, const Arguments& file) { driver.shot(file.required()); }},
    };
}

}  // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& out) {
    const Commands commands = commandsWritingTo(out);
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the script as an editor
    // shows it.
    for (int number = 1; std::getline(script, line); ++number) {
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        // Without a blank, find_first_of gives npos: the whole line is the name and the arguments
        // are empty.
        const std::string name = line.substr(0, line.find_first_of(" \t"));
        try {
            if (!commands.contains(name)) throw DriverError("there is no such command");
            commands.at(name)(driver, {trimmed(line.substr(name.size()))});
        } catch (const std::exception& error) {
            throw DriverError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}
