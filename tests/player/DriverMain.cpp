// Plays the real game by commands: one on each line of the input, answered by a line "ok ..." or "error ...".

#include <future>
#include <iostream>
#include <map>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Application.h"
#include "base/Strings.h"
#include "player/MatchPlay.h"
#include "player/MatchStatus.h"
#include "player/MenuPlay.h"
#include "player/OnlinePlay.h"
#include "player/Player.h"

namespace {

using support::Player;
using Command = std::function<std::string(Player&, const std::string& argument)>;

// Turns an action without a result into a command. The empty string it returns makes Answer say a
// plain "ok". An action that can be called with the player alone is called that way and the
// argument is dropped; any other gets the argument as well. std::invoke lets member functions of
// Player and free functions go through the same door.
template <class Act>
Command Silent(Act act) {
    return [act](Player& player, const std::string& argument) {
        if constexpr (std::is_invocable_v<Act, Player&>) {
            std::invoke(act, player);
        } else {
            std::invoke(act, player, argument);
        }
        return std::string();
    };
}

// Reads the first words as numbers and ignores what follows them. Too few words, or one that is no
// number, throw, which Answer turns into an error line: "5" for a point gives "expected 2
// number(s)".
template <size_t count>
std::array<float, count> Numbers(const std::string& argument) {
    std::array<float, count> numbers{};
    std::istringstream words(argument);
    for (float& number : numbers) {
        if (!(words >> number)) throw std::runtime_error(fmt::format("expected {} number(s)", count));
    }
    return numbers;
}

engine::Vec2 Point(const std::string& argument) {
    const auto [x, y] = Numbers<2>(argument);
    return {x, y};
}

void Drag(Player& player, const std::string& argument) {
    const auto [x1, y1, x2, y2] = Numbers<4>(argument);
    player.Drag({x1, y1}, {x2, y2});
}

/// "NAME" or "NAME SECONDS".
Command Patient(void (Player::*wait)(std::string_view, double)) {
    return Silent([wait](Player& player, const std::string& argument) {
        // The blank separates name and seconds, so a name given here can't contain one. Without
        // seconds, 30 are passed on.
        const auto words = base::Split(argument, ' ');
        (player.*wait)(words[0], words.size() > 1 ? Numbers<1>(words[1])[0] : 30);
    });
}

Command SetActive(bool active) {
    return Silent([active](Player& player, const std::string& name) {
        // Starts one level above the scene root, so objects beside the scene can be found too.
        player.App().world.SceneRoot().Parent()->Find(name).SetActive(active);
    });
}

Command Question(bool (Player::*holds)(std::string_view) const) {
    // Takes the whole argument as the subject, blanks included, so "reads" can ask for a text of
    // several words. The caller sees "ok yes" or "ok no"; a no is not an error.
    return [holds](Player& player, const std::string& subject) { return (player.*holds)(subject) ? "yes" : "no"; };
}

/// Does nothing unless this device's player can aim, and tells which it was.
Command Shoot(support::PlannedShot (*plan)()) {
    return [plan](Player& player, const std::string&) {
        // Asked before the plan is made, because planning looks at the match and the seat on turn,
        // which need not exist. A refusal is still a successful answer, "ok no".
        if (!support::CanAim()) return "no";
        support::PlayShot(player, plan());
        return "yes";
    };
}

// The first word of a line picks the entry and the rest of the line is its argument. Entries
// wrapped in Silent, Patient or SetActive answer only "ok" or an error; the others add their
// result.
const std::map<std::string, Command> kCommands{
    {"tap", Silent(&Player::Tap)},
    {"await-tap", Patient(&Player::TapWhenReady)},
    {"drag", Silent(Drag)},
    {"press", Silent([](Player& player, const std::string& point) { player.Press(Point(point)); })},
    {"move", Silent([](Player& player, const std::string& point) { player.MoveTo(Point(point)); })},
    {"release", Silent(&Player::Release)},
    {"type", Silent(&Player::Type)},
    {"back", Silent(&Player::Back)},
    {"wait", Silent([](Player& player, const std::string& seconds) { player.Wait(Numbers<1>(seconds)[0]); })},
    {"until", Patient(&Player::Until)},
    {"gone", Patient(&Player::UntilGone)},
    {"text", [](Player& player, const std::string& name) { return player.TextOf(name); }},
    {"visible", [](Player& player, const std::string&) { return fmt::to_string(fmt::join(player.Visible(), " ")); }},
    {"sees", Question(&Player::Sees)},
    {"can-tap", Question(&Player::CanTap)},
    {"reads", Question(&Player::Reads)},
    {"status", [](Player&, const std::string&) { return base::ToJson(support::MatchStatus::Current()); }},
    {"regular", Silent(support::BecomeRegular)},
    {"social", Silent(support::EnterWithSocialAccount)},
    {"search", Silent(support::Search)},
    {"spend", Silent([](Player&, const std::string& coins) { support::Spend(coins); })},
    {"shoot", Shoot(support::PlanDecentShot)},
    {"nudge", Shoot(support::PlanNudge)},
    {"pull", Silent([](Player& player) { support::PullBack(player, support::PlanDecentShot()); })},
    {"forge", Silent([](Player&, const std::string& call) { support::ForgeCall(call); })},
    {"sink", Silent([](Player&, const std::string& pieces) { support::SinkWithNextShot(pieces); })},
    {"picture", Silent(&Player::Picture)},
    {"show", SetActive(true)},
    {"hide", SetActive(false)},
    {"pause", Silent(&Player::Pause)},
    {"resume", Silent(&Player::Resume)},
    // Back to the home screen, past the offer that the new run opens.
    {"restart", Silent([](Player& player) {
         player.Restart();
         support::AwaitHome(player);
     })},
    {"quit", Silent([](Player&) {})},
};

// Runs one command and folds its outcome into one string. Exceptions thrown by the command, such
// as a wait that runs out, become an error answer, so a failed command does not end the session.
std::string Answer(Player& player, const std::string& line) {
    // Without a blank the position is npos, and substr then takes the whole line as the name:
    // "back" has an empty argument, while "tap go" splits into "tap" and "go".
    const size_t blank = line.find(' ');
    const auto command = kCommands.find(line.substr(0, blank));
    if (command == kCommands.end()) return "error unknown command";
    try {
        const std::string result = command->second(player, blank == line.npos ? "" : line.substr(blank + 1));
        // Comes before the faults are taken, so that one which shows up here is charged to this
        // command and not to the next.
        player.Wait(0);
        const auto faults = player.faults.Take();
        // A fault outweighs the result, even when the command itself went through. Take hands over
        // the whole list, but only its first entry is told.
        if (!faults.empty()) return "error fault: " + faults.front();
        return result.empty() ? "ok" : "ok " + result;
    } catch (const std::exception& error) {
        return fmt::format("error {}", error.what());
    }
}

/// The game's peers must not take it for dead while it waits.
bool AwaitCommand(Player& player, std::string& line) {
    // Reading blocks, so it runs on a thread of its own while this one keeps the game idling in
    // steps of 50 milliseconds. The thread writes into the caller's line, which must not be
    // touched until the future is ready. Should Idle throw, the future's destructor still waits
    // for that read to finish.
    auto reading = std::async(std::launch::async, [&] { return static_cast<bool>(std::getline(std::cin, line)); });
    while (reading.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) player.Idle();
    // False at the end of the input, which ends the session just as "quit" does.
    return reading.get();
}

}  // namespace

int main(int argc, char** argv) try {
    support::PlayerOptions options;
    CLI::App commandLine("Plays Tovenmark off the screen, on the test clock, by commands from the standard input");
    app::AddOptions(commandLine, options.game);
    commandLine.add_option("--seed", options.seed, "Seeds the game's random generator");
    commandLine.add_option("--language", options.language, "English, Hindi or Arabic")
        ->check(CLI::IsMember({"English", "Hindi", "Arabic"}));
    commandLine.add_option("--speed", options.speed, "The most game seconds per real second");
    CLI11_PARSE(commandLine, argc, argv);

    Player player(options);
    // The line is compared before the next one is read, so "quit" is first run and answered, and
    // only then ends the loop.
    for (std::string line; line != "quit" && AwaitCommand(player, line);) {
        // An answer has to stay on one line, so line breaks within a text are written as a
        // backslash and an n. endl flushes, without which a program waiting at the other end of a
        // pipe might not see the answer.
        std::cout << base::ReplaceAll(Answer(player, line), "\n", "\\n") << std::endl;
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
