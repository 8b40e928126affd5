#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SDL_Thread;

namespace Engine {

/// Music as the output plays it, one piece at a time. A thread of its own opens each piece and decodes it ahead of
/// the output into a ring of samples, and the output's callback only copies from the ring, fading and at the music's
/// volume. So a file that is slow to decode, or stalls, leaves the output playing silence and the game's frame as it
/// was, and nothing that decodes holds the output's lock.
class MusicStream {
public:
    MusicStream();
    /// Waits for the decoder to finish the piece that it is reading.
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // For the game's thread.

    /// Begins the music at the asset path in place of what played before, which stops where it is. It fades in.
    void Start(const std::string& path, bool isLooped, float volume);
    void FadeOut();
    /// From 0 to 1. The output goes over to it within one of its buffers.
    void SetVolume(float volume);

    /// From its start until it has faded out, or ended and been played out, or been refused.
    bool IsSounding() const;
    /// Neither refused nor yet with a sample decoded.
    bool IsOpening() const;
    /// The decoder is this many frames ahead of the output, or has decoded the last of the music.
    bool IsAhead(std::size_t frames) const;
    /// Why the music cannot be played, once, after its decoder refused it, at its opening or on the way.
    std::optional<std::string> TakeRefusal();

    // For the output's thread.

    /// Writes the music into `stereo`, left and right in turn, and silence where nothing is decoded yet, and says how
    /// many frames were music. It never waits.
    std::size_t Pull(std::span<float> stereo);

private:
    struct Tune;
    struct Retired {
        std::shared_ptr<struct Tune> Tune;
        std::uint64_t Pulls = 0;
    };

    void Decode();
    void Decode(Tune& tune);
    bool AwaitRoom(Tune& tune);

    // The game's thread alone.
    std::shared_ptr<Tune> _current;
    std::vector<Retired> _retired;

    // Shared with the output, which only reads them.
    std::atomic<Tune*> _heard = nullptr;
    std::atomic<std::uint64_t> _pulls = 0;

    // Shared with the decoder.
    std::mutex _mutex;
    std::condition_variable _wake;
    std::shared_ptr<Tune> _next;
    bool _isClosing = false;
    /// One of SDL's, which frees what SDL keeps for a thread when it ends.
    SDL_Thread* _decoder = nullptr;
};

} // namespace Engine
