/*
 * Lets a screen settle, checks its texts and saves a numbered picture if there is a folder.
 */
#include "playtest/screens/Album.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Playtest {

using namespace Engine;

void Album::Add(std::string_view name) {
    constexpr float Arrival = 0.5f;
    _driver.Run(Arrival);
    Proofread(name);
    // Counts without a folder too, so Count is the same either way. The third picture, of
    // settings, is 03-settings.png.
    ++_count;
    if (!_folder.empty()) _driver.Screenshot(_folder / fmt::format("{:02}-{}.png", _count, name));
}

void Album::Proofread(std::string_view where) {
    const auto note = [&](const Text& text, std::string_view fault) {
        const std::string line = fmt::format("{} {}: \"{}\"", text.GetNode().Name(), fault, text.PlainText());
        // The place is left out of the key, so a repeated fault is reported once, where first
        // seen.
        if (_faultsSeen.insert(line).second) _problems.push_back(fmt::format("{}: {}", where, line));
    };

    Canvas::LayOut();
    for (const Text* text : Canvas::Root().FindAllInChildren<Text>()) {
        if (!text->IsActive()) continue;
        if (text->IsRawTerm()) note(*text, "shows a raw term");
        if (text->IsCutOff()) note(*text, "is cut off");
    }
}

} // namespace Playtest
