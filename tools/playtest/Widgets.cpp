/*
 * Finds widgets on the running game's canvas by name, works out where a finger can land on them,
 * and describes what is visible. A caller finds a widget with FindWidget, brings it into view by
 * repeating SwipeTowards for the lists from ListsAround, and then asks PointOn for the spot to
 * touch. These rest on SearchPoint, which asks the canvas what lies on top at sample points, so a
 * covered widget is told from a free one. Nothing is cached between calls, and the functions that
 * take a name or a text lay the canvas out first.
 */
#include "playtest/Widgets.h"

#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollList.h"

namespace Playtest {

using namespace Engine;

namespace {

bool IsInside(const Widget& inner, const Widget& outer) {
    return inner.GetNode().IsInside(outer.GetNode());
}

// The last name must be the node's own, and the others are matched on the way up, with any nodes
// between them passed over. For "Knight/UpgradeButton" the button takes off the last name, a row
// around it takes none, and a "Knight" further up empties the path. The path is a copy because it
// is used up, and it must not be empty.
bool HasPath(const Node& node, std::vector<std::string_view> path) {
    if (node.Name() != path.back()) return false;
    for (const Node* step = &node; step && !path.empty(); step = step->Parent()) {
        if (step->Name() == path.back()) path.pop_back();
    }
    return path.empty();
}

/// Searches the widget's visible part from the middle outwards, for a point whose topmost widget is acceptable.
std::optional<Vec2> SearchPoint(const Widget& widget, const std::function<bool(const Widget& top)>& accepts) {
    constexpr float Shares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

    const Rect part = Canvas::VisiblePart(widget);
    if (part.IsEmpty()) return std::nullopt;
    for (const float down : Shares) {
        for (const float across : Shares) {
            // For a part at 100,200 that is 200 wide and 50 high, the first point is 200,225 and
            // the next 160,225. Up to 49 points are tried, the row at half height first.
            const Vec2 point = part.Min + part.Size() * Vec2{across, down};
            if (const Widget* top = Canvas::WidgetAt(point); top && accepts(*top)) return point;
        }
    }
    return std::nullopt;
}

/// The widget itself if it takes fingers, or else a control in it, or else the control that it is part of.
std::optional<Vec2> TouchablePoint(const Widget& widget) {
    if (auto point = SearchPoint(widget, [&](const Widget& top) { return &top == &widget; })) return point;
    if (auto point = SearchPoint(widget, [&](const Widget& top) { return IsInside(top, widget); })) return point;
    // A covered control must not fall back to the control around it, because the touch would then
    // work something other than what was asked for.
    if (dynamic_cast<const Control*>(&widget)) return std::nullopt;
    return SearchPoint(widget, [&](const Widget& top) { return IsInside(widget, top); });
}

/// A row that is scrolled out of view is as reachable as its list.
bool IsReachable(const Widget& widget) {
    const auto lists = ListsAround(widget);
    // Judges the outermost list, since inner lists may be scrolled out of view themselves.
    return TouchablePoint(lists.empty() ? widget : *lists.front()).has_value();
}

std::string Describe(const Widget& widget) {
    std::size_t depth = 0;
    // Children of the root have depth 0. The depth is then used as the width of an empty text,
    // which gives one space a level.
    for (const Node* node = widget.GetNode().Parent(); node && node != &Canvas::Root(); node = node->Parent()) ++depth;

    const Rect bounds = widget.Bounds();
    std::string line = fmt::format("{:{}}{} {:.0f},{:.0f} {:.0f}x{:.0f}", "", depth, widget.GetNode().Name(),
                                   bounds.Min.X, bounds.Min.Y, bounds.Width(), bounds.Height());
    if (const auto* text = dynamic_cast<const Text*>(&widget)) line += fmt::format(" \"{}\"", text->PlainText());
    if (const auto* control = dynamic_cast<const Control*>(&widget); control && !control->IsInteractable) {
        line += " (disabled)";
    }
    // A text with line breaks would otherwise spread one widget over several lines.
    std::ranges::replace(line, '\n', ' ');
    return line;
}

} // namespace

Widget& FindWidget(std::string_view name) {
    Canvas::LayOut();
    const auto path = Split(name, '/');
    auto found = Canvas::Root().FindAllInChildren<Widget>();

    std::erase_if(found, [&](const Widget* widget) { return !HasPath(widget->GetNode(), path); });
    if (found.empty()) throw Failure(fmt::format("there is no widget named {}", name));

    // The filters run from the name to what is shown, so that each message tells how far the
    // search got.
    std::erase_if(found, [](const Widget* widget) { return !widget->IsActive(); });
    if (found.empty()) throw Failure(fmt::format("{} is hidden", name));

    // Asked only to choose between several. A single covered widget is still returned, and PointOn
    // can then say what covers it.
    if (found.size() > 1) std::erase_if(found, [](const Widget* widget) { return !IsReachable(*widget); });
    if (found.empty()) throw Failure(fmt::format("every {} is covered", name));
    if (found.size() > 1) throw Failure(fmt::format("{} widgets are named {}: name a parent too", found.size(), name));
    return *found.front();
}

Vec2 PointOn(const Widget& widget) {
    const std::string& name = widget.GetNode().Name();
    if (!Contains(Canvas::VisibleWidgets(), &widget)) throw Failure(fmt::format("{} is hidden", name));
    if (const auto point = TouchablePoint(widget)) return *point;

    const Widget* top = Canvas::WidgetAt(Canvas::VisiblePart(widget).Centre());
    if (!top) throw Failure(fmt::format("{} takes no fingers", name));
    throw Failure(fmt::format("{} is covered by {}", name, top->GetNode().Name()));
}

std::vector<Ref<ScrollList>> ListsAround(const Widget& widget) {
    std::vector<Ref<ScrollList>> lists;
    for (const Node* node = widget.GetNode().Parent(); node; node = node->Parent()) {
        // The walk goes from the inside out, so putting each list at the front leaves the
        // outermost first. It starts at the parent, so a list is not among its own.
        if (auto* list = node->Find<ScrollList>()) lists.insert(lists.begin(), list);
    }
    return lists;
}

std::optional<Swipe> SwipeTowards(const Widget& widget, const ScrollList& list) {
    // A shorter drag would count as a tap on whatever lies under it.
    constexpr float ShortestDrag = 32.0f;

    const Rect view = Canvas::VisiblePart(list);
    const Vec2 axis = list.Flow == Flow::Row ? Vec2{1.0f, 0.0f} : Vec2{0.0f, 1.0f};
    // Half the view along the scrolling axis, which serves both as the tolerance and as the length
    // of a drag. With a view 400 high centred at 300 and a widget centred at 700, the gap is -400
    // and the drag is -200. For a view 40 high the half would be 20, so 32 is used instead.
    const float reach = Dot(view.Size(), axis) * 0.5f;
    const float gap = Dot(view.Centre() - widget.Bounds().Centre(), axis);
    if (!list.CanScroll() || std::abs(gap) < std::max(reach, ShortestDrag)) return std::nullopt;

    const auto from = SearchPoint(
        list, [&](const Widget& top) { return IsInside(top, list) && !top.GetNode().FindInParents<Slider>(); });
    if (!from) return std::nullopt;
    return Swipe{*from, axis * std::copysign(std::max(reach, ShortestDrag), gap)};
}

bool IsTextVisible(std::string_view text) {
    Canvas::LayOut();
    // Each label is searched by itself and with exact case, so a phrase that is split over two
    // labels is not found.
    return std::ranges::any_of(Canvas::VisibleWidgets(), [&](const Widget* widget) {
        const auto* label = dynamic_cast<const Text*>(widget);
        return label && label->PlainText().find(text) != std::string::npos;
    });
}

std::string DescribeWidgets() {
    Canvas::LayOut();
    std::string lines;
    for (const Widget* widget : Canvas::VisibleWidgets()) lines += Describe(*widget) + '\n';
    return lines;
}

} // namespace Playtest
