/*
 * Looks a sprite up in a fixed list, which a new plain sign must join too.
 */
#include "engine/ui/Theme.h"

namespace Engine::Icons {

bool IsPlain(Sprite sprite) {
    return Contains(std::array{Close, Menu, Check, Plus, Minus, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Reroll, Info,
                               Play, Move, Upload, Download, Edit},
                    sprite);
}

} // namespace Engine::Icons
