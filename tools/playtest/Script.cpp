/*
 * Runs a playtest script against a Driver, turning lines of text into gestures, waits and checks.
 * RunScript cuts the script into lines, and RunStep looks up the first word in a table and calls
 * the function found there. That function takes what it needs from the front of a shared Arguments
 * object, and whatever it leaves over is an error. Problems are thrown as exceptions, which
 * RunScript catches in order to add the place in the script, and the first one ends the run.
 */
#include "playtest/Script.h"

#include <charconv>

#include "engine/base/Strings.h"
#include "playtest/bot/Bot.h"

namespace Playtest {
namespace {

// The characters are taken as unsigned char because std::tolower is undefined for negative values
// other than EOF.
bool AreSameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// What is left of a script's line, taken from the front.
class Arguments {
public:
    // Keeps a view and no copy, so the script's text must outlive this object. The line must come
    // trimmed, as a blank in front would make the first word look missing.
    explicit Arguments(std::string_view line) : _rest(line) {}

    // Without a blank in the rest, the whole rest is the word. From "hold Play 1.5" it gives
    // "hold" and leaves "Play 1.5", trimmed so that the next call starts on a letter however many
    // blanks lie between.
    std::string_view Word() {
        const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
        if (word.empty()) throw Failure("an argument is missing");
        _rest = Engine::Trim(_rest.substr(word.size()));
        return word;
    }

    /// All the rest, without the quotes around it.
    std::string_view Text() {
        if (_rest.empty()) throw Failure("a text is missing");
        // Emptying the rest lets End pass afterwards. The size check keeps a lone quote from
        // counting as both the opening and the closing one.
        const std::string_view text = std::exchange(_rest, {});
        const bool isQuoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
        return isQuoted ? text.substr(1, text.size() - 2) : text;
    }

    float Number() {
        const std::string_view word = Word();
        float number = 0.0f;
        const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The number must fill the whole word, so "1.5s" is refused. std::from_chars also accepts
        // "inf" and "nan", which the last test keeps out.
        if (error == std::errc{} && stop == word.data() + word.size() && std::isfinite(number)) return number;
        throw Failure(fmt::format("\"{}\" is not a number", word));
    }

    float Seconds() {
        const float seconds = Number();
        if (seconds < 0.0f) throw Failure("a time cannot be negative");
        return seconds;
    }

    Engine::Key Key() {
        const std::string_view word = Word();
        for (const Engine::Key key : Engine::Members<Engine::Key>()) {
            if (AreSameLetters(word, Engine::NameOf(key))) return key;
        }
        throw Failure(fmt::format("\"{}\" is not a key that the game knows", word));
    }

    void End() const {
        if (!_rest.empty()) throw Failure(fmt::format("\"{}\" is one argument too many", _rest));
    }

private:
    std::string_view _rest;
};

void Hold(Driver& driver, Arguments& in) {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated, and the name must come off the line before the seconds.
    const std::string_view name = in.Word();
    driver.Hold(name, in.Seconds());
}

void Drag(Driver& driver, Arguments& in) {
    const std::string_view name = in.Word();
    // Inside braces the order is fixed from left to right, so the first number is X and the second
    // is Y.
    driver.Drag(name, {in.Number(), in.Number()});
}

void HoldKey(Driver& driver, Arguments& in) {
    const Engine::Key key = in.Key();
    driver.HoldKey(key, in.Seconds());
}

void Expect(Driver& driver, Arguments& in) {
    if (!driver.Sees(in.Text())) throw Failure("no visible text contains it");
}

void ExpectNo(Driver& driver, Arguments& in) {
    if (driver.Sees(in.Text())) throw Failure("a visible text contains it");
}

// A hero who dies, a cleared run and time running out all let the script go on. Each such step
// builds a new bot, so its count of time without progress does not carry over from the step
// before.
void LetBotPlay(Driver& driver, Arguments& in) {
    Bot bot(driver);
    if (bot.Play(in.Seconds()) == Outcome::Stuck) throw Failure(fmt::format("stuck: {}", bot.Describe()));
}

const Engine::FlatMap<std::string_view, void (*)(Driver&, Arguments&)> Steps{
    {"wait", [](Driver& driver, Arguments& in) { driver.Run(in.Seconds()); }},
    {"tap", [](Driver& driver, Arguments& in) { driver.Tap(in.Word()); }},
    {"hold", Hold},
    {"drag", Drag},
    {"key", HoldKey},
    {"type", [](Driver& driver, Arguments& in) { driver.Type(in.Text()); }},
    {"bot", LetBotPlay},
    {"expect", Expect},
    {"expect-no", ExpectNo},
    {"screenshot", [](Driver& driver, Arguments& in) { driver.Screenshot(in.Text()); }},
    {"widgets", [](Driver&, Arguments&) { fmt::print("{}", DescribeWidgets()); }},
    {"restart", [](Driver& driver, Arguments&) { driver.Restart(); }},
};

void RunStep(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    const auto* step = Steps.Find(arguments.Word());
    if (!step) throw Failure("there is no such step");
    (*step)(driver, arguments);
    // This has to wait until the step has run, since the step itself decides how many words it
    // takes.
    arguments.End();
}

} // namespace

void RunScript(Driver& driver, std::string_view name, std::string_view script) {
    int number = 0;
    for (const std::string_view written : Engine::Split(script, '\n')) {
        // Counted before blank lines and comments are skipped, so that the number matches the line
        // in the script. A failure in the third line is reported as 3 even if the first two are
        // comments.
        ++number;
        const std::string_view line = Engine::Trim(written);
        if (line.empty() || line.starts_with('#')) continue;
        // Catches more than Failure, so that an error from the game or the standard library also
        // names the line that led to it.
        try {
            RunStep(driver, line);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
        }
    }
}

} // namespace Playtest
