#pragma once

#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Input.h"

namespace MyScript {

/// A text is not the record that it should be.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's largest record, with every level at its maximum and a full leaderboard, stays under 10 KiB, and the
/// service keeps none over 128 KiB. A text far larger is not one of ours, and reading it could take more memory than
/// the device has, so it is refused unread.
inline constexpr std::uintmax_t LargestRecordBytes = std::uintmax_t{1} << 20;

/// What a file holds beside its record is carried over to the next save only up to half of that, so that no record is
/// ever written too large to be read again.
inline constexpr std::uintmax_t LargestOtherKeysBytes = LargestRecordBytes / 2;

/// Throws unless a text of this size could be a record.
inline void RequireRecordSize(std::uintmax_t bytes) {
    if (bytes > LargestRecordBytes) {
        throw SaveFormatError(fmt::format("it is {} KiB, far larger than any record", (bytes + 1023) / 1024));
    }
}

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
