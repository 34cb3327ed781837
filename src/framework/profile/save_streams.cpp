/*
 * Encodes single values as bytes and decodes them again. All reading goes through take(), the one
 * place that checks the remaining length and moves forward.
 */
#include "framework/profile/save_streams.hpp"

#include <algorithm>
#include <climits>

namespace {
constexpr unsigned moreFollows = 0x80, lengthBits = 0x7f;
constexpr int longestLengthPrefix = 5;
}  // namespace

int SaveWriter::count(size_t length) {
    write(int(length));
    return int(length);
}

void SaveWriter::write(float wholeSeconds) {
    // The fraction is dropped, so 12.9 is stored as 12. Clamping comes first because converting an
    // out-of-range value to int is undefined, and is done in double, which holds INT_MAX exactly.
    write(int(std::clamp<double>(wholeSeconds, INT_MIN, INT_MAX)));
}

void SaveWriter::write(const std::string& text) {
    size_t length = text.size();
    // Seven bits at a time, lowest first; the one-byte write cuts off the higher bits. A length of
    // 300 becomes AC 02.
    for (; length > lengthBits; length >>= 7) writeUnsigned(length | moreFollows, 1);
    writeUnsigned(length, 1);
    m_bytes += text;
}

void SaveWriter::writeUnsigned(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) m_bytes += char(value >> 8 * i);
}

int SaveReader::count(size_t) {
    int length = 0;
    read(length);
    // An element takes at least one byte, so a larger count cannot be genuine.
    if (length < 0 || length > std::ssize(m_rest)) throw SaveError("a count does not fit the bytes that follow");
    return length;
}

void SaveReader::read(std::string& text) {
    std::uint64_t length = 0;
    for (int i = 0; i < longestLengthPrefix; ++i) {
        const std::uint64_t group = readUnsigned(1);
        length |= (group & lengthBits) << 7 * i;
        if (group & moreFollows) continue;
        text = take(length);
        return;
    }
    throw SaveError("the length of a text has no end");
}

void SaveReader::read(DateTime& time) {
    std::string text;
    read(text);
    const std::optional<DateTime> parsed = DateTime::parse(text);
    if (!parsed) throw SaveError("a date cannot be read");
    time = *parsed;
}

std::uint64_t SaveReader::readUnsigned(int size) {
    const std::string_view bytes = take(size);
    std::uint64_t value = 0;
    // Without the step through uint8_t, a byte from 0x80 up could be sign-extended and spoil the
    // higher bits.
    for (int i = 0; i < size; ++i) value |= std::uint64_t(std::uint8_t(bytes[i])) << 8 * i;
    return value;
}

std::string_view SaveReader::take(std::uint64_t size) {
    if (size > m_rest.size()) throw SaveError("the data ends too early");
    const std::string_view bytes = m_rest.substr(0, size);
    m_rest.remove_prefix(size);
    return bytes;
}
