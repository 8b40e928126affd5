#pragma once

#include <cstddef>
#include <span>

namespace Engine {

/// The samples of one sound as its decoder gives them, a piece at a time from its first frame on, in floats of its own
/// channels, interleaved, at its own rate.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    virtual int Channels() const = 0;
    virtual long Rate() const = 0;

    /// Decodes as many whole frames as fit, and says how many; 0 once the sound has ended. Throws `AssetError` for
    /// what cannot be decoded, naming the file and saying why.
    virtual std::size_t Read(std::span<float> interleaved) = 0;

    /// Begins again at the first frame, as a loop does.
    virtual void Restart() = 0;
};

} // namespace Engine
