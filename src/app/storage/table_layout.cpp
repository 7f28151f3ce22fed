#include "app/storage/table_layout.hpp"

#include <algorithm>
#include <set>

#include "app/text.hpp"

namespace zephra {

namespace {

const Seed* seed_of(const TableLayout& table, std::string_view column) {
    const auto found = std::ranges::find(table.seeds, column, &Seed::column);
    return found == table.seeds.end() ? nullptr : &*found;
}

// `a, b, c`, each column written through `write`.
std::string listed(const TableLayout& table, auto write) {
    std::string list;
    for (const std::string_view column : table.columns) list += join(list.empty() ? "" : ", ", write(column));
    return list;
}

}  // namespace

std::string TableLayout::creation() const {
    const std::string declared = listed(*this, [&](std::string_view column) {
        return column == columns.front() ? std::string(key) : std::string(column);
    });
    return join("CREATE TABLE IF NOT EXISTS ", name, " (", declared, ")");
}

std::optional<std::string> TableLayout::value_of(std::string_view column) const {
    if (const Seed* seed = seed_of(*this, column)) return std::string(seed->value);
    if (definitions.empty()) return std::nullopt;
    return join("(SELECT definition.", column, " FROM ", definitions,
                " AS definition WHERE definition.id = ", name, ".id)");
}

std::string TableLayout::copy_of_definitions(std::string_view where) const {
    const std::string copied = listed(*this, [&](std::string_view column) {
        const Seed* seed = seed_of(*this, column);
        return seed ? std::string(seed->value) : join("definition.", column);
    });
    return join("INSERT OR IGNORE INTO ", name, " (", listed(*this, std::identity()), ") SELECT ", copied,
                " FROM ", definitions, " AS definition ", where, " ORDER BY definition.rowid");
}

void add_missing_columns(Database& db, const TableLayout& table) {
    std::set<std::string, std::less<>> present;
    for (const Row& row : db.query("SELECT name FROM pragma_table_info(:table)", {{"table", table.name}})) {
        present.insert(row.text("name"));
    }
    for (const std::string_view column : table.columns) {
        if (present.contains(column)) continue;
        // Only the name: a key column that an older table lacks cannot be added as a key.
        db.run(join("ALTER TABLE ", table.name, " ADD COLUMN ", column));
        if (const auto value = table.value_of(column)) {
            db.run(join("UPDATE ", table.name, " SET ", column, " = ", *value));
        }
    }
}

}  // namespace zephra
