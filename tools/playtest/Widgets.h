#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace Engine {
class ScrollList;
class Widget;
} // namespace Engine

// The running game's canvas as a player meets it: what can be seen, and where a finger has to go.

namespace Playtest {

/// The game did not let a player do what was asked, or did not show what was expected.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The shown widget with this name. "Knight/UpgradeButton" is the one anywhere inside a "Knight", and of several that
/// still fit, the only one that is not covered. Throws `Failure` unless that leaves exactly one.
Engine::Widget& FindWidget(std::string_view name);

/// Where a finger lands on the widget. Throws `Failure` if it is hidden or covered.
Engine::Vec2 PointOn(const Engine::Widget& widget);

/// The lists that a widget is in, outermost first.
std::vector<Engine::Ref<Engine::ScrollList>> ListsAround(const Engine::Widget& widget);

struct Swipe {
    Engine::Vec2 From;
    Engine::Vec2 Offset;
};

/// The next drag that brings a widget into its list's view. Absent once it is there, or if the list is out of reach.
std::optional<Swipe> SwipeTowards(const Engine::Widget& widget, const Engine::ScrollList& list);

bool IsTextVisible(std::string_view text);

/// A line for each visible widget, indented by its depth: name, left, top, size and text.
std::string DescribeWidgets();

} // namespace Playtest
