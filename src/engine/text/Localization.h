#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/base/FlatMap.h"
#include "engine/base/NamedEnum.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

NAMED_ENUM(Language, English, Vietnamese);

/// What stands for each "{name}" in a translation.
using TextParameters = FlatMap<std::string, std::string>;

/// Turns terms into the player's language:
///     Localization::Translate("Shop/Price", {{"value", "30"}});
/// Translations are the flat tables in locale/<Language>/*.json among the assets. A term without one reads as itself.
/// The language is remembered in a file of its own in the data folder, when the scene has one.
class Localization final : public Singleton<Localization> {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    Localization();

    static Language CurrentLanguage() { return Instance()._language; }

    /// The language last chosen by the player whose files are in the folder, or English.
    static Language RememberedLanguage(const std::filesystem::path& dataFolder);
    static void SetCurrentLanguage(Language language);

    /// Leaves the writing of the file that remembers the language to `keep` for as long as `keeper` lives, so that the
    /// file can be held, retried and told of together with the other files that the player keeps.
    static void SetKeeper(const Object& keeper, std::function<void(std::string_view file, std::string text)> keep);

    static bool HasTerm(std::string_view term);

    static std::string Translate(std::string_view term, const TextParameters& parameters = {});

    /// A parameter that is not given stays as it is written, and values are never searched for more parameters.
    static std::string Fill(std::string_view text, const TextParameters& parameters);

    /// Throws `AssetError` for a broken file, or for a term that is defined twice.
    static Table Load(Language language);

    /// One line for each term that a language lacks, whose parameters differ, or that the font cannot draw.
    static std::vector<std::string> Validate(const std::function<bool(char32_t)>& hasGlyph);
    static std::vector<std::string> Validate(const FlatMap<Language, Table>& tables,
                                             const std::function<bool(char32_t)>& hasGlyph);

    Signal<> OnLanguageChanged;

private:
    void Remember() const;

    Language _language = Language::English;
    Table _table;
    ObjectId _keeper;
    std::function<void(std::string_view file, std::string text)> _keep;
};

} // namespace Engine
