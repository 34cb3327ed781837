/*
 * Cuts a table's text into rows and cells and converts cells on demand, so a bad cell is noticed
 * only when its column is read. Every conversion goes through text and parse, and their failures
 * end in fail, which adds the place to the message.
 */
#include "framework/data/table_row.hpp"

#include <fmt/core.h>

#include "framework/data/parsing.hpp"

std::vector<TableRow> TableRow::readAll(const TextSource& source, const Format& format) {
    const std::optional<std::string> text = source(format.path);
    if (!text) throw TableError(fmt::format("table {} is missing", format.path));
    std::vector<TableRow> rows;
    int number = 0;
    for (const std::string& line : split(*text, format.separator)) {
        // Header rows are counted too, so the number in an error is the row's place in the file:
        // with four header rows the first record is row 5.
        if (++number > format.headerRows) rows.push_back(TableRow(format.path, number, line));
    }
    return rows;
}

// Every comma ends a cell; there is no quoting, so a text cell cannot contain one.
TableRow::TableRow(std::string table, int number, std::string_view line)
    : m_table(std::move(table)), m_number(number), m_cells(split(line, ',')) {}

const std::string& TableRow::text(int column) const {
    if (column >= std::ssize(m_cells)) fail(column, "the row ends before this column");
    return m_cells[column];
}

std::vector<std::string> TableRow::texts(int column) const {
    return split(text(column), '/');
}

// "10/20/30" gives three values and "5" gives one. An empty cell throws, because it still splits
// into one empty piece.
std::vector<int> TableRow::integers(int column) const {
    std::vector<int> values;
    for (const std::string& piece : texts(column)) values.push_back(parse(piece, column));
    return values;
}

std::array<int, 3> TableRow::triple(int column) const {
    const std::vector<int> values = integers(column);
    // Numbers after the third are ignored.
    if (values.size() < 3) fail(column, "three numbers are needed");
    return {values[0], values[1], values[2]};
}

int TableRow::parse(std::string_view cell, int column) const {
    const std::optional<int> value = parseInteger(cell);
    if (!value) fail(column, fmt::format("\"{}\" is not a whole number", cell));
    return *value;
}

void TableRow::fail(int column, std::string_view problem) const {
    // Columns count from 0 in the code but from 1 in the message.
    throw TableError(fmt::format("table {}, row {}, column {}: {}", m_table, m_number, column + 1, problem));
}
