/*
 * Steps a crowd of circles in a Box2D world without gravity and times each step. The constructor
 * fills the world with walls, one hero, the enemies and their shots. `Step` then sets the
 * velocities that steer them before it lets the world advance. The benchmark runs untimed steps
 * first, so timing starts on a crowd that has already closed in.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/base/Random.h"
#include "engine/scene/Time.h"

namespace {

// Each value is a single bit, since Box2D lets two fixtures meet only when each one's mask holds
// the other's category. A pair therefore has to be named on both sides.
enum Category : std::uint16_t { Wall = 1, Hero = 2, Enemy = 4, HeroShot = 8, EnemyShot = 16 };

/// The bodies and filters of a crowded fight in bare Box2D: the yardstick that the game's frame is held against.
class BareFight {
public:
    explicit BareFight(int enemies) {
        AddWalls();
        AddBall(Hero, Wall | Enemy | EnemyShot, 0.4f).SetTransform(b2Vec2_zero, 0.0f);
        for (int i = 0; i < enemies; ++i) _enemies.push_back(&AddBall(Enemy, Wall | Hero | Enemy | HeroShot, 0.35f));
        // For 200 enemies this makes 500 shots, of which every tenth, 50 in all, is the hero's.
        for (int i = 0; i < enemies * 5 / 2; ++i) {
            b2Body& shot =
                i % 10 == 0 ? AddBall(HeroShot, Wall | Enemy, 0.15f) : AddBall(EnemyShot, Wall | Hero, 0.15f);
            const Engine::Vec2 velocity = _random.OnUnitCircle() * ShotSpeed;
            // A sensor reports overlaps but is never pushed back, so the walls do not stop shots
            // and `Step` has to turn them round.
            shot.GetFixtureList()->SetSensor(true);
            shot.SetLinearVelocity({velocity.X, velocity.Y});
            _shots.push_back(&shot);
        }
    }

    void Step() {
        for (b2Body* enemy : _enemies) {
            b2Vec2 way = -enemy->GetPosition();
            // `Normalize` returns the old length and leaves a unit vector, so an enemy more than
            // one unit from the centre walks at full speed and a nearer one stands still.
            enemy->SetLinearVelocity(way.Normalize() > 1.0f ? EnemySpeed * way : b2Vec2_zero);
        }
        for (b2Body* shot : _shots) {
            const b2Vec2 position = shot->GetPosition();
            // The dot product keeps a shot from turning twice: at x = 20.1 with velocity (8, 0) it
            // is reversed, and if still outside at the next step it already heads inward and is
            // left alone.
            const bool isLeaving = std::max(std::abs(position.x), std::abs(position.y)) > HalfWidth &&
                                   b2Dot(position, shot->GetLinearVelocity()) > 0.0f;
            if (isLeaving) shot->SetLinearVelocity(-shot->GetLinearVelocity());
        }
        _world.Step(Engine::Time::FixedDelta, 8, 3);
    }

private:
    static constexpr float HalfWidth = 20.0f;
    static constexpr float EnemySpeed = 3.0f;
    static constexpr float ShotSpeed = 8.0f;

    void AddWalls() {
        const b2Vec2 corners[] = {
            {-HalfWidth, -HalfWidth}, {-HalfWidth, HalfWidth}, {HalfWidth, HalfWidth}, {HalfWidth, -HalfWidth}};
        b2ChainShape outline;
        outline.CreateLoop(corners, 4);
        Add({}, outline, Wall, Hero | Enemy | HeroShot | EnemyShot);
    }

    b2Body& AddBall(Category category, int meets, float radius) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.fixedRotation = true;
        // Centres stay within 19 of the middle on both axes, so even the largest radius, 0.4,
        // starts clear of the walls.
        definition.position = {_random.Range(1.0f - HalfWidth, HalfWidth - 1.0f),
                               _random.Range(1.0f - HalfWidth, HalfWidth - 1.0f)};
        b2CircleShape circle;
        circle.m_radius = radius;
        return Add(definition, circle, category, meets);
    }

    b2Body& Add(const b2BodyDef& definition, const b2Shape& shape, Category category, int meets) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1.0f;
        fixture.friction = 0.0f;
        fixture.filter.categoryBits = category;
        fixture.filter.maskBits = static_cast<std::uint16_t>(meets);
        b2Body& body = *_world.CreateBody(&definition);
        // Box2D clones the shape here, which is why callers may pass one from their own stack.
        body.CreateFixture(&fixture);
        return body;
    }

    Engine::Random _random{1};
    b2World _world{b2Vec2_zero};
    std::vector<b2Body*> _enemies;
    std::vector<b2Body*> _shots;
};

void PhysicsFloor(benchmark::State& state) {
    constexpr int WarmUpSteps = 300;
    BareFight fight(static_cast<int>(state.range(0)));
    for (int i = 0; i < WarmUpSteps; ++i) fight.Step();
    for ([[maybe_unused]] auto _ : state) fight.Step();
}
BENCHMARK(PhysicsFloor)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

} // namespace
