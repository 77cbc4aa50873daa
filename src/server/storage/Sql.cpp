#include "server/storage/Sql.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>
#include <sqlite3.h>
#include <unistd.h>

namespace server {
namespace {

std::string NumberPlaceholders(std::string_view statement) {
    std::string numbered;
    int count = 0;
    for (const char c : statement) numbered += c == '?' ? fmt::format(":p{}", ++count) : std::string(1, c);
    return numbered;
}

/// A statement together with the buffers that it is bound to.
struct Prepared {
    Prepared(soci::session& session, std::string_view text, size_t argumentCount, size_t columnCount)
        : arguments(argumentCount), columns(columnCount), indicators(columnCount), statement(session) {
        for (std::string& argument : arguments) statement.exchange(soci::use(argument));
        for (size_t i = 0; i < columnCount; ++i) statement.exchange(soci::into(columns[i], indicators[i]));
        statement.alloc();
        statement.prepare(NumberPlaceholders(text));
        statement.define_and_bind();
    }

    std::vector<std::string> arguments;
    std::vector<std::string> columns;
    std::vector<soci::indicator> indicators;
    soci::statement statement;
};

/// The library's messages about an address quote the part that they cannot read, which may be the password: each
/// password that the address spells out, as written, is blotted out of them.
std::string WithoutPasswords(std::string message, const std::string& url) {
    std::vector<std::string> passwords;
    const size_t authority = url.find("://") + 3;
    const size_t userEnd = url.find_first_of("@/", authority);
    if (userEnd != std::string::npos && url[userEnd] == '@') {
        const size_t colon = url.find(':', authority);
        if (colon < userEnd) passwords.push_back(url.substr(colon + 1, userEnd - colon - 1));
    }
    for (size_t at = url.find("password=", url.find('?')); at != std::string::npos; at = url.find("password=", at)) {
        at += std::string_view("password=").size();
        passwords.push_back(url.substr(at, url.find('&', at) - at));
    }
    for (const std::string& password : passwords) {
        if (password.empty()) continue;
        for (size_t at = message.find(password); at != std::string::npos; at = message.find(password, at)) {
            message.replace(at, password.size(), "…");
        }
    }
    return message;
}

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        const bool isPlain = std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

/// The same settings as `url`, in a URL that holds nothing but a query. The library reads what it is given as words of
/// the form `name=value`, split at blanks, and rebuilds them before it passes them on: a URL without a query came
/// through with an `=` on the end of the database's name, and a value with a blank or a quote cannot come through
/// that way at all. A query of percent-encoded values has neither.
std::string ConnectionUrl(const std::string& url) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(url.c_str(), &error);
    if (!options) {
        std::string reason = error ? error : "out of memory";
        PQfreemem(error);
        while (!reason.empty() && std::isspace(static_cast<unsigned char>(reason.back()))) reason.pop_back();
        throw std::runtime_error("The database URL cannot be read: " + WithoutPasswords(reason, url));
    }
    std::string query;
    for (const PQconninfoOption* option = options; option->keyword; ++option) {
        if (!option->val) continue;
        query += fmt::format("{}{}={}", query.empty() ? "?" : "&", option->keyword, PercentEncoded(option->val));
    }
    PQconninfoFree(options);
    return "postgresql://" + query;
}

void OpenPostgres(soci::session& session, const std::string& url) {
    session.open(*soci::factory_postgresql(), ConnectionUrl(url));
    session << "SET client_min_messages = warning";
    session << "SET client_encoding = 'UTF8'";
    session << "SET synchronous_commit = on";
}

sqlite_api::sqlite3* SqliteHandle(soci::session& session) {
    return static_cast<soci::sqlite3_session_backend*>(session.get_backend())->conn_;
}

/// PostgreSQL's, which SQLite has only from 3.43: the bytes of a text as it is stored, in UTF-8.
void OctetLength(sqlite_api::sqlite3_context* context, int, sqlite_api::sqlite3_value** arguments) {
    if (sqlite_api::sqlite3_value_type(arguments[0]) == SQLITE_NULL) return sqlite_api::sqlite3_result_null(context);
    sqlite_api::sqlite3_result_int64(context, sqlite_api::sqlite3_value_bytes(arguments[0]));
}

void OpenSqlite(soci::session& session, const std::string& file) {
    if (file.find('"') != std::string::npos) throw std::runtime_error("The database's path must not hold a quote");
    session.open(*soci::factory_sqlite3(), fmt::format("db=\"{}\" timeout=10", file));
    std::string mode;
    session << "PRAGMA journal_mode = WAL", soci::into(mode);
    // In WAL mode nothing less puts a commit on the disk before it returns.
    session << "PRAGMA synchronous = FULL";
    session << "PRAGMA foreign_keys = ON";
    const int failure = sqlite_api::sqlite3_create_function_v2(SqliteHandle(session), "octet_length", 1,
                                                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                                               nullptr, OctetLength, nullptr, nullptr, nullptr);
    if (failure != SQLITE_OK) throw std::runtime_error("SQLite could not take the function octet_length");
}

/// Far more than one device's progress, which is read through whole at start.
constexpr std::uintmax_t kMaxFileReadThrough = 64 << 20;

int SqliteCode(const soci::soci_error& error) {
    const auto* sqlite = dynamic_cast<const soci::sqlite3_soci_error*>(&error);
    return sqlite ? sqlite->result() & 0xff : SQLITE_OK;
}

/// A deadlock, or a serialization failure: PostgreSQL's advice for both is to try the whole transaction again.
bool IsConflict(const soci::soci_error& error) {
    const auto* postgres = dynamic_cast<const soci::postgresql_soci_error*>(&error);
    if (!postgres) return false;
    const std::string state = postgres->sqlstate();
    return state == "40P01" || state == "40001";
}

/// A link that leads to nothing, or to where nothing may be looked at. SQLite follows it and makes the file there, as
/// it makes a missing one, where it can. A loop is damage, and is told apart before.
bool IsDanglingLink(const std::string& file) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) return false;
    const auto target = std::filesystem::status(file, error).type();
    return target == std::filesystem::file_type::not_found ||
           (target == std::filesystem::file_type::none && error != std::errc::too_many_symbolic_link_levels);
}

/// SQLite's own words for a file that it cannot open or write name neither the file nor what stands in the way. The
/// folder matters as much as the file: the log is kept beside it, and a new file is made there.
std::string WhyNotOpened(const std::string& file, const std::string& message) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path path = fs::absolute(file, error).lexically_normal();
    const fs::path folder = path.parent_path();
    const fs::file_status folderStatus = fs::status(folder, error);
    if (error == std::errc::permission_denied ||
        (fs::is_directory(folderStatus) && access(folder.c_str(), X_OK) != 0)) {
        return fmt::format("The database {} cannot be opened: its folder {} may not be entered", path.string(),
                           folder.string());
    }
    if (!fs::exists(folderStatus)) {
        return fmt::format("The database {} cannot be made: there is no folder {}", path.string(), folder.string());
    }
    if (!fs::is_directory(folderStatus)) {
        return fmt::format("The database {} cannot be made: {} is no folder", path.string(), folder.string());
    }
    const bool exists = fs::exists(fs::symlink_status(path, error));
    if (access(folder.c_str(), W_OK) != 0) {
        return exists ? fmt::format(
                            "The database {} cannot be written: its folder {} may not be written, and the "
                            "database keeps its log (the -wal and -shm files) beside it",
                            path.string(), folder.string())
                      : fmt::format("The database {} cannot be made: its folder {} may not be written", path.string(),
                                    folder.string());
    }
    if (exists && access(path.c_str(), R_OK | W_OK) != 0) {
        return fmt::format("The database {} may not be read and written: {}", path.string(), std::strerror(errno));
    }
    return fmt::format("The database {} cannot be opened: {}", path.string(), message);
}

/// Schemes that an SQLite path would never begin with: the value is a database URL mistyped, such as
/// "postgresql:/db", which SQLite would take for a file "db" in a folder "postgresql:".
bool LooksLikeAUrl(std::string_view location) {
    const size_t colon = location.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(location.substr(0, colon));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme == "postgresql" || scheme == "postgres" || scheme == "sqlite" || scheme == "sqlite3" ||
           scheme == "file";
}

/// The files that SQLite keeps beside a database in WAL mode, which even reading it makes where they are missing.
std::vector<std::string> MissingLogFiles(const std::string& file) {
    std::vector<std::string> missing;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(file + suffix, error))) {
            missing.push_back(file + suffix);
        }
    }
    return missing;
}

/// Removes the log files that a look at a refused database made, so that it is left exactly as it came. A log that
/// holds anything is not ours.
void RemoveLogFilesMade(const std::vector<std::string>& made) {
    for (const std::string& file : made) {
        std::error_code error;
        if (file.ends_with("-wal") && std::filesystem::file_size(file, error) != 0 && !error) continue;
        std::filesystem::remove(file, error);
    }
}

std::string PostgresDescription(PGconn* connection) {
    const std::string host = PQhost(connection);
    const std::string user = PercentEncoded(PQuser(connection));
    const std::string password = *PQpass(connection) != '\0' ? ":…" : "";
    const std::string database = PercentEncoded(PQdb(connection));
    const std::string port = PQport(connection);
    // A socket's folder goes in the query, which is the only place a URL can hold a path.
    if (host.starts_with('/')) {
        return fmt::format("postgresql://{}{}@/{}?host={}&port={}", user, password, database, PercentEncoded(host),
                           port);
    }
    const std::string server = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return fmt::format("postgresql://{}{}@{}:{}/{}", user, password, server, port, database);
}

}  // namespace

struct Sql::Connection {
    bool isPostgres = false;
    /// Empty for PostgreSQL, whose URL may hold a password.
    std::string file;
    soci::session session;
    std::unordered_map<std::string_view, Prepared> statements;

    // SOCI's own message goes on to list the arguments, which are players' data.
    [[noreturn]] void Throw(const soci::soci_error& error) const {
        const int code = SqliteCode(error);
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
            throw DamagedDatabase(fmt::format("The database {} is damaged: {}", file, error.get_error_message()));
        }
        if (code == SQLITE_CANTOPEN || code == SQLITE_READONLY || code == SQLITE_PERM) {
            throw std::runtime_error(WhyNotOpened(file, error.get_error_message()));
        }
        if (code == SQLITE_ERROR) throw SchemaConflict("Database: " + error.get_error_message());
        if (IsConflict(error)) throw TransactionConflict("Database: " + error.get_error_message());
        throw std::runtime_error("Database: " + error.get_error_message());
    }
};

Sql::Sql(const std::string& location) : connection(std::make_unique<Connection>()) {
    // SQLite would open a database of its own that is deleted when it closes, or a file that nobody would look for.
    if (std::ranges::all_of(location, [](unsigned char c) { return std::isspace(c) != 0; })) {
        throw std::runtime_error("The database may not be empty or blank");
    }
    connection->isPostgres = IsPostgres(location);
    // SQLite would take it for the path of a file to make.
    if (!connection->isPostgres && (location.find("://") != std::string::npos || LooksLikeAUrl(location))) {
        throw std::runtime_error(
            "The database URL must begin with postgresql:// or postgres://; an SQLite file is named by its path alone");
    }
    if (!connection->isPostgres) connection->file = location;
    try {
        (connection->isPostgres ? OpenPostgres : OpenSqlite)(connection->session, location);
    } catch (const soci::soci_error& error) {
        if (SqliteCode(error) == SQLITE_CANTOPEN && IsDanglingLink(location)) {
            std::error_code unread;
            throw UnreachableDatabase(fmt::format("The database {} is a link to {}, where no file can be made",
                                                  location, std::filesystem::read_symlink(location, unread).string()));
        }
        connection->Throw(error);
    }
}

Sql::~Sql() = default;

void Sql::Begin() {
    // A deferred SQLite transaction fails instead of waiting when another process writes first.
    connection->isPostgres ? Execute("BEGIN") : Execute("BEGIN IMMEDIATE");
}

void Sql::Rollback() {
    Execute("ROLLBACK");
}

void Sql::CheckFile(const std::string& location) {
    std::error_code error;
    // The opening proper refuses a quote.
    if (IsPostgres(location) || location.find('"') != std::string::npos) return;
    const std::filesystem::file_status status = std::filesystem::status(location, error);
    // It reaches no file, and setting the link itself aside loses nothing.
    if (error == std::errc::too_many_symbolic_link_levels) {
        throw DamagedDatabase(fmt::format("The database {} is a link that leads round in a loop", location));
    }
    if (!std::filesystem::exists(status)) return;
    if (!std::filesystem::is_regular_file(status)) {
        throw DamagedDatabase(fmt::format("The database {} is no file", location));
    }
    // Read-only to everyone, root included, as on a read-only disk or with the immutable flag: every save would fail.
    if (access(location.c_str(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        throw DamagedDatabase(fmt::format("The database {} cannot be opened: {}", location, std::strerror(errno)));
    }
    const std::uintmax_t size = std::filesystem::file_size(location, error);
    if (size == 0) return;
    const std::vector<std::string> missingLogFiles = MissingLogFiles(location);
    try {
        CheckContents(location, size);
    } catch (...) {
        RemoveLogFilesMade(missingLogFiles);
        throw;
    }
}

void Sql::CheckContents(const std::string& location, std::uintmax_t size) {
    Connection connection{.file = location};
    std::string verdict = "ok";
    int tables = 0;
    int versionTables = 0;
    try {
        // Read-only, since closing the last writer would fold the log into a damaged file, or delete it.
        connection.session.open(*soci::factory_sqlite3(), fmt::format("db=\"{}\" timeout=10 readonly=true", location));
        // Reading every page of a server's large file would hold up its start for seconds. Reading the schema still
        // tells a file that is no database; a page damaged further in fails the request that reads it.
        if (size <= kMaxFileReadThrough) {
            // The first row says "ok", or else names the first fault.
            connection.session << "PRAGMA quick_check(1)", soci::into(verdict);
        }
        connection.session << "SELECT count(*), count(CASE WHEN name = 'schema_versions' THEN 1 END) FROM "
                              "sqlite_schema WHERE type = 'table'",
            soci::into(tables), soci::into(versionTables);
    } catch (const soci::soci_error& failure) {
        connection.Throw(failure);
    }
    if (verdict != "ok") throw DamagedDatabase(fmt::format("The database {} is damaged: {}", location, verdict));
    // Every server of ours has noted its tables' versions since its first.
    if (tables > 0 && versionTables == 0) {
        throw DamagedDatabase(fmt::format("The database {} holds tables of another kind", location));
    }
}

std::string Sql::Describe() const {
    if (connection->isPostgres) {
        return PostgresDescription(
            static_cast<soci::postgresql_session_backend*>(connection->session.get_backend())->conn_);
    }
    const char* path = sqlite_api::sqlite3_db_filename(SqliteHandle(connection->session), "main");
    return fmt::format("the SQLite file {}", path != nullptr && *path != '\0' ? path : connection->file);
}

bool Sql::IsPostgres(const std::string& location) {
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

bool Sql::IsPostgres() const {
    return connection->isPostgres;
}

void Sql::LeaveLogAsItIs() {
    if (connection->isPostgres) return;
    sqlite_api::sqlite3_db_config(SqliteHandle(connection->session), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Sql::LockSchema() {
    if (connection->isPostgres) Value<std::string>("SELECT pg_advisory_xact_lock(hashtext('tovenmark schema'))");
}

Sql::Result Sql::Run(Statement statement, std::vector<std::string> arguments, size_t columnCount) {
    // PostgreSQL would silently cut the text short.
    if (std::ranges::any_of(arguments, [](const auto& text) { return text.find('\0') != std::string::npos; })) {
        throw std::runtime_error("Database: a text holds a zero byte");
    }
    try {
        auto& session = connection->session;
        auto& statements = connection->statements;
        Prepared& prepared =
            statements.try_emplace(statement.text, session, statement.text, arguments.size(), columnCount)
                .first->second;
        std::ranges::move(arguments, prepared.arguments.begin());

        Result result;
        bool hasRow = prepared.statement.execute(true);
        if (columnCount == 0) return {.changedRows = prepared.statement.get_affected_rows()};
        for (; hasRow; hasRow = prepared.statement.fetch()) {
            for (size_t i = 0; i < columnCount; ++i) {
                result.cells.push_back(prepared.indicators[i] == soci::i_null ? "" : std::move(prepared.columns[i]));
            }
        }
        return result;
    } catch (const soci::soci_error& error) {
        connection->Throw(error);
    }
}

}  // namespace server
