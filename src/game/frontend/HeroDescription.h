#pragma once

namespace MyScript {

struct CharacterSelectionPanel;
struct PlayerStatsSo;

/// Fills the panel's sections with all that sets a hero apart, or with "None" when there is no hero.
void DescribeHero(const CharacterSelectionPanel& panel, const PlayerStatsSo* hero);

} // namespace MyScript
