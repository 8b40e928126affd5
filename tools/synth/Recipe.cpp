/*
 * Turns the text of a recipe into a Recipe, one line at a time. ReadFile splits a line, puts the
 * words of phrases in place and hands it to ReadLine, which picks a branch by the first word.
 * State carries over between lines: layers go to the instrument named last, and notes go into the
 * section begun last, so the order of the text matters. Included files are read by the same Reader
 * and share that state. Options are tables from a name to the field it fills, built anew for each
 * line that uses them.
 */
#include "synth/Recipe.h"

#include <cerrno>
#include <sstream>
#include <variant>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Synth {
namespace {

/// A recipe or a set of instruments is a page or two: the largest is 4 KB.
constexpr std::size_t RecipeLimit = std::size_t{1} << 20;

/// The synthesiser is built apart from the engine, so it checks its files itself. A file is opened without waiting,
/// so a named pipe in its place is refused rather than waited for, and read only if it is regular and within the limit.
std::string ReadText(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) throw RecipeError(fmt::format("{}: the file cannot be read", file.string()));
    struct stat status {};
    const bool isRegular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    // False for an irregular file as well, so the check for a regular file must throw first below
    // to give the right message.
    const bool isWithin = isRegular && static_cast<std::size_t>(status.st_size) <= RecipeLimit;

    std::string text(isWithin ? static_cast<std::size_t>(status.st_size) : 0, '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t size = read(descriptor, text.data() + done, text.size() - done);
        if (size < 0 && errno == EINTR) continue;
        // The file became shorter after its size was taken, or the read failed. Either way `done`
        // stays short of the size, which is reported below.
        if (size <= 0) break;
        done += static_cast<std::size_t>(size);
    }
    // Closed ahead of the throws below, so that none of them leaks the descriptor.
    close(descriptor);

    if (!isRegular) throw RecipeError(fmt::format("{}: it is not a regular file", file.string()));
    if (!isWithin) throw RecipeError(fmt::format("{}: it holds more than {} bytes", file.string(), RecipeLimit));
    if (done < text.size()) throw RecipeError(fmt::format("{}: the file cannot be read", file.string()));
    return text;
}

// A number's field and the range it must keep, both ends included. The field is a reference, so
// options must not outlive the recipe, player or layer they were made from.
struct Number {
    float& Field;
    float Least;
    float Most;
};

/// Where each "name=value" of a line goes. An `int` is written as a note.
using Options = std::map<std::string_view, std::variant<Number, Glide*, int*>>;

void Assign(const Number& number, const std::string& text) {
    number.Field = ParseNumber(text);
    if (number.Field < number.Least || number.Field > number.Most)
        throw RecipeError(fmt::format("{} is not between {} and {}", text, number.Least, number.Most));
}

// "2000>300/0.5" goes from 2000 to 300 in 0.5 seconds. A lone "440" sets both ends to 440 and
// leaves Seconds as it was.
void Assign(Glide* glide, const std::string& text) {
    const std::size_t arrow = text.find('>');
    const std::size_t slash = text.find('/');
    glide->From = glide->To = ParseNumber(text.substr(0, arrow));
    if (arrow != text.npos) {
        if (slash == text.npos) throw RecipeError(fmt::format("'{}' is not FROM>TO/SECONDS", text));
        glide->To = ParseNumber(text.substr(arrow + 1, slash - arrow - 1));
        glide->Seconds = ParseNumber(text.substr(slash + 1));
    }
    // Seconds is checked even if the text gave none, so the value already there must be above 0
    // for a lone number to pass.
    if (std::min({glide->From, glide->To, glide->Seconds}) <= 0.0f)
        throw RecipeError(fmt::format("'{}' must stay above 0", text));
}

void Assign(int* key, const std::string& text) {
    *key = ParseKey(text);
}

void Apply(std::span<const std::string> words, const Options& options) {
    for (const std::string& word : words) {
        // The size is tested before pair[0] is read, and an option that is found proves that
        // pair[1] exists. If an option is given twice, the later one wins.
        const Words pair = Split(word, '=');
        const auto option = pair.size() == 2 ? options.find(pair[0]) : options.end();
        if (option == options.end()) throw RecipeError(fmt::format("'{}' is not an option here", word));
        std::visit([&](const auto& target) { Assign(target, pair[1]); }, option->second);
    }
}

Options OptionsOf(Recipe& recipe) {
    return {
        {"bar", Number{recipe.BarSeconds, 0.01f, 10}},
        {"loudness", Number{recipe.Loudness, -60, 0}},
        {"reverb", Number{recipe.ReverbSeconds, 0.1f, 6}},
        {"echo", Number{recipe.EchoSeconds, 0.01f, 1}},
    };
}

Options OptionsOf(Player& player) {
    return {
        {"level", Number{player.Level, -60, 20}},
        {"pan", Number{player.Pan, -1, 1}},
        {"reverb", Number{player.Reverb, 0, 2}},
        {"echo", Number{player.Echo, 0, 2}},
        {"low", &player.LowestKey},
    };
}

Options OptionsOf(Layer& layer) {
    return {
        {"gain", Number{layer.Gain, 0, 20}},
        {"pan", Number{layer.Pan, -1, 1}},
        {"at", Number{layer.Delay, 0, 5}},
        {"hz", &layer.Hertz},
        {"ratio", &layer.Ratio},
        {"cents", Number{layer.Cents, -100, 100}},
        {"fm", &layer.Fm},
        {"fmratio", Number{layer.FmRatio, 0, 20}},
        {"vibrato", Number{layer.Vibrato, 0, 2400}},
        {"tremolo", Number{layer.Tremolo, 0, 1}},
        {"rate", Number{layer.Rate, 0, 200}},
        {"drive", Number{layer.Drive, 0, 50}},
        {"lowpass", &layer.Lowpass},
        {"bandpass", &layer.Bandpass},
        {"highpass", &layer.Highpass},
        {"q", Number{layer.Resonance, 0.1f, 50}},
        {"attack", Number{layer.Attack, 0.001f, 5}},
        {"decay", Number{layer.Decay, 0.001f, 10}},
        {"sustain", Number{layer.Sustain, 0, 1}},
        {"release", Number{layer.Release, 0, 5}},
    };
}

const std::map<std::string_view, Wave> Waves{
    {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
    {"square", Wave::Square}, {"noise", Wave::Noise},       {"string", Wave::String},
};

class Reader {
public:
    void ReadFile(const std::filesystem::path& file) {
        std::istringstream stream(ReadText(file));
        std::string line;
        for (int number = 1; std::getline(stream, line); ++number) {
            try {
                const Words words = Split(line, ' ');
                // Blank lines and remarks still raise the number, so errors name the line as an
                // editor counts it.
                if (words.empty() || words.front().starts_with('#')) continue;
                ReadLine(words.front(), Expand(std::span(words).subspan(1)), file.parent_path());
            } catch (const RecipeError& error) {
                // An error in an included file passes through here once for each file around it,
                // so the message lists the outermost file first, then the line of the include,
                // then the line at fault.
                throw RecipeError(fmt::format("{}:{}: {}", file.string(), number, error.what()));
            }
        }
    }

    /// A recipe without a score strikes each of its instruments once.
    Recipe Finish() {
        if (_recipe.Bars == 0) {
            _recipe.Bars = 1;
            for (auto& [name, player] : _recipe.Players) player.Notes.emplace_back();
        }
        return _recipe;
    }

private:
    void ReadLine(const std::string& verb, const Words& words, const std::filesystem::path& folder) {
        if (verb == "effect" || verb == "music") {
            _recipe.IsLoop = verb == "music";
            Apply(words, OptionsOf(_recipe));
        } else if (verb == "include") {
            // A relative name is looked up from the folder of the file that includes it, not from
            // the working directory.
            ReadFile(folder / NameIn(words));
        } else if (verb == "instrument") {
            // A name used again returns to the same player: its options are changed and further
            // layers are added to those it has.
            _player = &_recipe.Players[NameIn(words)];
            Apply(std::span(words).subspan(1), OptionsOf(*_player));
        } else if (Waves.contains(verb)) {
            AddLayer(Waves.at(verb), words);
        } else if (verb == "phrase") {
            // "phrase riff a b" is kept under "$riff". Further lines with the same name add to its
            // end, so a long phrase can be spread over several. NameIn throws if there are no
            // words, which keeps begin() + 1 valid.
            Words& phrase = _phrases["$" + NameIn(words)];
            phrase.insert(phrase.end(), words.begin() + 1, words.end());
        } else if (verb == "section") {
            BeginSection(words);
        } else {
            // Any other word is an instrument's name. The words tested above come first, so they
            // cannot begin a line of notes.
            AddLine(verb, words);
        }
    }

    static const std::string& NameIn(const Words& words) {
        if (words.empty()) throw RecipeError("a name is missing");
        return words.front();
    }

    // One pass is enough for phrases within phrases, since a phrase's own words were expanded
    // before it was stored. An unknown "$name" is passed on as it stands.
    Words Expand(std::span<const std::string> words) const {
        Words expanded;
        for (const std::string& word : words) {
            if (const auto phrase = _phrases.find(word); phrase != _phrases.end()) {
                expanded.insert(expanded.end(), phrase->second.begin(), phrase->second.end());
            } else {
                expanded.push_back(word);
            }
        }
        return expanded;
    }

    void AddLayer(Wave shape, const Words& words) {
        if (!_player) throw RecipeError("a layer needs an instrument above it");
        // The options point into the new layer and are gone before another layer can make the
        // vector move it.
        Apply(words, OptionsOf(_player->Instrument.emplace_back(Layer{.Shape = shape})));
    }

    // Each word is the harmony of one bar. Bars already counts the whole section when its lines
    // are read, which AddLine relies on.
    void BeginSection(const Words& chords) {
        _section.clear();
        for (const std::string& bar : chords) _section.push_back(ParseHarmony(bar));
        _recipe.Bars += _section.size();
    }

    void AddLine(const std::string& name, const Words& line) {
        if (!_recipe.Players.contains(name)) throw RecipeError(fmt::format("there is no instrument '{}'", name));
        Player& player = _recipe.Players.at(name);
        for (Note note : ParseLine(line, _section, player.LowestKey)) {
            // Moves a note from the section's start to the recipe's. With 8 bars before a section
            // of 4, Bars is 12, so a note at 0.5 goes to 12 - 4 + 0.5 = 8.5. Lines for one
            // instrument in the same section therefore sound together.
            note.Start += static_cast<double>(_recipe.Bars - _section.size());
            player.Notes.push_back(note);
        }
    }

    Recipe _recipe;
    // Points into the map in _recipe, whose elements stay where they are as others are added. Null
    // until the first instrument line.
    Player* _player = nullptr;
    std::map<std::string, Words> _phrases;
    std::vector<Harmony> _section;
};

} // namespace

Recipe ReadRecipe(const std::filesystem::path& file) {
    Reader reader;
    reader.ReadFile(file);
    return reader.Finish();
}

} // namespace Synth
