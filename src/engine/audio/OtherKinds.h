#pragma once

#include <string_view>

/// Other kinds of sound are told by what they are, so that the player learns why a file is refused.
namespace Engine::OtherKinds {

/// What a file is by its first bytes, in words that follow "it is", or empty for none that is known.
std::string_view KindOf(std::string_view start);

/// What the first packet of an Ogg stream says it holds.
std::string_view CodecOf(std::string_view packet);

/// What the first packet of an Ogg file says it holds, from as many of the file's first bytes as there are.
std::string_view FirstCodecOf(std::string_view start);

} // namespace Engine::OtherKinds
