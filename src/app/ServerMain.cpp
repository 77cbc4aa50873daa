#include <algorithm>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>
#include <boost/asio/ip/address.hpp>
#include <sys/resource.h>

#include "base/Product.h"
#include "protocol/RoomMessages.h"
#include "server/Log.h"
#include "server/Server.h"
#include "server/social/PasswordHashing.h"
#include "server/sockets/RelayTimes.h"

namespace {

constexpr const char* kGameTokenVariable = "TOVENMARK_GAME_TOKEN";
constexpr const char* kBlankGameToken = "A game token may not be empty";
constexpr const char* kDatabaseVariable = "TOVENMARK_DATABASE";
// SQLite takes an empty name for a database of its own that is deleted when it closes, and a name of blanks for a
// file that nobody would look for.
constexpr const char* kBlankDatabase =
    "The database may not be empty or blank: give an SQLite file or a postgresql:// URL";

/// A header's value arrives without the spaces and tabs around it, and so a token is taken without them too.
std::string TrimmedAsAHeader(std::string_view token) {
    constexpr std::string_view kBlanks = " \t";
    const size_t first = token.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    return std::string(token.substr(first, token.find_last_not_of(kBlanks) + 1 - first));
}

/// No request carries a token of blanks, since a header's value is trimmed.
bool IsBlank(std::string_view token) {
    return std::ranges::all_of(token, [](unsigned char c) { return std::isspace(c) != 0; });
}

/// The parser would let "--name=" pass unchecked, and take the word after it for the value: "--database= --listen=…"
/// would open a database named "--listen=…".
void RefuseEmptyValues(std::span<char*> arguments) {
    for (const std::string_view argument : arguments) {
        if (!argument.starts_with("--") || !argument.ends_with('=')) continue;
        const std::string name(argument.substr(0, argument.size() - 1));
        throw CLI::ValidationError(name,
                                   name == "--game-token" ? kBlankGameToken : "An option's value may not be empty");
    }
}

/// The parser would count an empty variable as none and open tovenmark.sqlite wherever the server was started: the
/// variable is read here, after it, and refused when blank.
void TakeTheDatabaseVariable(const CLI::App& app, server::ServerOptions& options) {
    const char* variable = std::getenv(kDatabaseVariable);
    if (variable == nullptr || app.count("--database") > 0) return;
    if (IsBlank(variable)) throw CLI::ValidationError(kDatabaseVariable, kBlankDatabase);
    options.database = variable;
}

/// A number of the option's kind, told in the fewest digits.
CLI::Validator MoreThanZero() {
    return {[](const std::string& text) -> std::string {
                double value = 0;
                if (CLI::detail::lexical_cast(text, value) && std::isfinite(value) && value > 0) return "";
                return fmt::format("{} must be a number more than 0", text);
            },
            "POSITIVE"};
}

template <class Number>
CLI::Validator Between(Number least, Number most) {
    return {[least, most](const std::string& text) -> std::string {
                Number value{};
                if (CLI::detail::lexical_cast(text, value) && value >= least && value <= most) return "";
                return fmt::format("{} must be a number from {} to {}", text, least, most);
            },
            fmt::format("in [{} - {}]", least, most)};
}

/// The listener takes an address as it stands, and a host name or an IPv6 address in brackets stopped the server with
/// "Invalid argument".
std::string NumericAddress(const std::string& address) {
    boost::system::error_code error;
    boost::asio::ip::make_address(address, error);
    // An empty one is refused with every other option's.
    if (!error || address.empty()) return "";
    return fmt::format(
        "{} is no numeric address: give one such as 127.0.0.1 or 0.0.0.0, or for IPv6 ::1 or :: "
        "(without brackets)",
        address);
}

/// An empty value would quietly stand for the option's default, or for no value at all.
void RefuseEmptyValuesOfEveryOption(CLI::App& app) {
    for (CLI::Option* option :
         app.get_options([](const CLI::Option* option) { return option->get_expected_min() > 0; })) {
        option->check(
            [](const std::string& value) { return value.empty() ? "An option's value may not be empty" : ""; });
    }
}

/// The parser would count an empty variable as none and leave the game's tokens, and a blank one would stand in the
/// way of --help and --version: the variable is read here, after it, and refused when blank.
void TakeTheTokenVariable(server::ServerOptions& options) {
    const char* variable = std::getenv(kGameTokenVariable);
    if (variable == nullptr) return;
    std::string token = TrimmedAsAHeader(variable);
    if (IsBlank(token)) throw CLI::ValidationError(kGameTokenVariable, kBlankGameToken);
    if (options.gameTokens.empty()) options.gameTokens.push_back(std::move(token));
}

void DescribeOptions(CLI::App& app, server::ServerOptions& options) {
    app.set_version_flag("--version", std::string(base::ProductVersion()));
    app.add_option("--database", options.database,
                   fmt::format("An SQLite file (tovenmark.sqlite) or a postgresql:// URL, or {}", kDatabaseVariable))
        ->check([](const std::string& database) { return IsBlank(database) ? kBlankDatabase : ""; });
    app.add_option("--configuration", options.configurationFile, "A configuration document in place of the game's")
        ->check(CLI::ExistingFile);
    // An empty token would match a request that names none, and so open every door that asks for one; a token of
    // blanks would match nothing, and so shut them all.
    app.add_option("--game-token", options.gameTokens,
                   fmt::format("A game token to accept in place of the game's; repeatable, or {}", kGameTokenVariable))
        ->transform(TrimmedAsAHeader)
        ->check([](const std::string& token) { return IsBlank(token) ? kBlankGameToken : ""; });
    app.add_option("--store-version", options.storeVersion, "Games that do not accept this version must update");

    app.option_defaults()->always_capture_default();
    app.add_option("--listen", options.address,
                   "The numeric address to listen on; 0.0.0.0 lets other machines in, and IPv6 is written as ::1")
        ->check(NumericAddress);
    app.add_option("--port", options.ports.game, "The backend, push tokens, rooms and friends; 0 takes a free port");
    app.add_option("--report-port", options.ports.reports, "Reports");
    app.add_option("--time-port", options.ports.time, "The clock and the connectivity probe");
    app.add_option("--report-rate", options.reportsPerSecond, "Reports a second that each address may send")
        ->check(MoreThanZero());
    app.add_option("--report-burst", options.reportBurst, "Reports that each address may send at once")
        ->check(Between(1.0, 1e9));
    app.add_option("--report-total-rate", options.allReportsPerSecond, "Reports a second that all addresses may send")
        ->check(MoreThanZero());
    // A fifth of it is kept for quiet addresses, and the rest must still let a busy one through.
    app.add_option("--report-total-burst", options.allReportsBurst, "Reports that all addresses may send at once")
        ->check(Between(5.0, 1e9));
    app.add_option_function<unsigned>(
           "--report-days", [&options](unsigned days) { options.reportsKeptFor = std::chrono::days(days); },
           "Days for which reports are kept; 0 for no bound")
        ->default_str(std::to_string(std::chrono::floor<std::chrono::days>(options.reportsKeptFor).count()));
    app.add_option_function<std::uint64_t>(
           "--report-megabytes",
           [&options](std::uint64_t megabytes) {
               options.reportBytesKept = static_cast<std::int64_t>(megabytes << 20);
           },
           "Megabytes of reports that are kept, past them the oldest of the addresses that hold the most are dropped; "
           "0 for no bound")
        ->default_str(std::to_string(options.reportBytesKept >> 20))
        ->check(Between(std::uint64_t{0}, std::uint64_t{1} << 30));
    app.add_option("--poll-seconds", options.pollSeconds, "How often games check their connection")
        ->check(MoreThanZero());
    app.add_option("--push-version", options.pushVersion, "Change it to have every push token registered again");
    app.add_option("--room-threads", options.roomThreads,
                   "Threads for the rooms' players; 0 for one a core, at most 8, and any other number as it stands");
    app.add_option(
        "--signin-threads", options.signInThreads,
        "Threads that hash the passwords of social sign-ins, each in a process of its own; 0 for a quarter of the "
        "cores, from 1 up to 4");
    app.add_option("--room-members", options.roomMembers,
                   "The most members that a room holds; a room asked for with no limit holds this many")
        ->check(Between(1, protocol::rooms::kMaxMemberNumber));
    app.add_option("--connections-per-address", options.connectionsPerAddress,
                   "Connections that one address may hold open on each port; 0 for no cap");
    RefuseEmptyValuesOfEveryOption(app);
}

/// The usual soft limit would turn players away at about a thousand.
void AllowManyConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// Must come before the first thread, which inherits the mask.
sigset_t BlockHandledSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Answers SIGUSR1: how long the rooms' messages waited in the server since the last report.
void ReportRelayTimes() {
    const server::RelayTimes::Report report = server::RelayTimes::Take();
    server::Log().info("Relayed {} messages since the last report, half within {:.2f} ms, 99% within {:.2f} ms",
                       report.messages, report.millisecondsP50, report.millisecondsP99);
}

void ServeUntilSignalled(const server::ServerOptions& options) {
    const sigset_t handledSignals = BlockHandledSignals();
    const server::Server server(options);
    const protocol::Ports ports = server.Ports();
    server::Log().info("Database: {}", server.DatabaseName());
    server::Log().info("Listening on {}, ports {} {} {}", options.address, ports.game, ports.reports, ports.time);
    for (int received = SIGUSR1; received == SIGUSR1;) {
        sigwait(&handledSignals, &received);
        if (received == SIGUSR1) ReportRelayTimes();
    }
}

int Serve(int argc, char** argv) {
    server::ServerOptions options;
    CLI::App app("The Tovenmark server: accounts, saved games, rooms and friends.");
    DescribeOptions(app, options);
    try {
        RefuseEmptyValues({argv, static_cast<size_t>(argc)});
        app.parse(argc, argv);
        TakeTheTokenVariable(options);
        TakeTheDatabaseVariable(app, options);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }

    AllowManyConnections();
    options.hashingProgram = "/proc/self/exe";
    ServeUntilSignalled(options);
    server::Log().info("Stopped");
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // Started by a server to hash its passwords, with its end of a socket and nothing else.
    if (argc == 2 && argv[1] == server::kHashPasswordsArgument) return server::ServeHashingRequests();
    try {
        return Serve(argc, argv);
    } catch (const std::exception& error) {
        server::Log().critical("{}", error.what());
    } catch (...) {
        server::Log().critical("Stopped by an unknown failure");
    }
    return EXIT_FAILURE;
}
