#pragma once

#include "engine/scene/Node.h"
#include "game/config/Forward.h"

namespace MyScript {

NAMED_ENUM(DamageValueType, Normal = 0, Blocked = 5, TrueDamage = 10);

/// One resolved hit. It lives on its dealer's stack, and the target and the events share it by reference.
struct DamageStats {
    /// Before the critical bonus, the hero's bonuses and every reduction.
    float InitialDamage = 0.0f;

    /// 0 for a blocked hit.
    float FinalDamage = 0.0f;
    float DealerLifeSteal = 0.0f;
    DamageValueType ValueType = DamageValueType::Normal;

    /// What the dealer aimed at.
    enum TargetType TargetType = TargetType::None;
    Ref<Node> DealerTransform;
    Ref<Node> TargetTransform;
    bool IsCritical = false;
};

} // namespace MyScript
