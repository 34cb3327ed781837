/*
 * Cuts text into pieces and reads integers from text, answering bad numbers with nothing instead
 * of an exception.
 */
#include "framework/data/parsing.hpp"

#include <charconv>

// A text with n separators gives n + 1 pieces: "1//2" cut at '/' gives "1", "" and "2", and an
// empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::optional<int> parseInteger(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(space);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(space) + 1 - first);
    // from_chars accepts a minus but no plus, so one plus is dropped. "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Leftover characters, as in "12a", and values outside the range of int both give nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}
