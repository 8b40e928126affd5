#pragma once

#include <cstddef>

/// The heap of the whole process, counted where every library's allocations pass, each block at what the C library
/// takes for it, its header included, so that a program counts the same in every build. A program that links this
/// counts every allocation, its own and every library's, on every thread.
namespace Heap {

/// False where the sanitizer of the build took no hooks, so nothing is counted.
bool IsCounted();

/// Counts the peak from now on, above what is live now.
void Begin();

/// The most that has been live at once since `Begin`, above what was live then.
std::size_t Peak();

} // namespace Heap
