/*
 * Puts each of the UnfitFiles in place of an asset and checks that Assets still finds and lists
 * it, but refuses to read it with an error that names the path and the problem.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Assets.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/storage/UnfitFiles.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

TEST(Assets, NameAFileThatIsTooLargeOrNotAFileAndSayWhy) {
    const TemporaryFolder folder;
    const std::string path = "locale/English/dungeon.json";
    fs::create_directories(folder.Path() / "locale/English");
    Assets::SetRoot(folder.Path());
    for (const auto& [kind, make, problem] : UnfitFiles) {
        // Removes a link itself, not its target, and does nothing in the first round.
        fs::remove(folder.Path() / path);
        make(folder.Path() / path);
        EXPECT_TRUE(Assets::Exists(path)) << kind;
        EXPECT_THAT(Assets::List("locale/English", ".json"), testing::Contains(path)) << kind;
        EXPECT_THAT([&] { Assets::Read(path); },
                    testing::ThrowsMessage<AssetError>(testing::MatchesRegex(fmt::format("{}: {}", path, problem))))
            << kind;
    }
    // The root outlives this test, so it must not stay on the test's folder.
    Assets::SetRoot({});
}

} // namespace
} // namespace Engine
