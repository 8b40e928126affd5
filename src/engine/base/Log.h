#pragma once

#include <deque>
#include <string>

#include <fmt/format.h>

/// Diagnostics for test builds. Lines go to standard error and to the developer console, and only while switched on.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level Severity;
    std::string Text;
};

void SetEnabled(bool isEnabled);
bool IsEnabled();
void Write(Level level, std::string text);

/// The latest lines, oldest first.
const std::deque<Line>& Recent();

/// Tells the player something on standard error whether or not the log is on, such as a save that failed.
void Alert(std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Engine::Log
