// Measures the heap that libvorbis and libogg hold to decode a stream, against what the reader of its headers says
// that decoding it takes: for what the encoder makes at every quality, with 1 to 8 channels and at every rate from
// 8 to 192 kHz, for the encoder's files tagged with cover art, and for the worst files that the bounds take and the
// first that they refuse. Fails where the heap measured is ever more than the reader says.
//     emberdelve-vorbis-heap [--quick] [--keep FOLDER]
// With --quick, only the encoder's lowest, middle and highest qualities; with --keep, the files other than the
// encoder's own are written to the folder, each named for what it is.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <fstream>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include "engine/audio/OggVorbis.h"
#include "engine/audio/SoundHeaders.h"
#include "engine/audio/SoundReading.h"
#include "engine/audio/VorbisBits.h"
#include "engine/audio/VorbisHeaders.h"
#include "engine/storage/Assets.h"
#include "heap/Heap.h"
#include "synth/Vorbis.h"

namespace {

namespace Headers = Engine::VorbisHeaders;

constexpr std::size_t ReadBytes = 1 << 16;
constexpr double MiB = 1 << 20;

/// A quarter of a second at the rate: a quiet tone, a click that makes the encoder take short blocks, and noise.
Synth::Sound Quarter(long rate) {
    Synth::Sound sound(static_cast<std::size_t>(rate / 4));
    std::uint32_t state = 1;
    for (std::size_t frame = 0; frame < sound.size(); ++frame) {
        state = state * 1664525u + 1013904223u;
        const float noise = static_cast<float>(state >> 8) / 16777216.0f - 0.5f;
        const float tone = 0.1f * static_cast<float>(frame % 100) / 100.0f;
        const float value = frame < sound.size() / 2 ? tone : frame < sound.size() / 2 + 8 ? 0.9f : 0.6f * noise;
        sound[frame] = {value, frame % 2 ? value : -value};
    }
    return sound;
}

/// libogg's state, cleared however its reading ends, since a reader of the headers throws the reason that it refuses.
template <class State, int (*Clear)(State*)>
struct Cleared {
    ~Cleared() { Clear(&Held); }
    State Held{};
};

/// Each page of the file in turn, read a block at a time as the game's reader reads it.
template <class TakePage>
void ForEachPage(std::string_view file, TakePage takePage) {
    Cleared<ogg_sync_state, ogg_sync_clear> cleared;
    ogg_sync_state& sync = cleared.Held;
    ogg_sync_init(&sync);
    for (std::size_t place = 0;;) {
        ogg_page page;
        const int found = ogg_sync_pageout(&sync, &page);
        if (found == 1) {
            if (!takePage(page)) break;
            continue;
        }
        if (found < 0) continue;
        if (place >= file.size()) break;
        const std::size_t read = std::min(ReadBytes, file.size() - place);
        std::memcpy(ogg_sync_buffer(&sync, static_cast<long>(ReadBytes)), file.data() + place, read);
        ogg_sync_wrote(&sync, static_cast<long>(read));
        place += read;
    }
}

/// The packets of the first stream, as each page completes them, until `takePacket` says no more.
template <class TakePacket>
void ForEachPacket(std::string_view file, TakePacket takePacket) {
    Cleared<ogg_stream_state, ogg_stream_clear> cleared;
    ogg_stream_state& stream = cleared.Held;
    bool isBegun = false;
    ForEachPage(file, [&](ogg_page& page) {
        if (!isBegun) ogg_stream_init(&stream, ogg_page_serialno(&page));
        isBegun = true;
        ogg_stream_pagein(&stream, &page);
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
            if (!takePacket(packet)) return false;
        }
        return true;
    });
}

/// What the reader says that decoding the stream takes, or the reason that it refuses it.
struct Model {
    std::uint64_t Bytes = 0;
    std::string Refusal;
};

Model ModelOf(std::string_view file) {
    Engine::SoundHeaders headers;
    Headers::Stream stream;
    int header = 0;
    try {
        ForEachPacket(file, [&](const ogg_packet& packet) {
            if (header == 0) Headers::ReadIdentification(packet, headers, stream);
            if (header == 1) Headers::ReadComments(packet, stream);
            if (header == 2) Headers::ReadSetup(packet, stream);
            return ++header < Headers::Headers;
        });
    } catch (const Engine::SoundReading::Refused& refused) {
        return {.Bytes = Headers::DecodingBytes(stream), .Refusal = refused.Reason};
    }
    return {.Bytes = Headers::DecodingBytes(stream)};
}

/// The heap that libogg and libvorbis take to read the file's headers, set up to decode and decode its packets, with
/// what the reader's buffer of pages takes.
std::size_t Measure(std::string_view file) {
    Heap::Begin();
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state state;
    vorbis_block block;
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    int packets = 0;
    bool isReady = false;
    ForEachPacket(file, [&](ogg_packet& packet) {
        if (packets++ < Headers::Headers) {
            if (vorbis_synthesis_headerin(&info, &comment, &packet) != 0) return false;
            if (packets < Headers::Headers) return true;
            isReady = vorbis_synthesis_init(&state, &info) == 0 && vorbis_block_init(&state, &block) == 0;
            return isReady;
        }
        if (vorbis_synthesis(&block, &packet) == 0) vorbis_synthesis_blockin(&state, &block);
        float** decoded = nullptr;
        while (const int frames = vorbis_synthesis_pcmout(&state, &decoded)) vorbis_synthesis_read(&state, frames);
        return true;
    });
    if (isReady) {
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return Heap::Peak();
}

/// The same through the game's own decoder, which reads the whole file's headers before it decodes, and then decodes
/// all of it. Nothing is counted for a file that it refuses.
std::size_t MeasureDecoder(std::string_view file) {
    std::vector<float> samples(std::size_t{8} << 12);
    Heap::Begin();
    try {
        const auto sound = Engine::OggVorbis::Open(std::make_unique<Engine::HeldBytes>(file), "sound.ogg");
        while (sound->Read(samples) > 0) {
        }
    } catch (const Engine::AssetError&) {
        return 0;
    }
    return Heap::Peak();
}

struct Case {
    std::string Name;
    int Channels = 0;
    std::string Bytes;
    struct Model Model;
    std::size_t Heap;
    std::size_t Decoder;
    /// Of the more that either took.
    double Ratio() const { return static_cast<double>(std::max(Heap, Decoder)) / static_cast<double>(Model.Bytes); }
};

void Run(Case& sound) {
    sound.Model = ModelOf(sound.Bytes);
    sound.Heap = Measure(sound.Bytes);
    sound.Decoder = MeasureDecoder(sound.Bytes);
}

struct Setting {
    float Quality;
    int Channels;
    long Rate;
};

std::vector<Case> EncoderFiles(bool isQuick) {
    const std::vector<float> qualities =
        isQuick ? std::vector<float>{-1, 5, 10} : std::vector<float>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const long rates[] = {8000,  11025, 12000, 16000, 22050, 24000,  32000,
                          44100, 48000, 64000, 88200, 96000, 176400, 192000};
    std::vector<Setting> settings;
    for (const float quality : qualities) {
        for (int channels = 1; channels <= 8; ++channels) {
            for (const long rate : rates) settings.push_back({quality, channels, rate});
        }
    }
    std::vector<Case> cases(settings.size());
    std::vector<std::thread> encoders;
    constexpr std::size_t Encoders = 3;
    for (std::size_t encoder = 0; encoder < Encoders; ++encoder) {
        encoders.emplace_back([&, encoder] {
            for (std::size_t index = encoder; index < settings.size(); index += Encoders) {
                const auto [quality, channels, rate] = settings[index];
                cases[index].Name = fmt::format("quality {}, {} channels at {} Hz", quality / 10, channels, rate);
                cases[index].Channels = channels;
                cases[index].Bytes = Synth::ToVorbis(Quarter(rate), quality, channels, rate);
            }
        });
    }
    for (std::thread& encoder : encoders) encoder.join();
    return cases;
}

/// A packet of sound in the worst setup's mode: every channel's floor has its two ends, so that every residue takes
/// its room, and the rest of it is silence.
std::string Packet(int mode, int channels) {
    Engine::BitWriter bits;
    bits.Write(0, 1).Write(mode, 1);
    if (mode == 1) bits.Write(1, 1).Write(1, 1);
    for (int channel = 0; channel < channels; ++channel) bits.Write(1, 1).Write(40, 8).Write(40, 8);
    return bits.Bytes() + std::string(64, '\0');
}

/// What costs a decoder most: 8 channels at 192 kHz with blocks of 64 and 8192 samples, 256 comments, codebooks of
/// 65,536 entries, one of them with a lookup, and a residue of each type, all classified by a book of 65,536
/// classifications, each channel in a submap of its own. All comments but the last are of 16 KiB.
std::string CostlyFile(std::uint32_t lastComment) {
    using namespace Engine;
    constexpr int Channels = 8;
    constexpr int Residues = 3;
    const Codebook classifier{.Dimensions = 16, .Entries = 1 << 16};
    const Codebook values{.Dimensions = 2, .Entries = 4096, .LookupType = 1, .LookupValues = 64};
    VorbisSetup setup{.Books = {classifier, values, {.Entries = 1 << 16}}};
    setup.Floors.assign(Channels, Floor{});
    setup.Residues.clear();
    for (int residue = 0; residue < Residues; ++residue)
        setup.Residues.push_back({.Type = residue, .End = (1 << 24) - 1, .Cascades = {1, 1}, .Books = {1, 1}});
    Mapping mapping{.Submaps = Channels, .Channels = {}, .Floors = {}, .Residues = {}};
    for (int channel = 0; channel < Channels; ++channel) {
        mapping.Channels.push_back(channel);
        mapping.Floors.push_back(channel);
        mapping.Residues.push_back(channel % Residues);
    }
    setup.Mappings = {mapping};
    setup.Modes = {{.IsLong = 0}, {.IsLong = 1}};
    std::vector<std::string> comments(255, std::string(16 << 10, 'a'));
    comments.push_back(std::string(lastComment, 'a'));
    std::vector<std::string> packets = {IdentificationHeader(Channels, 192000, 6, 13), TagHeader("", comments),
                                        SetupHeaderOf(setup, Channels)};
    for (int packet = 0; packet < 8; ++packet) packets.push_back(Packet(packet % 2, Channels));
    return OggStream(packets);
}

/// The costly file with the longest last comment that the bounds take, and the same with a byte more.
std::pair<std::string, std::string> WorstFiles() {
    std::uint32_t taken = 0;
    std::uint32_t refused = 12 << 20;
    while (refused - taken > 1) {
        const std::uint32_t middle = taken + (refused - taken) / 2;
        (ModelOf(CostlyFile(middle)).Refusal.empty() ? taken : refused) = middle;
    }
    return {CostlyFile(taken), CostlyFile(refused)};
}

/// The encoder's file, tagged with a cover art of this many bytes.
std::string WithCoverArt(std::size_t bytes) {
    const std::string file = Synth::ToVorbis(Quarter(44100), 6.0f, 2, 44100);
    return Engine::WithComments(file, Engine::TagHeader("Reducer", {"TITLE=Ember", Engine::CoverArt(bytes)}));
}

/// 64 residues classified by one book of 65,536 entries in 16 dimensions.
std::string SharedClassifier(int residues) {
    using namespace Engine;
    VorbisSetup setup{.Books = {{.Dimensions = 16, .Entries = 1 << 16}}};
    setup.Residues.assign(static_cast<std::size_t>(residues), Residue{.Cascades = {0, 0}});
    return VorbisOf(setup);
}

std::string Row(const Case& sound) {
    return fmt::format("{:<58} {:>10} {:>10.2f} {:>10.2f} {:>10.2f} {:>6.3f}  {}", sound.Name, sound.Bytes.size(),
                       sound.Model.Bytes / MiB, sound.Heap / MiB, sound.Decoder / MiB, sound.Ratio(),
                       sound.Model.Refusal.empty() ? "taken" : sound.Model.Refusal);
}

void Summarise(std::span<const Case> cases) {
    const auto byRatio = [](const Case& a, const Case& b) { return a.Ratio() < b.Ratio(); };
    const auto byHeap = [](const Case& a, const Case& b) {
        return std::max(a.Heap, a.Decoder) < std::max(b.Heap, b.Decoder);
    };
    const auto [least, most] = std::minmax_element(cases.begin(), cases.end(), byRatio);
    const auto largest = std::max_element(cases.begin(), cases.end(), byHeap);
    fmt::print("{} of the encoder's files\n", cases.size());
    fmt::print("  most measured of model:  {}\n", Row(*most));
    fmt::print("  least measured of model: {}\n", Row(*least));
    fmt::print("  largest measured:        {}\n", Row(*largest));
    for (int channels = 1; channels <= 8; ++channels) {
        std::uint64_t heap = 0;
        std::uint64_t model = 0;
        double ratio = 0;
        for (const Case& sound : cases) {
            if (sound.Channels != channels) continue;
            heap = std::max({heap, sound.Heap, sound.Decoder});
            model = std::max(model, sound.Model.Bytes);
            ratio = std::max(ratio, sound.Ratio());
        }
        fmt::print(
            "  {} channels: largest measured {:.2f} MiB, largest model {:.2f} MiB, most measured of model {:.3f}\n",
            channels, heap / MiB, model / MiB, ratio);
    }
}

} // namespace

/// The file's name, from what it is.
std::string FileName(std::string_view name) {
    std::string file;
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c))) file += c;
        if (c == ' ' && !file.empty() && file.back() != '-') file += '-';
    }
    return file + ".ogg";
}

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool isQuick = std::ranges::find(arguments, "--quick") != arguments.end();
    const auto keep = std::ranges::find(arguments, "--keep");
    const std::string folder = keep != arguments.end() && keep + 1 != arguments.end() ? std::string(keep[1]) : "";
    std::vector<Case> encoded = EncoderFiles(isQuick);
    for (Case& sound : encoded) Run(sound);

    const auto [worst, past] = WorstFiles();
    std::vector<Case> others = {
        {.Name = "the encoder's, with a cover art of 60 KB", .Bytes = WithCoverArt(60 << 10)},
        {.Name = "the encoder's, with a cover art of 1 MiB", .Bytes = WithCoverArt(1 << 20)},
        {.Name = "the encoder's, with a cover art of 4 MiB", .Bytes = WithCoverArt(4 << 20)},
        {.Name = "the encoder's, with a cover art of 8 MiB", .Bytes = WithCoverArt(8 << 20)},
        {.Name = "the worst file that the bounds take", .Bytes = worst},
        {.Name = "the same with a byte more", .Bytes = past},
        {.Name = "64 residues sharing a book of 65,536 classifications", .Bytes = SharedClassifier(64)},
    };
    for (Case& sound : others) Run(sound);
    for (const Case& sound : others) {
        if (folder.empty()) break;
        std::ofstream(fmt::format("{}/{}", folder, FileName(sound.Name)), std::ios::binary) << sound.Bytes;
    }

    Summarise(encoded);
    fmt::print("\n{:<58} {:>10} {:>10} {:>10} {:>10} {:>6}\n", "file", "bytes", "model MiB", "libvorbis", "decoder",
               "ratio");
    for (const Case& sound : others) fmt::print("{}\n", Row(sound));

    // The reader alone, on the file that it refuses, as the game and check run it before any decoder.
    const std::string& bomb = others.back().Bytes;
    Engine::HeldBytes held(bomb);
    const auto start = std::chrono::steady_clock::now();
    Heap::Begin();
    const std::string refusal = Engine::ReadSoundHeaders(held, Engine::SoundType::Vorbis).Refusal;
    const std::size_t reader = Heap::Peak();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    fmt::print("\nthe reader refuses the last in {:.2f} ms, holding {} bytes at most: {}\n", took.count(), reader,
               refusal);

    int failures = 0;
    for (const std::vector<Case>* group : {&encoded, &others}) {
        for (const Case& sound : *group) {
            const bool isTaken = sound.Model.Refusal.empty();
            if (sound.Ratio() > 1 || (group == &encoded && !isTaken)) {
                fmt::print(stderr, "wrong: {}\n", Row(sound));
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
