#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/date_time.hpp"

/// No save is anywhere near as long, nor its cloud copy: a longer file is damaged, and is refused unread.
constexpr std::size_t maxSaveBytes = 1 << 20;

/// Bytes that are not a sound save.
struct SaveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The writer and the reader have the same operations, so that the layout of the file is written down only once.

/// Appends values in the save file's encoding: little-endian, texts behind a base-128 length.
class SaveWriter {
public:
    template <class... Values>
    void operator()(const Values&... values) {
        (write(values), ...);
    }
    /// Writes the length of a list, and gives it back.
    int count(size_t length);
    /// The writer leaves out no optional block.
    bool hasBlock() const { return true; }

    const std::string& bytes() const { return m_bytes; }

private:
    void write(int value) { writeUnsigned(std::uint32_t(value), 4); }
    void write(std::int64_t value) { writeUnsigned(std::uint64_t(value), 8); }
    void write(bool value) { writeUnsigned(value, 1); }
    void write(float wholeSeconds);
    void write(const std::string& text);
    void write(DateTime time) { write(time.text()); }
    void writeUnsigned(std::uint64_t value, int size);

    std::string m_bytes;
};

/// Reads what a SaveWriter wrote. Throws SaveError rather than read past the end.
class SaveReader {
public:
    explicit SaveReader(std::string_view bytes) : m_rest(bytes) {}

    template <class... Values>
    void operator()(Values&... values) {
        (read(values), ...);
    }
    /// Reads the length of a list, which the remaining bytes must be able to hold.
    int count(size_t);
    /// Older files end where a later block would begin.
    bool hasBlock() const { return !m_rest.empty(); }

    std::string_view rest() const { return m_rest; }

private:
    void read(int& value) { value = int(readUnsigned(4)); }
    void read(std::int64_t& value) { value = std::int64_t(readUnsigned(8)); }
    void read(bool& value) { value = readUnsigned(1) != 0; }
    void read(float& wholeSeconds) { wholeSeconds = float(int(readUnsigned(4))); }
    void read(std::string& text);
    void read(DateTime& time);
    std::uint64_t readUnsigned(int size);
    std::string_view take(std::uint64_t size);

    std::string_view m_rest;
};
