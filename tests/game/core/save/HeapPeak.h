#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace MyScript {

/// Runs `action`, and gives the most heap that it held at once on this thread, above what was held before it, in bytes.
/// Only the address sanitizer shows every allocation with its size, so in other builds this is absent.
std::optional<std::size_t> HeapPeakDuring(const std::function<void()>& action);

} // namespace MyScript
