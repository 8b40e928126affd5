/*
 * Funnels each line through `Emit`, which prints it and keeps it; `Write` asks the switch first,
 * and `Alert` does not.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace Engine::Log {
namespace {

constexpr std::size_t LinesKept = 200;

bool enabled = false;
std::deque<Line> recent;

void Emit(Level level, std::string text) {
    std::fprintf(stderr, "emberdelve: %s\n", text.c_str());
    // Makes room before adding, so the list never holds more than `LinesKept`.
    if (recent.size() == LinesKept) recent.pop_front();
    recent.push_back({level, std::move(text)});
}

} // namespace

void SetEnabled(bool isEnabled) {
    enabled = isEnabled;
}
bool IsEnabled() {
    return enabled;
}

void Write(Level level, std::string text) {
    if (enabled) Emit(level, std::move(text));
}

const std::deque<Line>& Recent() {
    return recent;
}

void Alert(std::string text) {
    Emit(Level::Error, std::move(text));
}

} // namespace Engine::Log
