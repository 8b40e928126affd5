#pragma once

#include "playtest/screens/Album.h"

// Walks through everything that the game can show. Each tour starts and ends at the menu's first step, and throws
// `Failure` where a player could not go on.

namespace Playtest {

/// The four steps and the menu's windows. It leaves a test build with full purses and every difficulty unlocked.
void TourMenu(Driver& driver, Album& album);

/// Opens them directly, since most need a mishap or a server.
void TourModals(Driver& driver, Album& album);

/// A run through all floors, the endless mode and the tutorial. The hero is carried from room to room.
void TourRuns(Driver& driver, Album& album);

/// Contact sheets of every drawing.
void TourSprites(Album& album);

/// Unfolds the menu buttons if need be, and taps one.
void TapMenuButton(Driver& driver, std::string_view button);

} // namespace Playtest
