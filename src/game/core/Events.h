#pragma once

// Every game event. They are named publisher first, and published with `Events::Name::Trigger(fields...)`.
// A pointer or reference in one is the publisher's live object, and is good only for the delivery.

#include "game/core/events/DungeonEvents.h"
#include "game/core/events/EnemyEvents.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/events/ItemEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/ProgressionEvents.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/events/StatEvents.h"
#include "game/core/events/ToastDisplayer.h"
