/*
 * Keeps the texts of one language in memory, looks terms up in them and fills in their parameters.
 * The constructor reads the remembered language from the data folder and loads its table; a later
 * change loads the new table, remembers the choice and then tells the listeners. The remembered
 * name goes to a living keeper, or else straight to the file. Validate works apart from that
 * state: it loads every language and compares them term by term.
 */
#include "engine/text/Localization.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/UserFile.h"

namespace Engine {
namespace {

constexpr std::string_view LanguageFile = "Language";

/// The file holds a language's name, with perhaps a line's end or a few spaces that an editor added.
constexpr std::uintmax_t LanguageFileLimit = 64;

/// Copies a text with each "{name}" replaced by what `valueOf` points at, if anything.
template <class ValueOf>
std::string Substitute(std::string_view text, ValueOf valueOf) {
    // The first "}" is paired with the nearest "{" before it, and a pair that names nothing is
    // copied as it stands. With n given as 3, "x {{n}} y" first yields "x {3"; the "}" that is
    // left has no "{" before it in the remaining text and is copied, which gives "x {3} y".
    std::string result;
    for (std::size_t close; (close = text.find('}')) != text.npos; text.remove_prefix(close + 1)) {
        const std::size_t open = text.rfind('{', close);
        const std::string* value =
            open == text.npos ? nullptr : valueOf(std::string(text.substr(open + 1, close - open - 1)));
        result += text.substr(0, value ? open : close + 1);
        if (value) result += *value;
    }
    return result += text;
}

std::set<std::string> ParametersOf(std::string_view text) {
    std::set<std::string> names;
    // Runs the same scan as a real translation, so both agree on what a parameter is. Each name
    // stands for itself and the text that comes out is dropped. A name used twice counts once.
    Substitute(text, [&](const std::string& name) { return &*names.insert(name).first; });
    return names;
}

std::optional<char32_t> FirstMissingGlyph(std::string_view text, const std::function<bool(char32_t)>& hasGlyph) {
    while (!text.empty()) {
        const char32_t character = PopCharacter(text);
        // A line break is not drawn, so the font need not have it.
        if (character != '\n' && !hasGlyph(character)) return character;
    }
    return std::nullopt;
}

} // namespace

Localization::Localization()
    : _language(DataFolder::HasInstance() ? RememberedLanguage(DataFolder::Path()) : Language::English),
      _table(Load(_language)) {}

Language Localization::RememberedLanguage(const std::filesystem::path& dataFolder) {
    try {
        const std::string name = ReadFile(dataFolder / LanguageFile, LanguageFileLimit).value_or("");
        // An absent file, or a name that is no language, gives English without an alert here. A
        // file that cannot be read or is over the limit is logged first.
        return ParseEnum<Language>(Trim(name)).value_or(Language::English);
    } catch (const FileError& error) {
        Log::Alert(error.what());
        return Language::English;
    }
}

void Localization::SetCurrentLanguage(Language language) {
    Localization& self = Instance();
    if (language == self._language) return;
    // Loading comes before any change: if it throws, the old language and its table stay together.
    // The signal comes last, so listeners already see the new texts.
    self._table = Load(language);
    self._language = language;
    self.Remember();
    self.OnLanguageChanged.Emit();
}

void Localization::SetKeeper(const Object& keeper, std::function<void(std::string_view file, std::string text)> keep) {
    Instance()._keeper = keeper.Id();
    Instance()._keep = std::move(keep);
}

void Localization::Remember() const {
    if (!DataFolder::HasInstance()) return;
    std::string name(NameOf(_language));
    // The keeper is looked up by its id on every change, so once it is gone the file is written
    // here again. A failed write is only logged, and the new language stays in use until the game
    // ends.
    if (_keeper.IsAlive()) return _keep(LanguageFile, std::move(name));
    try {
        ReplaceFile(DataFolder::File(LanguageFile), name);
    } catch (const FileError& error) {
        Log::Alert(error.what());
    }
}

bool Localization::HasTerm(std::string_view term) {
    return Instance()._table.contains(term);
}

std::string Localization::Translate(std::string_view term, const TextParameters& parameters) {
    const Table& table = Instance()._table;
    const auto entry = table.find(term);
    // An unknown term comes back as it is, without its parameters filled in.
    return entry == table.end() ? std::string(term) : Fill(entry->second, parameters);
}

std::string Localization::Fill(std::string_view text, const TextParameters& parameters) {
    return Substitute(text, [&](const std::string& name) { return parameters.Find(name); });
}

Localization::Table Localization::Load(Language language) {
    Table table;
    for (const std::string& file : Assets::List(fmt::format("locale/{}", language), ".json")) {
        ConfigReader::Open(file, [&](ConfigReader& in) {
            in.EachEntry([&](std::string_view term, ConfigReader& text) {
                const auto [entry, isNew] = table.try_emplace(std::string(term));
                // Checked before the text is read, so a second definition is refused rather than
                // written over the first.
                text.Check(isNew, {}, "is defined in another file too");
                text.Into(entry->second);
            });
        });
    }
    return table;
}

std::vector<std::string> Localization::Validate(const std::function<bool(char32_t)>& hasGlyph) {
    FlatMap<Language, Table> tables;
    for (const Language language : Members<Language>()) tables[language] = Load(language);
    return Validate(tables, hasGlyph);
}

std::vector<std::string> Localization::Validate(const FlatMap<Language, Table>& tables,
                                                const std::function<bool(char32_t)>& hasGlyph) {
    // Each term as the first language that has it gives it.
    Table everyTerm;
    // Inserting skips terms that are already there, so a later language adds only what the earlier
    // ones lack.
    for (const auto& [language, table] : tables) everyTerm.insert(table.begin(), table.end());

    std::vector<std::string> problems;
    for (const auto& [term, model] : everyTerm) {
        for (const auto& [language, table] : tables) {
            const std::string place = fmt::format("locale/{}: {}: ", language, term);
            const auto entry = table.find(term);
            if (entry == table.end()) {
                problems.push_back(place + "is missing");
            } else if (ParametersOf(entry->second) != ParametersOf(model)) {
                problems.push_back(place + "has different parameters from another language");
            } else if (const auto missing = FirstMissingGlyph(entry->second, hasGlyph)) {
                problems.push_back(place + fmt::format("the font lacks U+{:04X}", static_cast<unsigned>(*missing)));
            }
        }
    }
    return problems;
}

} // namespace Engine
