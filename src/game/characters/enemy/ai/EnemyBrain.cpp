/*
 * Adds path finding to the enemy's node, then wires a graph of states from decisions and actions
 * on a child node. Seek and Chase bring the enemy in, Hold keeps it there, and Chase and Hold lead
 * to Attack or Cast. Cast always passes on to Recover. The enemy's stats and EnemyDamage must be
 * in place before the call, as both are used here.
 */
#include "game/characters/enemy/ai/EnemyBrain.h"

#include "engine/actors/AIDecisions.h"
#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/Seeker.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyDamage.h"
#include "game/characters/enemy/ai/AIPieces.h"
#include "game/characters/enemy/ai/CharacterPathfinder2D.h"

namespace MyScript {
namespace {

/// A kind with a longer reach than this keeps its distance.
constexpr float LongestCloseReach = 3.0f;

CharacterPathfinder2D& AddPathfinding(Node& root, float radius) {
    constexpr float ElbowRoom = 0.08f;

    // The seeker gets the bare radius and the agent a little more: 0.4 becomes 0.48. Both go on
    // before CharacterPathfinder2D, whose OnCreate fetches them from this node.
    root.Add<Engine::Seeker>().Clearance = radius;
    root.Add<Engine::AvoidanceAgent>(radius + ElbowRoom);
    return root.Add<CharacterPathfinder2D>();
}

} // namespace

void AddEnemyBrain(Enemy& enemy) {
    const float reach = enemy.EnemyStatsSo->EnemyBaseStats.AttackRange;
    CharacterPathfinder2D& pathfinder = AddPathfinding(enemy.GetNode(), enemy.EnemyStatsSo->Body.Radius);

    // The pieces look for their partners from this node upwards, so it has to sit below the
    // enemy's components.
    Node& node = enemy.GetNode().AddChild("Brain");
    auto& brain = node.Add<Engine::AIBrain>();
    auto& pursue = node.Add<AIActionPathfinderToTarget2D>(pathfinder);
    auto& heroIsAlive = node.Add<Engine::AIDecisionDetectPlayer>();
    auto& seesHero = node.Add<AIDecisionCanSeeTarget>();
    auto& canAttack = node.Add<AIDecisionCanAttack>();
    auto& canCast = node.Add<AIDecisionCanUseAbility>();
    auto& isClose = node.Add<Engine::AIDecisionDistanceToTarget>();
    auto& isInRange = node.Add<Engine::AIDecisionDistanceToTarget>();
    // No distance is set here for either decision; EnemyDamage is given pointers to both.
    enemy.EnemyDamage->AIDecisionDistanceToTargetMove = &isClose;
    enemy.EnemyDamage->AIDecisionDistanceToTargetMoveRandom = &isInRange;
    const auto after = [&](float shortest, float longest) -> auto& {
        return node.Add<Engine::AIDecisionTimeInState>(shortest, longest);
    };

    auto& wait = brain.AddState("Wait");
    auto& seek = brain.AddState("Seek");
    auto& chase = brain.AddState("Chase");
    auto& hold = brain.AddState("Hold");
    auto& attack = brain.AddState("Attack");
    auto& cast = brain.AddState("Cast");
    auto& recover = brain.AddState("Recover");

    // The wait gives the player a moment to take a new wave in.
    wait.Unless(heroIsAlive, wait).When(after(0.5f, 1.0f), seek);
    seek.Do(pursue).Unless(heroIsAlive, wait).When(seesHero, chase);
    // Chase and Hold share these rules. The ability is listed ahead of the attack, which gives it
    // preference when both are ready.
    for (Engine::AIState* engaged : {&chase, &hold})
        engaged->Unless(heroIsAlive, wait).Unless(seesHero, seek).When(canCast, cast).When(canAttack, attack);
    chase.Do(pursue).When(isClose, hold);
    // Coming to a halt and setting off again test two separate decisions, so their distances can
    // differ and keep the enemy from switching back and forth.
    hold.Unless(isInRange, chase);
    attack.Do(node.Add<AIActionAttack>()).Unless(canAttack, hold).Unless(heroIsAlive, wait);

    // Two abilities never come back to back.
    cast.Do(node.Add<AIActionUseAbility>()).When(after(0.0f, 0.0f), recover);
    // There is no way from here straight to Cast. A ready attack cuts the recovery short;
    // otherwise it lasts 0.9 to 1.3 seconds.
    recover.Unless(heroIsAlive, wait).When(canAttack, attack).When(after(0.9f, 1.3f), chase);

    // A reach of exactly 3 still counts as close. With a reach of 8, the enemy sidles instead and
    // backs off when the hero is nearer than 4.
    if (reach <= LongestCloseReach) {
        recover.Do(pursue);
    } else {
        auto& sidle = node.Add<AIActionMoveRandomly>(0.5f * reach);
        // Hold leads back to itself because the sidling side is picked only in OnEnterState.
        hold.Do(sidle).When(after(1.0f, 2.0f), hold);
        recover.Do(sidle);
    }
}

} // namespace MyScript
