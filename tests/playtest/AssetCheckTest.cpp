#include <fstream>

#include "engine/storage/Assets.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/TestGame.h"
#include "playtest/AssetCheck.h"

namespace Playtest {
namespace {

using testing::Contains;

/// A copy of the assets without one term, in both languages alike, so that the translations still agree.
class AssetsWithoutTerm {
public:
    explicit AssetsWithoutTerm(std::string_view term) {
        namespace fs = std::filesystem;
        fs::copy(Engine::Assets::Locate("config/settings.json").parent_path().parent_path(), _copy.Path(),
                 fs::copy_options::recursive);
        for (const auto& file : fs::recursive_directory_iterator(_copy.Path() / "locale")) {
            if (file.is_regular_file()) DropLines(file.path(), term);
        }
        Engine::Assets::SetRoot(_copy.Path());
    }
    ~AssetsWithoutTerm() { Engine::Assets::SetRoot({}); }

private:
    static void DropLines(const std::filesystem::path& file, std::string_view term) {
        std::ifstream in(file);
        std::string kept;
        for (std::string line; std::getline(in, line);) {
            if (line.find(fmt::format("\"{}\"", term)) == std::string::npos) kept += line + '\n';
        }
        in.close();
        std::ofstream(file) << kept;
    }

    Engine::TemporaryFolder _copy;
};

/// Texts that no widget of the first menu shows.
TEST(AssetCheck, NamesATermThatOnlyARunWouldShow) {
    for (const std::string_view term : {"Item/Name/IronVest", "Item/Rarity/Rare", "Powerup/Description/RiskyPlay"}) {
        const AssetsWithoutTerm assets(term);
        MyScript::TestGame game;
        EXPECT_THAT(FindAssetProblems(), Contains(fmt::format("{}: there is no such term", term)));
    }
}

} // namespace
} // namespace Playtest
