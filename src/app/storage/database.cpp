#include "app/storage/database.hpp"

#include <sqlite3.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "app/text.hpp"

namespace zephra {

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Long enough for another program's short write, such as a backup tool's.
constexpr int busy_timeout_ms = 250;

int bind(sqlite3_stmt* statement, const Param& param) {
    // A name that the statement lacks gives index 0. Binding to 0 is an error, so a misspelt
    // parameter throws in `query`.
    const int index = sqlite3_bind_parameter_index(statement, (std::string(":") + param.name).c_str());
    if (const auto* text = std::get_if<std::string>(&param.value)) {
        // `SQLITE_STATIC` means that SQLite makes no copy. The text belongs to the caller's
        // `Param`, which lasts until `query` has returned.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const double number = std::get<double>(param.value);
    // Below 2^53 a double holds whole numbers exactly: 3.0 is stored as the integer 3, 2.5 as a
    // float. Infinity fails the size test and NaN the comparison, so neither reaches the cast.
    const bool whole = number == std::floor(number) && std::abs(number) < 0x1p53;
    return whole ? sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(number))
                 : sqlite3_bind_double(statement, index, number);
}

Row read_row(sqlite3_stmt* statement) {
    Row row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const int type = sqlite3_column_type(statement, i);
        const char* name = sqlite3_column_name(statement, i);
        // NULLs and blobs match neither branch and stay out of the row, which is why the readers
        // see them as missing.
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
            row.columns.emplace(name, sqlite3_column_double(statement, i));
        } else if (type == SQLITE_TEXT) {
            row.columns.emplace(name, reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
        }
    }
    return row;
}

}  // namespace

double Row::number(std::string_view column, double fallback) const {
    const auto found = columns.find(column);
    if (found == columns.end()) return fallback;
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        // The text "12" reads as 12; one that is no number gives the fallback.
        return parse_number(*text).value_or(fallback);
    }
    const double stored = std::get<double>(found->second);
    return std::isfinite(stored) ? stored : fallback;
}

int Row::integer(std::string_view column, int fallback) const {
    return to_count(number(column, fallback));
}

std::string Row::text(std::string_view column) const {
    const auto found = columns.find(column);
    if (found == columns.end()) return {};
    if (const auto* stored = std::get_if<double>(&found->second)) return number_text(*stored);
    return std::get<std::string>(found->second);
}

Database::Database(std::filesystem::path file) : file_(std::move(file)), handle_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file_.c_str(), &opened);
    // Taken over before the result is checked, because a failed open usually leaves a handle too,
    // which holds the error message and must be closed.
    handle_.reset(opened);
    check(result);
    check(sqlite3_busy_timeout(opened, busy_timeout_ms));
    if (query("PRAGMA quick_check(1)").at(0).text("quick_check") != "ok") fail("the file is damaged");
    // `sqlite3_open` succeeds on a write-protected file by opening it for reading only, so this
    // has to be asked separately.
    if (sqlite3_db_readonly(opened, "main") != 0) fail("the file cannot be written");
}

std::vector<Row> Database::query(std::string_view sql, std::initializer_list<Param> params) {
    sqlite3_stmt* prepared = nullptr;
    // Compiles only the first statement of `sql`, so each call must carry just one.
    check(sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    const Statement statement(prepared, sqlite3_finalize);
    for (const Param& param : params) check(bind(prepared, param));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(read_row(prepared));
    if (result != SQLITE_DONE) check(result);
    return rows;
}

void Database::run(std::string_view sql, std::initializer_list<Param> params) {
    // SQLite does not let the synchronous mode change inside a transaction. Outside one, this
    // brings back full flushing after a transaction that went without.
    if (!in_transaction_) set_flush(engine::Flush::now);
    query(sql, params);
}

void Database::transaction(const std::function<void()>& writes, const std::function<void()>& undo,
                           engine::Flush flush) {
    // The inner call's `undo` and `flush` go unused. Its exception travels up to the outer
    // transaction, which then rolls everything back.
    if (in_transaction_) return writes();

    set_flush(flush);
    // `IMMEDIATE` takes the write lock at once, so a locked file fails here, before `writes` has
    // changed anything and with no need for `undo`.
    query("BEGIN IMMEDIATE");
    in_transaction_ = true;
    try {
        writes();
        // Inside the `try`, so that a failed commit is undone like a failed write.
        run("COMMIT");
    } catch (...) {
        in_transaction_ = false;
        after_commit_.clear();
        if (undo) undo();
        // After some errors SQLite has rolled back already.
        if (sqlite3_get_autocommit(handle_.get()) == 0) query("ROLLBACK");
        throw;
    }
    in_transaction_ = false;
    // The list is emptied before the actions run, so one that opens a transaction of its own
    // starts with a fresh list.
    for (const auto& action : std::exchange(after_commit_, {})) action();
}

void Database::after_commit(std::function<void()> action) {
    if (!in_transaction_) return action();
    after_commit_.push_back(std::move(action));
}

void Database::set_flush(engine::Flush flush) {
    if (flush == flush_) return;
    query(flush == engine::Flush::now ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    flush_ = flush;
}

void Database::fail(std::string_view reason) const {
    throw std::runtime_error(file_.string() + ": " + std::string(reason));
}

void Database::check(int result) const {
    if (result != SQLITE_OK) fail(sqlite3_errmsg(handle_.get()));
}

}  // namespace zephra
