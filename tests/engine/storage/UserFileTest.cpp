/*
 * Checks reading and replacing of user files against real file system objects in temporary
 * folders. Reading must refuse pipes, folders and devices, and stop at a size limit even when a
 * file misstates its size. Replacing must give the right contents whatever already lies at the
 * staging path, without touching files elsewhere.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/storage/TemporaryFolder.h"
#include "engine/storage/UserFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

using Leftover = std::pair<std::string_view, std::function<void(const fs::path&)>>;

TEST(ReadFile, RefusesWhatIsNotARegularFileWithoutWaitingForIt) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "Record";
    const Leftover cases[] = {
        {"endless zeros", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"endless noise", [](const fs::path& path) { fs::create_symlink("/dev/urandom", path); }},
        {"a named pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); }},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
    };
    for (const auto& [kind, make] : cases) {
        // Each maker needs a free path; for a link, this removes the link and leaves the device.
        fs::remove(file);
        // A pipe without a writer would block a plain open for reading, so a wrong order of checks
        // shows as a hang, not as a failed expectation.
        make(file);
        const std::string message = fmt::format("cannot read \"{}\": it is not a regular file", file.string());
        EXPECT_THAT([&] { ReadFile(file); }, testing::ThrowsMessage<UnfitFileError>(testing::StrEq(message))) << kind;
    }
}

TEST(ReadFile, KeepsNoMoreThanTheLimitWhateverTheFileClaims) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "Record";
    const fs::path large = folder.Path() / "Large";
    ReplaceFile(file, "abc");
    ReplaceFile(large, std::string(std::size_t{1} << 20, ' '));
    fs::create_symlink(file, folder.Path() / "Link");
    // Gives the size that the refusal reports, or nothing when the read does not throw.
    const auto sizeOfUnfit = [](const fs::path& path, std::uintmax_t limit) -> std::optional<std::uintmax_t> {
        try {
            ReadFile(path, limit);
        } catch (const UnfitFileError& error) {
            return error.Size();
        }
        return std::nullopt;
    };

    // The limit is inclusive: three bytes fit into 3 and are refused at 2.
    EXPECT_EQ(ReadFile(file, 3), "abc");
    EXPECT_EQ(ReadFile(folder.Path() / "Link", 3), "abc");
    // A missing file is an empty result, not an error.
    EXPECT_EQ(ReadFile(folder.Path() / "Missing", 3), std::nullopt);
    EXPECT_EQ(sizeOfUnfit(file, 2), 3u);
    EXPECT_EQ(sizeOfUnfit(large, 1000), std::uintmax_t{1} << 20) << "what it claims, unread";
    // Regular files that claim to be empty: one holds a few lines, the other an entry for every page the process
    // could map.
    EXPECT_THAT(ReadFile("/proc/self/statm"), testing::Optional(testing::Not(testing::IsEmpty())));
    // With no claimed size to go by, reading has to find out, and stops one byte past the limit:
    // 1000 + 1.
    EXPECT_EQ(sizeOfUnfit("/proc/self/pagemap", 1000), 1001u);
    const std::string message = fmt::format("cannot read \"{}\": it holds more than 2 bytes", file.string());
    EXPECT_THAT([&] { ReadFile(file, 2); }, testing::ThrowsMessage<UnfitFileError>(testing::StrEq(message)));
}

TEST(ReplaceFile, MakesItsStagingFileAnewSoThatNothingOutsideTheFolderIsWritten) {
    const TemporaryFolder folder;
    const TemporaryFolder outside;
    const fs::path file = folder.Path() / "Record";
    const fs::path precious = outside.Path() / "precious";
    const fs::path nothing = outside.Path() / "nothing";
    const Leftover cases[] = {
        {"a link to a file elsewhere", [&](const fs::path& staged) { fs::create_symlink(precious, staged); }},
        {"a link to where nothing is", [&](const fs::path& staged) { fs::create_symlink(nothing, staged); }},
        {"another name of a file elsewhere", [&](const fs::path& staged) { fs::create_hard_link(precious, staged); }},
        {"a write that was cut short", [&](const fs::path& staged) { ReplaceFile(staged, "cut sh"); }},
    };
    for (const auto& [kind, make] : cases) {
        // Replaced in every round, so that it starts with its own contents and a single name.
        ReplaceFile(precious, "precious");
        fs::remove(nothing);
        // The staging path of `file`. Opening what lies there for writing would go through a link
        // into the other folder, so it has to be removed first.
        make(file.string() + ".tmp");
        // The kind doubles as the contents, so a result left over from an earlier round cannot
        // pass.
        ReplaceFile(file, kind);

        EXPECT_EQ(ReadFile(precious), "precious") << kind;
        EXPECT_EQ(fs::hard_link_count(precious), 1u) << kind;
        // symlink_status does not follow links, so this and the next check judge the entry itself,
        // not a target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(nothing))) << kind;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << kind;
        EXPECT_EQ(fs::hard_link_count(file), 1u) << kind;
        EXPECT_EQ(ReadFile(file), kind);
        // Only the record remains: the staging file has been moved into place.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1) << kind;
    }
}

} // namespace
} // namespace Engine
