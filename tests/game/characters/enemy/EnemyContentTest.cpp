/*
 * Checks enemy configuration in two ways: small JSON texts must be refused or accepted by the
 * reader, and the game's own enemy data must give fair warnings. Entry and Split build the texts
 * and Parse reads them, so each case differs from a valid one only in what it is about. WarningOf
 * reduces different abilities to the same three numbers, which lets one loop judge them all.
 */
#include "engine/storage/Config.h"
#include "game/TestGame.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/config/enemies/EnemyAbilityVariants.h"
#include "game/core/GameManager.h"

namespace MyScript {
namespace {

using Kinds = FlatMap<EnemyNameType, EnemyStatsSO>;

// Doubled braces come out as single ones. The ability text is put inside the braces of the only
// object in AbilityStatsSo, so it is passed as bare members without braces of its own.
std::string Entry(std::string_view name, std::string_view classType, std::string_view ability) {
    return fmt::format(R"("{}": {{"ClassType": "{}", "RangeType": "None", "AbilityStatsSo": [{{{}}}],
        "Body": {{"Size": 1, "Radius": 0.3, "Motion": "Cast", "WindUp": 0.4}},
        "CharacterBaseStats": {{"MaximumHealth": 1, "MovementSpeed": 1}},
        "EnemyBaseStats": {{"Damage": 1, "AttackSpeed": 1, "AttackRange": 1}},
        "ExperienceRewardsStats": {{"Experience": {{"Amount": 1}}}}, "CurrencyRewardsStats": []}})",
                       name, classType, ability);
}

// Wraps the entries in one JSON object. Several entries must already be joined by commas, and a
// refused entry throws out of here.
Kinds Parse(std::string_view entries) {
    Kinds kinds;
    Engine::ConfigReader::Parse("test", fmt::format("{{{}}}", entries),
                                [&](Engine::ConfigReader& in) { in.Into(kinds); });
    return kinds;
}

// Whatever is passed as more follows the last value directly, so it has to begin with a comma.
std::string Split(int children, float strength, std::string_view more = {}) {
    return fmt::format(
        R"("Type": "Splitter", "UseOnDeath": true, "SplitterTimes": 1, "NumberOfSplitters": {}, "StatsMultiplier": {}{})",
        children, strength, more);
}

TEST(EnemyContent, RefusesWhatWouldHangAUseOrAWave) {
    const struct {
        std::string classType, ability, blamed;
    } cases[] = {
        {"Light", R"("Type": "Summon", "Enemy": [], "HasCustomAnimation": true)", "HasCustomAnimation"},
        {"Light", R"("Type": "Summon", "Enemy": [{"Enemy": "Bat", "Quantity": 1, "StatsMultiplier": 0}])",
         "StatsMultiplier"},
        {"Light", R"("Type": "JumpSlam", "DamageRadius": 1, "DamageMultiplier": 0)", "DamageMultiplier"},
        {"Light", Split(0, 1.0f), "NumberOfSplitters"},
        {"Light", Split(2, 0.0f), "StatsMultiplier"},
        {"Boss", Split(2, 1.0f), "no boss"},
    };
    // The message must name the blamed setting, so an entry refused for some other reason does not
    // pass. The boss case uses the same split that is accepted for light enemies below, which
    // leaves its class as the cause.
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { Parse(Entry("Bat", refused.classType, refused.ability)); },
                    testing::ThrowsMessage<Engine::AssetError>(testing::HasSubstr(refused.blamed)));
    }

    const auto into = [](std::string_view kind) {
        return Split(2, 1.0f, fmt::format(R"(, "EnemyStatsSo": "{}")", kind));
    };
    const std::string bat = Entry("Bat", "Light", into("Husky")) + ",";
    // Bat splits into Husky, whose own split names no other kind, so the chain ends. On the next
    // line Husky names Bat again, which closes the loop.
    EXPECT_FALSE(FindEndlessSplitter(Parse(bat + Entry("Husky", "Light", Split(2, 1.0f)))));
    EXPECT_TRUE(FindEndlessSplitter(Parse(bat + Entry("Husky", "Light", into("Bat")))));
}

struct Warning {
    float Shown;
    float Hit;
    float Seconds;
};

/// How far from its middle an ability's telegraph reaches, how far its blow does, and how long it warns for.
std::optional<Warning> WarningOf(const EnemyAbilityStatsSo& ability) {
    // A circle has to have its explosion stats, since they are read without a check.
    if (const auto* circle = dynamic_cast<const EnemyAbilityCircleCastStatsSo*>(&ability))
        return Warning{circle->CircleRadius, circle->ExplosionStats->Radius, circle->Time};
    if (const auto* jump = dynamic_cast<const EnemyAbilityJumpSlamStatsSo*>(&ability))
        return Warning{jump->DamageRadius, jump->DamageRadius, jump->JumpDuration};
    if (const auto* bomb = dynamic_cast<const EnemyAbilitySuicideStatsSo*>(&ability))
        return Warning{bomb->Radius, bomb->Radius, bomb->Time};
    // A line reaches half its width to either side, so a width of 2 matches a blow of 1. Without
    // beam stats it must have charge stats.
    if (const auto* line = dynamic_cast<const EnemyAbilityLineCastStatsSo*>(&ability))
        return Warning{line->LineWidth / 2.0f,
                       line->BeamStats ? line->BeamStats->BeamWidth : line->ChargeStats->DamageRadius, line->Time};
    // Abilities of other types have no telegraph to compare, and the caller skips them.
    return std::nullopt;
}

TEST(EnemyContent, EveryTelegraphCoversItsBlowAndCanBeLeftOnFoot) {
    constexpr float HeroRadius = 0.35f, Reaction = 0.35f;

    TestGame game;
    const float speed = GameManager::Instance().GameStatsConfiguration.PlayerBaseStats.MovementSpeed;
    for (const auto& [name, kind] : EnemyManager::Instance().EnemyStatsSos) {
        for (const auto& ability : kind.AbilityStatsSo) {
            const auto warning = WarningOf(*ability);
            if (!warning) continue;
            EXPECT_FLOAT_EQ(warning->Shown, warning->Hit) << kind.CharacterName;
            // The hero starts in the middle and has to get their whole body out after reacting.
            // With a blow of 1.5 and a speed of 5, that takes 0.35 + 1.85 / 5 = 0.72 seconds.
            EXPECT_GE(warning->Seconds, Reaction + (warning->Hit + HeroRadius) / speed) << kind.CharacterName;
        }
    }
}

} // namespace
} // namespace MyScript
