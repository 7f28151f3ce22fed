// SQLite with every result checked. Each failure is a `std::runtime_error` that names the file.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/files.hpp"

struct sqlite3;

namespace zephra {

// NULL, a number or a text. Whole numbers are stored as integers.
using Value = std::variant<std::monostate, double, std::string>;

// The value of `:name` in a statement.
struct Param {
    template <class Number>
    requires std::is_arithmetic_v<Number> Param(const char* parameter, Number number)
        : name(parameter), value(static_cast<double>(number)) {}
    Param(const char* parameter, std::string_view text) : name(parameter), value(std::string(text)) {}

    const char* name;
    Value value;
};

// The columns have no declared types and other programs may have written them, so the readers convert.
// A column that is NULL or missing reads as the fallback.
struct Row {
    double number(std::string_view column, double fallback = 0) const;
    int integer(std::string_view column, int fallback = 0) const;
    std::string text(std::string_view column) const;

    std::map<std::string, Value, std::less<>> columns;
};

class Database {
public:
    // Creates the file if it is missing. One that is damaged is refused before anything is written to it.
    explicit Database(std::filesystem::path file);

    // `sql` is always our own text: whatever comes from outside goes in as a parameter.
    std::vector<Row> query(std::string_view sql, std::initializer_list<Param> params = {});
    void run(std::string_view sql, std::initializer_list<Param> params = {});

    // All that `writes` stores, or none of it and then `undo`. An inner transaction joins the outer one.
    void transaction(const std::function<void()>& writes, const std::function<void()>& undo = {},
                     engine::Flush flush = engine::Flush::now);

    // Runs once the open transaction has committed and never if it fails; outside one, at once.
    void after_commit(std::function<void()> action);

private:
    void set_flush(engine::Flush flush);
    [[noreturn]] void fail(std::string_view reason) const;
    void check(int result) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    engine::Flush flush_ = engine::Flush::now;
    bool in_transaction_ = false;
    std::vector<std::function<void()>> after_commit_;
};

}  // namespace zephra
