#pragma once

#include <string_view>

namespace Playtest {

class Driver;

/// Plays a script: one step a line, with blank lines and lines that start with "#" skipped. The first step that fails
/// throws `Failure` with "name:line: step: what went wrong". The steps are listed in docs/testing.md.
void RunScript(Driver& driver, std::string_view name, std::string_view script);

} // namespace Playtest
