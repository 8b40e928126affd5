/*
 * A command-line program whose subcommands each drive the game through a Driver: checking assets,
 * running a script, touring the screens, letting a bot or a monkey play, and checking saved
 * progress. main binds the options to local variables, and the callback of the chosen subcommand
 * calls the matching function and stores its exit status. Those functions start the game, bring it
 * to the menu where they need that, and do their work. Problems go to stderr and results to
 * stdout, so that the JSON lines can be piped. Failures that are not handled here leave as
 * exceptions through RunProgram.
 */
#include <malloc.h>

#include "app/CommandLine.h"
#include "engine/host/Process.h"
#include "engine/storage/UserFile.h"
#include "playtest/AssetCheck.h"
#include "playtest/Driver.h"
#include "playtest/Records.h"
#include "playtest/Script.h"
#include "playtest/bot/Bot.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/screens/Tour.h"

namespace {

using Playtest::Driver;
using Playtest::DriverOptions;

/// A script is a few dozen steps, and the figures a few lines: the largest of either is under 1 KB.
constexpr std::uintmax_t ScriptLimit = std::uintmax_t{1} << 20;
constexpr std::uintmax_t FiguresLimit = std::uintmax_t{1} << 20;

// Filled by the options of both `run` and `repeat`. Run and Repeat take it by value, since they
// write the seed into their own copy.
struct RunOptions {
    MyScript::CharacterType Hero = MyScript::CharacterType::Lyra;
    MyScript::DifficultyType Difficulty = MyScript::DifficultyType::Normal;
    Playtest::BotOptions Bot;
    double MaxMinutes = 90.0;
    std::string Screenshot;
};

// Lets an option take the name of an enum's value. The callback keeps a reference to `choice`,
// which must outlive the parsing. Enum needs a None, which stands for an unknown name here, so
// typing "None" is refused as well.
template <class Enum>
void AddChoice(CLI::App& command, const std::string& name, Enum& choice, const std::string& help) {
    const auto choose = [&choice, name](const std::string& text) {
        choice = Engine::ParseEnum<Enum>(text).value_or(Enum::None);
        if (choice == Enum::None) throw CLI::ValidationError(name, fmt::format("there is no \"{}\"", text));
    };
    command.add_option_function<std::string>(name, choose, help);
}

Engine::Language ParseLanguage(const std::string& name) {
    if (const auto language = Engine::ParseEnum<Engine::Language>(name)) return *language;
    throw CLI::ValidationError("--language", fmt::format("\"{}\" is neither English nor Vietnamese", name));
}

Engine::LocalTime ParseTime(const std::string& text) {
    using namespace std::chrono;
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // tm counts years from 1900 and months from 0, so March 2026 arrives as 126 and 2.
    const year_month_day date = year{time.tm_year + 1900} / (time.tm_mon + 1) / time.tm_mday;
    // strptime gives null on a mismatch, and otherwise points at the first character it did not
    // read, so trailing text is refused too. It takes any day up to 31, which leaves 2026-02-30
    // for ok() to catch.
    if (!end || *end != '\0' || !date.ok()) {
        throw CLI::ValidationError("--now", fmt::format("\"{}\" is not a time such as 2026-03-15T10:00:00", text));
    }
    return local_days{date} + hours{time.tm_hour} + minutes{time.tm_min} + seconds{time.tm_sec};
}

// Every subcommand writes into the same `options`, which works because just one of them runs. The
// callbacks hold it by reference, so it must live until the parsing is done.
CLI::App& AddCommand(CLI::App& program, const char* name, const char* help, DriverOptions& options) {
    CLI::App& command = *program.add_subcommand(name, help);
    MyScript::AddCommonOptions(command, options.DataFolder, options.ServiceAddress, options.ScreenSize);
    command.add_option("--seed", options.Seed, "The same seed and input give the same run");
    command.add_option_function<std::string>(
        "--language", [&](const std::string& text) { options.Language = ParseLanguage(text); },
        "English or Vietnamese");
    command.add_option_function<std::string>(
        "--now", [&](const std::string& text) { options.Now = ParseTime(text); },
        "The local time at the start, as in 2026-03-15T10:00:00");
    return command;
}

// Prints either all the problems or the success line, never both, and gives the exit status to
// match.
int Report(const std::vector<std::string>& problems, std::string_view success) {
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    if (!problems.empty()) return EXIT_FAILURE;
    fmt::print("{}\n", success);
    return EXIT_SUCCESS;
}

int Check(const DriverOptions& options) {
    Driver driver(options);
    driver.RunToMenu();
    return Report(Playtest::FindAssetProblems(), "The assets are sound.");
}

int Screens(const DriverOptions& options, const std::string& folder) {
    Driver driver(options);
    Playtest::Album album(driver, folder);
    driver.RunToMenu();
    try {
        Playtest::TourMenu(driver, album);
        Playtest::TourModals(driver, album);
        Playtest::TourRuns(driver, album);
        Playtest::TourSprites(album);
    } catch (const Playtest::Failure&) {
        album.Add("stuck");
        Report(album.Problems(), "The tour got stuck.");
        throw;
    }
    return Report(album.Problems(), fmt::format("All {} screens read well.", album.Count()));
}

int Script(const DriverOptions& options, const std::string& file) {
    // Read before the driver exists, so that a wrong path fails at once instead of after the game
    // has started.
    const auto script = Engine::ReadFile(file, ScriptLimit);
    if (!script) throw Engine::FileError("read", file, ENOENT);

    Driver driver(options);
    Playtest::RunScript(driver, file, *script);
    return EXIT_SUCCESS;
}

int Run(const DriverOptions& options, RunOptions run) {
    // Taken before the driver is built, so the wall time includes loading the game and reaching
    // the menu.
    const auto start = std::chrono::steady_clock::now();
    Driver driver(options);
    driver.RunToMenu();
    driver.StartRun(run.Hero, run.Difficulty);

    // One seed serves both the game and the bot, which is what makes a run repeatable from
    // `--seed`.
    run.Bot.Seed = options.Seed;
    Playtest::Bot bot(driver, run.Bot);
    // The limit is in game seconds: 90 minutes become 5400.
    const Playtest::Outcome outcome = bot.Play(run.MaxMinutes * 60.0);
    const std::chrono::duration<double> wallTime = std::chrono::steady_clock::now() - start;

    const bool isStuck = outcome == Playtest::Outcome::Stuck;
    if (isStuck) fmt::print(stderr, "Stuck: {}\n", bot.Describe());
    if (!run.Screenshot.empty()) driver.Screenshot(run.Screenshot);
    fmt::print("{}\n", bot.Score().ToJson(outcome, wallTime.count()));
    // Only getting stuck is a failure. Dying or running out of time is a valid result, and shows
    // in the JSON.
    return isStuck ? EXIT_FAILURE : EXIT_SUCCESS;
}

// Counts the node itself and everything below it: a root with two leaves gives 3. Repeat prints
// this after each run, where a number that keeps growing points to nodes left behind.
int CountNodes(const Engine::Node& node) {
    int count = 1;
    for (const Engine::Node* child : node.Children()) count += CountNodes(*child);
    return count;
}

/// Resident memory, and memory in use on the heap, in MiB.
std::pair<double, double> Memory() {
    constexpr double MiB = 1024.0 * 1024.0;
    const struct mallinfo2 heap = mallinfo2();
    // glibc serves large blocks by mmap and counts them apart in hblkhd, so uordblks alone would
    // miss them.
    return {static_cast<double>(Engine::ResidentBytes()) / MiB, static_cast<double>(heap.uordblks + heap.hblkhd) / MiB};
}

/// From the end of a run back to the menu. A death that could still be revived offers its recap behind a button.
void LeaveByRecap(Driver& driver) {
    // Without that button the tap fails, and this is taken to mean that the recap is already open.
    // The next tap is outside the try, so a recap that is not there still ends the program's run.
    try {
        driver.Tap("ReviveRecapButton");
    } catch (const Playtest::Failure&) {
    }
    driver.Tap("CharacterSelectionButton");
    driver.Run(2.0f);
}

/// Plays one run after another in one process, each from the same seed, and tells what the game holds in the menu
/// after each. In one game, each run builds on the saves of those before; in fresh games, every run is the same.
int Repeat(const DriverOptions& options, RunOptions run, int runs, bool isFresh) {
    std::optional<Driver> driver;
    run.Bot.Seed = options.Seed;
    for (int number = 1; number <= runs; ++number) {
        // Restarted for each run. The time covers starting the game only where that happens: on
        // the first run, or on all with `isFresh`.
        const auto start = std::chrono::steady_clock::now();
        if (isFresh || !driver) {
            // The old game is torn down before the next is built, so two never exist side by side.
            driver.reset();
            driver.emplace(options).RunToMenu();
        }
        // In a game that is kept, the shared generator would otherwise carry on from where the
        // last run left it, and the runs would differ by more than their saves.
        Engine::Random::Shared() = Engine::Random(options.Seed);
        driver->StartRun(run.Hero, run.Difficulty);
        Playtest::Bot bot(*driver, run.Bot);
        const Playtest::Outcome outcome = bot.Play(run.MaxMinutes * 60.0);
        const std::chrono::duration<double> wallTime = std::chrono::steady_clock::now() - start;
        if (outcome == Playtest::Outcome::Stuck) fmt::print(stderr, "Stuck: {}\n", bot.Describe());
        // Playing means that the time ran out. In both cases the run has not ended, so there is no
        // recap to leave by, and the loop stops with the bare score as its last line. This is
        // stricter than Run, which accepts a timeout.
        if (outcome == Playtest::Outcome::Stuck || outcome == Playtest::Outcome::Playing) {
            fmt::print("{}\n", bot.Score().ToJson(outcome, wallTime.count()));
            return EXIT_FAILURE;
        }
        LeaveByRecap(*driver);

        const auto [resident, heap] = Memory();
        fmt::print(R"({{"run": {}, "nodes": {}, "resident_mib": {:.1f}, "heap_mib": {:.1f}, "score": {}}})"
                   "\n",
                   number, CountNodes(driver->Scene().Root()), resident, heap,
                   bot.Score().ToJson(outcome, wallTime.count()));
        // Output to a pipe or file is buffered in blocks. Flushing here keeps the lines of
        // finished runs even if a later one crashes.
        std::fflush(stdout);
    }
    return EXIT_SUCCESS;
}

void AddRunOptions(CLI::App& command, RunOptions& run) {
    AddChoice(command, "--hero", run.Hero, "Lyra unless given");
    AddChoice(command, "--difficulty", run.Difficulty, "Normal unless given; it is unlocked if need be");
    command.add_flag("--invulnerable", run.Bot.IsInvulnerable, "Nothing hurts the hero");
    // The leading "!" makes CLI11 store false when the flag is given, so Revives is turned off.
    command.add_flag("!--no-revive", run.Bot.Revives, "The first death ends the run");
    command.add_flag("--stand-still", run.Bot.StandsStill, "Walk into each fight, then neither move nor dash");
    command.add_option("--max-minutes", run.MaxMinutes, "Of game time; 90 unless given")->check(CLI::PositiveNumber);
    command.add_option("--screenshot", run.Screenshot, "Save the last frame as this PNG file");
}

int Monkey(const DriverOptions& options, double minutes, bool isTracing, const std::string& screenshot) {
    // Said first, since a crash leaves no time to say it.
    fmt::print(stderr, "The monkey's seed is {}.\n", options.Seed);
    Driver driver(options);
    driver.RunToMenu();

    try {
        // The driver is declared outside the try, so the game is still there for the screenshot in
        // the handler. Only a BrokenRule gets a picture; other exceptions pass straight through.
        Playtest::Monkey(driver, {.Seed = options.Seed, .IsTracing = isTracing}).Play(minutes * 60.0);
    } catch (const Playtest::BrokenRule&) {
        if (!screenshot.empty()) driver.Screenshot(screenshot);
        throw;
    }
    fmt::print("Nothing broke in {} minutes.\n", minutes);
    return EXIT_SUCCESS;
}

/// Starts the game on a folder that another copy may have left at any moment, and says whether any progress is lost.
/// The figures are compared with those in `figuresFile`, which then gets the new ones.
int Records(const DriverOptions& options, const std::filesystem::path& figuresFile) {
    // Listed before the driver starts, since the game may add, replace or remove files once it
    // runs.
    const std::vector<std::string> filesBefore = Playtest::FolderContents(options.DataFolder);
    std::optional<Playtest::LastingFigures> earlier;
    // Without a figures file, as on a first check, `earlier` stays empty and there is nothing to
    // compare with.
    if (const auto text = Engine::ReadFile(figuresFile, FiguresLimit)) earlier = Playtest::ParseFigures(*text);

    Driver driver(options);
    driver.RunToMenu();
    for (const std::string& name : filesBefore) {
        if (name.ends_with(".tmp")) fmt::print("A write was cut short: \"{}\".\n", name);
    }
    const std::vector<std::string> lost = Playtest::FindLostProgress(options.DataFolder, filesBefore, earlier);
    const Playtest::LastingFigures figures = Playtest::CurrentLastingFigures();
    // Replaced only when nothing is lost. After a failed check the old figures stay, so checking
    // again still compares with the last good state instead of accepting the loss.
    if (lost.empty()) Engine::ReplaceFile(figuresFile, Playtest::FiguresText(figures), Engine::Flush::Yes);
    return Report(lost, fmt::format("Every record reads back, and none of {} figures has fallen.", figures.size()));
}

} // namespace

// The callbacks capture these locals by reference, so they have to stay in scope until RunProgram
// returns. `file` serves both `script` and `monkey`, and `runOptions` both `run` and `repeat`;
// they cannot clash, as exactly one subcommand is required.
int main(int argc, char** argv) {
    CLI::App program("Plays Emberdelve without a display, in a fresh data folder unless given one.",
                     "emberdelve-playtest");
    program.require_subcommand(1);
    DriverOptions options;
    int status = EXIT_SUCCESS;

    AddCommand(program, "check", "Load and validate all assets", options).callback([&] { status = Check(options); });

    std::string file;
    CLI::App& script = AddCommand(program, "script", "Start the game and run a file of steps", options);
    script.add_option("FILE", file, "One step a line")->required();
    script.callback([&] { status = Script(options, file); });

    std::string folder;
    CLI::App& screens = AddCommand(program, "screens", "Visit every screen, and proofread it", options);
    screens.add_option("--out", folder, "Save a picture of each in this folder");
    screens.callback([&] { status = Screens(options, folder); });

    RunOptions runOptions;
    CLI::App& run = AddCommand(program, "run", "Let the bot play one run, and print how it went as JSON", options);
    AddRunOptions(run, runOptions);
    run.callback([&] { status = Run(options, runOptions); });

    int runs = 20;
    CLI::App& repeat = AddCommand(
        program, "repeat", "Let the bot play the same run many times in one game, and print what it holds", options);
    AddRunOptions(repeat, runOptions);
    bool isFresh = false;
    repeat.add_option("--runs", runs, "20 unless given")->check(CLI::PositiveNumber);
    repeat.add_flag("--fresh", isFresh, "Start a new game for each run");
    repeat.callback([&] { status = Repeat(options, runOptions, runs, isFresh); });

    double minutes = 5.0;
    bool isTracing = false;
    CLI::App& monkey = AddCommand(program, "monkey", "Mix the bot with random input until something breaks", options);
    monkey.add_option("--minutes", minutes, "Of game time; 5 unless given")->check(CLI::PositiveNumber);
    monkey.add_flag("--trace", isTracing, "Print each thing that it does");
    monkey.add_option("--screenshot", file, "Save the frame of a failure as this PNG file");
    monkey.callback([&] { status = Monkey(options, minutes, isTracing, file); });

    std::string figuresFile;
    CLI::App& records = AddCommand(program, "records", "Check that no progress in a data folder is lost", options);
    records.add_option("--figures", figuresFile, "The figures of the last check, replaced by these")->required();
    records.callback([&] {
        // The other commands can do with a fresh folder, but that would hold no progress to check.
        if (options.DataFolder.empty()) throw CLI::RequiredError("--data-dir");
        status = Records(options, figuresFile);
    });

    // The lambda reads `status` when it is called. Passing the value here would hand over
    // EXIT_SUCCESS, from before any callback has run.
    return MyScript::RunProgram(program, argc, argv, [&] { return status; });
}
