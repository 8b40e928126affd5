#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/scene/Input.h"

namespace MyScript {

/// A text is not the record that it should be.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The start of the year 1, from which files count their times. It stands for "never".
inline constexpr Engine::LocalTime EarliestTime = std::chrono::local_days{std::chrono::year{1} / 1 / 1};

struct SavedVector2 {
    float X = 0.0f;
    float Y = 0.0f;

    bool operator==(const SavedVector2&) const = default;
    void Fields(auto& field) {
        field("x", X);
        field("y", Y);
    }
};

struct SavedVector3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    bool operator==(const SavedVector3&) const = default;
    void Fields(auto& field) {
        field("x", X);
        field("y", Y);
        field("z", Z);
    }
};

/// A time as a file holds it: steps of 100 ns since `EarliestTime`.
struct SavedTime {
    std::int64_t Ticks = 0;

    bool operator==(const SavedTime&) const = default;
    void Fields(auto& field) { field("ticks", Ticks); }
};

} // namespace MyScript
