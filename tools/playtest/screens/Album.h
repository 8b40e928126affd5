#pragma once

#include <set>

#include "playtest/Driver.h"

namespace Playtest {

/// Collects numbered pictures of a game, and what is wrong with the words on them.
class Album {
public:
    /// With an empty folder it only proofreads, and never opens the renderer.
    Album(Driver& driver, std::filesystem::path folder) : _driver(driver), _folder(std::move(folder)) {}

    /// Lets what has just opened arrive, then proofreads it and saves its picture.
    void Add(std::string_view name);

    /// Notes every shown text that is cut off or a raw term, in view or further down its list.
    void Proofread(std::string_view where);

    int Count() const { return _count; }
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    Driver& _driver;
    std::filesystem::path _folder;
    int _count = 0;
    std::set<std::string> _faultsSeen;
    std::vector<std::string> _problems;
};

} // namespace Playtest
