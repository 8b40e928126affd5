/*
 * Checks that the page reader finds each whole page of an Ogg file, whatever surrounds it, without
 * its work growing faster than the file. WalkPages runs a reader to its end and gives the pages
 * found with the bytes examined. The counts of the plain files, taken that way first, are what the
 * altered files are compared with.
 */
#include <gmock/gmock.h>

#include "engine/audio/OggPages.h"
#include "engine/audio/OggShapes.h"

namespace Engine {
namespace {

constexpr std::size_t MiB = 1 << 20;

struct Walk {
    int Pages = 0;
    std::uint64_t Examined = 0;
};

Walk WalkPages(std::string_view bytes) {
    HeldBytes file(bytes);
    OggPages pages(file);
    Walk walk;
    for (ogg_page page; pages.Next(page);) ++walk.Pages;
    // Taken after the loop, so that it includes the search past the last page.
    walk.Examined = pages.Examined();
    return walk;
}

/// Whatever the bytes between and after the pages, each page is found, and the reader looks at each byte of the file a
/// few times at most.
TEST(OggPages, FindsEveryPageInTimeInProportionToTheFile) {
    const std::string second = Synth::ToVorbis(Synth::Sound(Synth::SampleRate), 6.0f, false);
    const std::string tenth = ShortVorbis();
    const int pages = WalkPages(second).Pages;
    const int tenthPages = WalkPages(tenth).Pages;
    std::string damaged = second;
    // One changed bit breaks the checksum of the first page that begins in the second half, so one
    // page fewer is expected.
    damaged[damaged.find("OggS", damaged.size() / 2) + 40] ^= 1;
    const struct {
        std::string Name;
        std::string Bytes;
        int Pages;
    } cases[] = {
        {"the pages alone", second, pages},
        {"noise after the last page", second + RandomBytes(4 * MiB), pages},
        {"nothing after the last page", second + std::string(4 * MiB, '\0'), pages},
        {"false pages after the last page", second + FalsePages(4 * MiB), pages},
        {"a damaged page", damaged, pages - 1},
        {"noise between two streams", Chained({second, tenth}).insert(second.size(), RandomBytes(MiB)),
         pages + tenthPages},
    };
    for (const auto& [name, bytes, count] : cases) {
        SCOPED_TRACE(name);
        const Walk walk = WalkPages(bytes);
        EXPECT_EQ(walk.Pages, count);
        EXPECT_LE(walk.Examined, 3 * bytes.size());
    }
}

} // namespace
} // namespace Engine
