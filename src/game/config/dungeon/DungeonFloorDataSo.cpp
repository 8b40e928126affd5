/*
 * Reads a dungeon floor: its look, its trap strengths, the enemies that appear and the currency
 * paid by type of room. The theme's file gives only a folder and two colours, and the sprites are
 * derived from fixed names inside that folder. Trap numbers may keep their defaults, but every one
 * of them has to be positive.
 */
#include "game/config/dungeon/DungeonFloorDataSo.h"

#include "engine/storage/Config.h"

namespace MyScript {

void DungeonTheme::Read(Engine::ConfigReader& in) {
    std::string folder;
    in.Required("Tiles", folder);
    in.Required("Light", Light);
    in.Required("Void", Void);

    // The folder must have been read before this is called. With the folder "crypt", "Floor1"
    // becomes tiles/crypt/Floor1, so each tile set has to use the same file names.
    const auto tile = [&](std::string_view name) { return Sprite(fmt::format("tiles/{}/{}", folder, name)); };
    PlainFloors = {tile("Floor1"), tile("Floor2"), tile("Floor3")};
    RareFloors = {tile("Floor4"), tile("Floor5"), tile("Floor6")};
    Decals = {tile("Decal1"), tile("Decal2"), tile("Decal3"), tile("Decal4")};
    Props = {tile("Prop1"), tile("Prop2"), tile("Prop3"), tile("Prop4")};
    WallProps = {tile("WallProp1"), tile("WallProp2")};
    WallCap = tile("WallCap");
    CapEdge = tile("CapEdge");
    CapCorner = tile("CapCorner");
    FaceEdge = tile("FaceEdge");
    WallShadow = tile("WallShadow");
    UpperFace = tile("WallFaceUpper");
    // Field and file names differ for the wall faces: the plain, worn and feature faces are the
    // numbered lower ones, 1 to 3.
    PlainFace = tile("WallFaceLower1");
    WornFace = tile("WallFaceLower2");
    FeatureFace = tile("WallFaceLower3");
    ShortFace = tile("WallFaceShort");
    Pillar = tile("Pillar");
    Sconce = tile("Sconce");
    Flame = tile("Flame");
}

void RoomCurrencyRewardStats::Read(Engine::ConfigReader& in) {
    in.Required("Type", Type);
    in.Required("Rewards", Rewards);
}

void DungeonFloorDataSo::Read(Engine::ConfigReader& in) {
    in.Required("FloorLevel", FloorLevel);
    in.Required("Theme", Theme);
    in.Optional("RoomClearedStatsIncrement", RoomClearedStatsIncrement);
    in.Optional("RoomCountBeforeIncrement", RoomCountBeforeIncrement);
    in.Optional("RoomTemplateType", RoomTemplateType);

    // The check also runs when the key is absent, so a default in the header has to be above 0 as
    // well.
    const auto readPositive = [&](std::string_view key, float& value) {
        in.Optional(key, value);
        in.Check(value > 0.0f, key, "must be above 0");
    };
    readPositive("TrapSpikeDamage", TrapSpikeDamage);
    readPositive("TrapSpikeActivationInterval", TrapSpikeActivationInterval);
    readPositive("TrapSawDamage", TrapSawDamage);
    readPositive("TrapSawActivationInterval", TrapSawActivationInterval);
    readPositive("TrapProjectileDamage", TrapProjectileDamage);
    readPositive("TrapProjectileActivationInterval", TrapProjectileActivationInterval);

    in.Required("EnemyStatsSos", EnemyStatsSos);
    in.Required("RoomCurrencyRewards", RoomCurrencyRewards);
    for (const RoomCurrencyRewardStats& reward : RoomCurrencyRewards) {
        // An entry counts itself, so 1 means that its type is unique. Two entries of one type both
        // count 2, and the first of them already fails. An empty list passes.
        in.Check(std::ranges::count(RoomCurrencyRewards, reward.Type, &RoomCurrencyRewardStats::Type) == 1,
                 "RoomCurrencyRewards", fmt::format("lists {} twice", reward.Type));
    }
}

} // namespace MyScript
