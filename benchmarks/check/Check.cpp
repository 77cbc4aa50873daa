// Runs each quick benchmark once and holds every figure that it prints to its floor in floors.txt, far enough from the
// figure that docs/performance.md gives that a busy machine never trips it, so that only a real fall fails.
// `./bench check [--floors FILE] [BENCHMARK...]`: with names, only those.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Far above the slowest of them, so that a benchmark that hangs cannot hold CI up.
constexpr auto kLongestRun = std::chrono::minutes(10);

struct Floor {
    std::string figure;
    /// ">=", "<=" or "=".
    std::string relation;
    double value = 0;
    int line = 0;

    // ReadFloors lets only the three relations through, so whatever is not an inequality here is
    // "=".
    bool Holds(double measured) const {
        if (relation == ">=") return measured >= value;
        if (relation == "<=") return measured <= value;
        // Exact equality works because both sides are parsed from decimal text: a printed "0" and
        // a floor of "0.0" give the same double.
        return measured == value;
    }
};

// One entry for each heading in the floors file. The same name may head several entries with
// different arguments, and each is then run on its own.
struct Benchmark {
    std::string name;
    // Handed to the program word by word, without a shell, so quotes have no meaning and an
    // argument cannot hold a space.
    std::vector<std::string> arguments;
    std::vector<Floor> floors;
};

/// A line that begins at its first column names a benchmark and its options; an indented one under it gives a floor,
/// "FIGURE >= VALUE", "FIGURE <= VALUE" or "FIGURE = VALUE". A "#" begins a comment.
std::vector<Benchmark> ReadFloors(const std::string& file) {
    const std::optional<std::string> text = base::ReadFile(file);
    if (!text) throw std::runtime_error("Cannot read " + file);
    std::vector<Benchmark> benchmarks;
    std::istringstream lines(*text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Has to be read from the raw line, because splitting it into words drops the leading
        // blanks.
        const bool isIndented = !line.empty() && (line.front() == ' ' || line.front() == '\t');
        // Without a "#", find gives npos and the whole line stays.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> parts{std::istream_iterator<std::string>(words), {}};
        // Blank lines and lines with only a comment end here, so an indented comment above the
        // first benchmark is no error.
        if (parts.empty()) continue;
        // Returns the error instead of throwing it, so that the `throw` stands in plain sight
        // where it is used.
        const auto fail = [&](std::string_view why) {
            return std::runtime_error(fmt::format("{}:{}: {}", file, number, why));
        };
        if (!isIndented) {
            benchmarks.push_back({parts.front(), {parts.begin() + 1, parts.end()}, {}});
            continue;
        }
        if (benchmarks.empty()) throw fail("a floor before any benchmark");
        if (parts.size() != 3 || (parts[1] != ">=" && parts[1] != "<=" && parts[1] != "="))
            throw fail("a floor is FIGURE >= VALUE, FIGURE <= VALUE or FIGURE = VALUE");
        // std::stod stops at the first character that does not fit: "10ms" gives 10 with `used` at
        // 2 of 4 characters, and is refused.
        size_t used = 0;
        const double value = std::stod(parts[2], &used);
        if (used != parts[2].size()) throw fail("not a number: " + parts[2]);
        benchmarks.back().floors.push_back({parts[0], parts[1], value, number});
    }
    return benchmarks;
}

// `figures` holds whatever was printed, even if the run went wrong later. An empty `failure` means
// that the benchmark exited with 0 in time.
struct Run {
    std::map<std::string, double> figures;
    std::string failure;
};

/// Runs the benchmark built beside this program, passing its errors through, and reads its "figure value" lines.
Run RunBenchmark(const Benchmark& benchmark) {
    // The link leads to this running program, so neither the current folder nor PATH decides which
    // benchmark is started.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("bench-" + benchmark.name);
    std::vector<std::string> command{program.string()};
    command.insert(command.end(), benchmark.arguments.begin(), benchmark.arguments.end());
    std::vector<char*> arguments;
    // These pointers lead into the strings of `command`, which must therefore stay unchanged until
    // execv; the null pointer ends the list.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("Cannot make a pipe");
    // The child writes its errors straight to the shared stderr, so what this process has printed
    // must go out first to keep the order.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot start " + command.front());
    if (child == 0) {
        // Only stdout goes into the pipe. With both original ends closed, the benchmark's stdout
        // is its one hold on the pipe, which can then end when the benchmark does.
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execv(arguments[0], arguments.data());
        // Reached only if execv fails. _exit skips the exit handlers and stream buffers copied
        // from the parent, and the code shows up below as "exited with 127".
        _exit(127);
    }
    // While the parent kept its own copy of the writing end, read would not report the end of the
    // output, and each run would last until the deadline.
    close(output[1]);

    std::string text;
    // One deadline for the whole run: the time left is worked out anew on each pass, so steady
    // output does not extend it.
    const Clock::time_point deadline = Clock::now() + kLongestRun;
    bool isLate = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{.fd = output[0], .events = POLLIN, .revents = 0};
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) == 0) {
            isLate = true;
            // SIGKILL cannot be caught or ignored, so the waitpid below does not wait on a
            // benchmark that hangs.
            kill(child, SIGKILL);
            break;
        }
        char bytes[4096];
        const ssize_t size = read(output[0], bytes, sizeof bytes);
        if (size <= 0) break;
        text.append(bytes, static_cast<size_t>(size));
    }
    close(output[0]);
    int status = 0;
    // Comes after the reading, since a child blocked on a full pipe would not exit while the
    // parent waited for it here.
    waitpid(child, &status, 0);

    Run run;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string figure;
        double value = 0;
        // Keeps lines that start with a word and a number, such as "saves_per_s 1234", and passes
        // over other text. If a figure is printed twice, the later value stays.
        if (words >> figure >> value) run.figures[figure] = value;
    }
    // Asked first, since a benchmark killed for lateness would otherwise be reported as ended by a
    // signal.
    if (isLate) {
        run.failure = fmt::format("did not finish within {} minutes", kLongestRun.count());
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.failure = WIFEXITED(status) ? fmt::format("exited with {}", WEXITSTATUS(status))
                                        : fmt::format("was ended by signal {}", WTERMSIG(status));
    }
    return run;
}

}  // namespace

int main(int argc, char** argv) try {
    std::string floorsFile = TOVENMARK_SOURCE_DIR "/benchmarks/check/floors.txt";
    std::vector<std::string> chosen;
    CLI::App options("Each quick benchmark once, every figure held to its floor");
    options.add_option("--floors", floorsFile, "The floors to hold");
    options.add_option("benchmarks", chosen, "Only these");
    CLI11_PARSE(options, argc, argv);

    std::vector<Benchmark> benchmarks = ReadFloors(floorsFile);
    // Checked before anything runs: a mistyped name would otherwise leave no benchmarks, and a run
    // without benchmarks passes.
    for (const std::string& name : chosen) {
        if (std::ranges::none_of(benchmarks, [&](const Benchmark& benchmark) { return benchmark.name == name; }))
            throw std::runtime_error(fmt::format("{} has no floors in {}", name, floorsFile));
    }
    if (!chosen.empty()) {
        // Filtering keeps the order of the file, runs a name given twice only once, and keeps
        // every entry that shares a chosen name.
        std::erase_if(benchmarks, [&](const Benchmark& benchmark) {
            return std::ranges::find(chosen, benchmark.name) == chosen.end();
        });
    }

    std::vector<std::string> failures;
    int held = 0;
    fmt::print("    {:<32} {:>10} {:<11} {}\n", "figure", "measured", "floor", "result");
    for (const Benchmark& benchmark : benchmarks) {
        const std::string title = fmt::format("{}{}{}", benchmark.name, benchmark.arguments.empty() ? "" : " ",
                                              fmt::join(benchmark.arguments, " "));
        fmt::print("{}\n", title);
        // Shows the title before a run that may take minutes.
        std::fflush(stdout);
        const Clock::time_point start = Clock::now();
        const Run run = RunBenchmark(benchmark);
        for (const Floor& floor : benchmark.floors) {
            const auto found = run.figures.find(floor.figure);
            // A figure that was not printed fails its floor, so a renamed or dropped figure cannot
            // go unnoticed.
            const bool isHeld = found != run.figures.end() && floor.Holds(found->second);
            const std::string measured = found == run.figures.end() ? "missing" : fmt::format("{:g}", found->second);
            fmt::print("    {:<32} {:>10} {:2} {:<8g} {}\n", floor.figure, measured, floor.relation, floor.value,
                       isHeld ? "pass" : "FAIL");
            if (isHeld) {
                ++held;
            } else {
                failures.push_back(fmt::format("{} {}: {} where the floor is {} {:g}", benchmark.name, floor.figure,
                                               measured, floor.relation, floor.value));
            }
        }
        // Added besides the floors: a benchmark that prints good figures and then crashes still
        // fails, and the failed count can exceed the number of floors.
        if (!run.failure.empty()) failures.push_back(fmt::format("{} {}", benchmark.name, run.failure));
        fmt::print("    ({:.0f} s)\n", std::chrono::duration<double>(Clock::now() - start).count());
        std::fflush(stdout);
    }
    for (const std::string& failure : failures) fmt::print("Failed: {}\n", failure);
    fmt::print("figures: {} passed, {} failed\n", held, failures.size());
    return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
