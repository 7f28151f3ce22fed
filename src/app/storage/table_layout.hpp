// How a table of data.db is laid out, what a new save holds in it, and how an older build's table is brought
// up to that.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/storage/database.hpp"

namespace zephra {

// `value` is SQL.
struct Seed {
    std::string_view column;
    std::string_view value;
};

struct TableLayout {
    std::string_view name;
    std::string_view key;  // how the first column is declared
    std::span<const std::string_view>
        columns;                       // in declared order, the key first; untyped, so values keep theirs
    std::span<const Seed> seeds = {};  // what a new row holds
    // The table whose row of the same id a new row copies where it has no seed. Without one: NULL.
    std::string_view definitions = {};

    std::string creation() const;
    // What a new row holds in the column, as SQL for an UPDATE of this table; nothing for NULL.
    std::optional<std::string> value_of(std::string_view column) const;
    // Adds the definitions that `where` picks, with the seeds, unless their id is there.
    std::string copy_of_definitions(std::string_view where = {}) const;
};

// Adds each column that an older build's table lacks, holding what a new row would hold there, and leaves
// every stored value as it is.
void add_missing_columns(Database& db, const TableLayout& table);

}  // namespace zephra
