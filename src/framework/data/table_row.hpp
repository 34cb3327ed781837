#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/tables.hpp"

/// One row of a data table, whose cells are read by column. Whatever does not parse throws a TableError.
class TableRow {
public:
    /// Where a table is, and how its text is cut into rows.
    struct Format {
        std::string path;
        int headerRows = 1;
        char separator = '\r';
    };

    /// The rows below the header.
    static std::vector<TableRow> readAll(const TextSource& source, const Format& format);

    const std::string& text(int column) const;
    int integer(int column) const { return parse(text(column), column); }
    bool flag(int column) const { return integer(column) != 0; }
    std::vector<std::string> texts(int column) const;
    std::vector<int> integers(int column) const;
    std::array<int, 3> triple(int column) const;

    /// Adds a record under the key that stands in `column`, which must be new.
    template <class Record>
    void addUnique(std::map<int, Record>& table, int column, Record record) const {
        if (!table.emplace(integer(column), std::move(record)).second) fail(column, "the key is already in use");
    }

private:
    TableRow(std::string table, int number, std::string_view line);
    int parse(std::string_view cell, int column) const;
    [[noreturn]] void fail(int column, std::string_view problem) const;

    std::string m_table;
    int m_number;  // the line of the file, from 1
    std::vector<std::string> m_cells;
};
