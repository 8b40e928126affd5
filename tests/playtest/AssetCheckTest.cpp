#include <fstream>

#include "engine/audio/UnfitSounds.h"
#include "engine/storage/Assets.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/storage/UnfitFiles.h"
#include "game/TestGame.h"
#include "game/core/save/HeapPeak.h"
#include "playtest/AssetCheck.h"

namespace Playtest {
namespace {

using testing::Contains;

/// A copy of the assets, which the game reads in place of the installed ones while this lives.
class AssetsCopy {
public:
    AssetsCopy() {
        std::filesystem::copy(Engine::Assets::Locate("config/settings.json").parent_path().parent_path(), _copy.Path(),
                              std::filesystem::copy_options::recursive);
        Engine::Assets::SetRoot(_copy.Path());
    }
    ~AssetsCopy() { Engine::Assets::SetRoot({}); }
    AssetsCopy(const AssetsCopy&) = delete;
    AssetsCopy& operator=(const AssetsCopy&) = delete;

    const std::filesystem::path& Path() const { return _copy.Path(); }

private:
    Engine::TemporaryFolder _copy;
};

/// A copy of the assets without one term, in both languages alike, so that the translations still agree.
class AssetsWithoutTerm : public AssetsCopy {
public:
    explicit AssetsWithoutTerm(std::string_view term) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(Path() / "locale")) {
            if (file.is_regular_file()) DropLines(file.path(), term);
        }
    }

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
};

/// Texts that no widget of the first menu shows.
TEST(AssetCheck, NamesATermThatOnlyARunWouldShow) {
    for (const std::string_view term : {"Item/Name/IronVest", "Item/Rarity/Rare", "Powerup/Description/RiskyPlay"}) {
        const AssetsWithoutTerm assets(term);
        MyScript::TestGame game;
        EXPECT_THAT(FindAssetProblems(), Contains(fmt::format("{}: there is no such term", term)));
    }
}

using MakeFile = std::function<void(const std::filesystem::path&)>;

MakeFile Holding(std::string bytes) {
    return [bytes = std::move(bytes)](const std::filesystem::path& file) {
        std::ofstream(file, std::ios::binary) << bytes;
    };
}

using SoundCase = std::tuple<std::string_view, MakeFile, std::string>;

SoundCase Unfit(std::string_view path, std::string_view kind) {
    const Engine::UnfitFile& file = *std::ranges::find(Engine::UnfitFiles, kind, &Engine::UnfitFile::Kind);
    return {path, file.Make, std::string(file.Problem)};
}

/// Each file takes the place of a built sound. The same long sound that an effect may not be is fine as music, which is
/// streamed. A few streams chained into one are fine too, but not more than a decoder can open within its room, and no
/// sound may be of a rate that no output plays, of a kind that the game does not ship, or of headers that would take a
/// decoder past its room. Eight channels, of floats or at 192 kHz, are fine.
TEST(AssetCheck, NamesEachSoundThatTheGameCannotPlayAndWhy) {
    const std::string quiet = Engine::QuietMinute();
    const std::string tenth = Engine::ShortVorbis();
    const std::string tone = Engine::WaveAt(Engine::Tone(4410, 44'100), 44'100);
    const auto oddRate = [](long rate) {
        return fmt::format("it is sampled at {} Hz, and a sound may be sampled at 8000 to 192000 Hz", rate);
    };
    const SoundCase cases[] = {
        Unfit("audio/MenuMusic.ogg", "a named pipe"),
        Unfit("audio/Teleport.ogg", "a folder"),
        Unfit("audio/CavesMusic.ogg", "endless zeros"),
        Unfit("audio/ButtonClick.wav", "a sparse file of 8 TiB"),
        {"audio/CoinPickup.ogg", Holding(Engine::RandomBytes(5000)), "it is not a sound that can be decoded.*"},
        {"audio/LevelUp.ogg", Holding(quiet), "it lasts longer than the 10 seconds that an effect may last at most"},
        {"audio/OpenChest.ogg", Holding(Engine::QuietMinuteClaimingASecond()),
         "it lasts longer than the 10 seconds that an effect may last at most"},
        {"audio/NecropolisMusic.ogg", Holding(Engine::Chained(std::vector(17, tenth))),
         "it chains more than 16 Ogg streams, and a sound may chain 16 at most"},
        {"audio/CryptMusic.ogg", Holding(Engine::VorbisAt(tenth, 4'194'302)), oddRate(4'194'302)},
        {"audio/Explosion.wav", Holding(Engine::WaveAt(4'100'000, 40'000)), oddRate(4'100'000)},
        {"audio/AxeAttack.ogg", Holding(Engine::VorbisOfAHugeCodebook()),
         "a codebook of its has 2097151 entries, and a codebook may have 65536 at most"},
        {"audio/BeamAttack.ogg", Holding(Engine::VorbisOfHugeCodebooks(256)),
         "a codebook of its has 8388607 entries, and a codebook may have 65536 at most"},
        {"audio/Error.ogg", Holding(Engine::VorbisOfEmptyComments(20'000)),
         "it has 20000 comments, and a sound may have 256 at most"},
        {"audio/HammerAttack.ogg", Holding(Engine::FlacAtOneHertz()),
         "it is FLAC, and an .ogg file must be Ogg Vorbis"},
        {"audio/IceAttack.ogg", Holding(Engine::Mp3WithATitleClaiming16MiB(159'000)),
         "it is MP3, and an .ogg file must be Ogg Vorbis"},
        {"audio/ItemSell.wav", Holding(Engine::AiffAt(8000, 100, 257, 16)),
         "it is AIFF, and a .wav file must be a WAV of PCM or float samples"},
        {"audio/JumpSlam.wav", Holding(Engine::WaveWithEmptyChunks(100'000, "data")),
         "it has more than one chunk of format or of samples, which decoders read differently"},
        {"audio/LightningAttack.wav", Holding(Engine::WaveWithEmptyChunks(100, "LIST")),
         "it has more than 64 chunks, and a wave may have 64 at most"},
        {"audio/ForgeMusic.ogg", Holding(quiet), ""},
        {"audio/NukeExplosion.ogg", Holding(Engine::Chained({tenth, tenth})), ""},
        {"audio/ProjectileAttack.ogg", Holding(Engine::Chained(std::vector(16, tenth))), ""},
        {"audio/SpearAttack.wav", Holding(Engine::WaveOf(3, 8, 32, 44'100, 1000)), ""},
        {"audio/SwordAttack.ogg", Holding(Synth::ToVorbis(Synth::Sound(19'200), 1.0f, 8, 192'000)), ""},
        {"audio/HammerExplosion.wav", Holding(Engine::WithChunk(tone, "bext", std::string(603, '\0'))), ""},
        {"audio/EnterTheDungeon.wav", Holding(Engine::WaveOf(1, 2, 16, 44'100, 0)), "it holds no samples"},
    };
    const AssetsCopy assets;
    std::vector<testing::Matcher<const std::string&>> expected;
    for (const auto& [path, make, problem] : cases) {
        make(assets.Path() / path);
        if (!problem.empty()) expected.push_back(testing::MatchesRegex(fmt::format("{}: {}", path, problem)));
    }

    MyScript::TestGame game;
    std::vector<std::string> problems;
    const std::optional<std::size_t> peak = MyScript::HeapPeakDuring([&] { problems = FindAssetProblems(); });
    EXPECT_THAT(problems, testing::UnorderedElementsAreArray(expected));
    // A minute of an effect alone would take 20 MiB.
    if (peak) {
        EXPECT_LT(*peak, 12u << 20);
    }
}

/// What a wave holds beside its format and samples is passed over, whatever it claims, and the music plays: loops by
/// the billion, a title of 16 MiB or one without its end, half a frame after the samples, a chunk of odd length.
TEST(AssetCheck, TakesMusicWhoseOtherChunksClaimWhatTheyWill) {
    const std::string tone = Engine::WaveAt(Engine::Tone(4410, 44'100), 44'100);
    const std::pair<std::string_view, std::string> cases[] = {
        {"audio/MenuMusic.wav", Engine::WithChunk(tone, "smpl", Engine::SamplerChunk(1u << 31, {}))},
        {"audio/CavesMusic.wav", Engine::WithChunk(tone, "id3 ", Engine::Id3TitleClaiming16MiB())},
        {"audio/ForgeMusic.wav", Engine::WithChunk(tone, "LIST", Engine::TitleWithoutItsEnd())},
        {"audio/CryptMusic.wav", Engine::WithHalfAFrame(tone)},
        {"audio/NecropolisMusic.wav", Engine::WithChunk(tone, "iXML", std::string(4691, 'x'))},
    };
    const AssetsCopy assets;
    for (const auto& [path, bytes] : cases) Holding(bytes)(assets.Path() / path);

    MyScript::TestGame game;
    EXPECT_THAT(FindAssetProblems(), testing::IsEmpty());
}

} // namespace
} // namespace Playtest
