#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace server {

/// The text of a statement. Only a constant converts to it, so outside input can never become SQL.
struct Statement {
    consteval Statement(const char* text) : text(text) {}

    std::string_view text;
};

/// An SQLite file that cannot be read as a database: damaged, something else altogether, or closed to this process.
/// The message names it.
class DamagedDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A link in place of an SQLite file that leads to no file, and to a place where none can be made, such as a folder
/// that is gone. The link is left as it is, for whoever set it up; the message names it.
class UnreachableDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A statement that SQLite refuses for what the tables are, such as making a table that is there already.
class SchemaConflict : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// PostgreSQL broke off the transaction for a deadlock or a serialization failure with another one. Nothing of it is
/// kept, and the same work may well succeed when it is tried again.
class TransactionConflict : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One connection to SQLite or PostgreSQL. Statements keep to what both understand, with TEXT and BIGINT columns
/// and a `?` for each argument; `octet_length` is given to SQLite, which lacks it. They are prepared once. Every
/// failure throws.
class Sql {
public:
    /// `location` is a file or a postgresql:// URL.
    explicit Sql(const std::string& location);
    ~Sql();

    /// Returns the number of rows changed.
    std::int64_t Execute(Statement statement, const auto&... arguments) {
        return Run(statement, {ToText(arguments)...}, 0).changedRows;
    }

    /// `Columns` are std::string or integers. NULL reads as empty or 0.
    template <class... Columns>
    std::vector<std::tuple<Columns...>> Rows(Statement statement, const auto&... arguments) {
        Result result = Run(statement, {ToText(arguments)...}, sizeof...(Columns));
        std::vector<std::tuple<Columns...>> rows;
        for (auto cell = result.cells.begin(); cell != result.cells.end();) {
            rows.push_back(std::tuple<Columns...>{FromText<Columns>(std::move(*cell++))...});
        }
        return rows;
    }

    /// The only column of the first row, if there is a row.
    template <class Column>
    std::optional<Column> Value(Statement statement, const auto&... arguments) {
        Result result = Run(statement, {ToText(arguments)...}, 1);
        if (result.cells.empty()) return std::nullopt;
        return FromText<Column>(std::move(result.cells.front()));
    }

    void Begin();
    /// Ends the transaction, keeping nothing of it.
    void Rollback();
    /// Reads an SQLite file through without changing it, nor the log beside it, and throws `DamagedDatabase` unless
    /// every page is sound (of a file larger than 64 MiB, only its schema) and its tables are a server's of ours. A
    /// link is judged by the file that it leads to, and one that leads round in a loop is damaged. Does nothing for a
    /// file that does not exist yet, or for PostgreSQL.
    static void CheckFile(const std::string& location);
    /// Keeps other servers on the same database from changing the schema until the transaction ends.
    void LockSchema();
    /// Closes an SQLite file without folding its log into it, so that both stay exactly as they were.
    void LeaveLogAsItIs();

    /// Names the database for the log: an SQLite file by its absolute path, and PostgreSQL by a URL of where the
    /// connection went and the database it reached, its password blanked.
    std::string Describe() const;

    static bool IsPostgres(const std::string& location);
    bool IsPostgres() const;

private:
    struct Result {
        std::vector<std::string> cells;
        std::int64_t changedRows = 0;
    };
    struct Connection;

    static std::string ToText(std::string_view text) { return std::string(text); }
    static std::string ToText(std::integral auto number) { return std::to_string(number); }

    template <class Column>
    static Column FromText(std::string text) {
        if constexpr (std::integral<Column>) {
            return static_cast<Column>(text.empty() ? 0 : std::stoll(text));
        } else {
            return text;
        }
    }

    Result Run(Statement statement, std::vector<std::string> arguments, size_t columnCount);
    static void CheckContents(const std::string& location, std::uintmax_t size);

    std::unique_ptr<Connection> connection;
};

}  // namespace server
