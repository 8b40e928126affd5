/*
 * Defines the enumerations through which configuration, saved data, events and the game's classes
 * talk about the same things. Each member has an explicit number, mostly in steps of five, so that
 * a new one fits between two others without moving them. `NAMED_ENUM` also makes the members
 * available at run time, which `Engine::NameOf` and `Engine::Members` rely on. Several
 * enumerations share member names but not numbers, so convert between them member by member and
 * not with a cast. Those without a member 0 have no valid zero-initialised value.
 */
#pragma once

#include "engine/base/NamedEnum.h"

/// The words that configuration, save records and terms are written in. Save records hold the numbers and terms hold
/// the names, so a member is never renumbered or renamed.
namespace MyScript {

/// What a search, a hit or a projectile aims at.
NAMED_ENUM(TargetType, None = 0, Enemy = 5, Player = 10, Interactable = 15);

/// An item may be in several of these categories.
NAMED_ENUM(ItemType, None = 0, MeleeWeapon = 5, RangeWeapon = 10, Armor = 15, Boots = 20, Gloves = 25, Ring = 30,
           Axe = 35, Hammer = 40, Sword = 45, ProjectileBook = 50, LightningBook = 55, BeamBook = 60, Dagger = 65,
           Unique = 70, Scroll = 75, Shield = 80, Necklace = 85, Special = 90);

// The numbers rise with rarity, so they can be compared. `ItemRewardType` has a random draw for
// only the first four, up to `VeryRare`.
NAMED_ENUM(RarityType, Common = 0, Uncommon = 5, Rare = 10, VeryRare = 15, Epic = 20, Legendary = 25, Mythical = 30);

// The number 5 is unused, so dividing by five leaves a hole at slot 1. Each stat here has a
// `HighestWeapon…` record in `StatisticType`, but in another order.
NAMED_ENUM(WeaponStatType, Damage = 0, AttackSpeed = 10, Range = 15, CriticalChance = 20, CriticalDamage = 25,
           LifeSteal = 30);

/// Stats that apply to the whole run.
NAMED_ENUM(OtherBuffStatType, EnemyHealth = 0, EnemyMovementSpeed = 5, EnemyAttackDamage = 10, EnemyArmor = 15,
           BronzeBonus = 20, ExperienceBonus = 25, ItemPrice = 30, SwordWeaponDamage = 65, AxeWeaponDamage = 70,
           HammerWeaponDamage = 75, DaggerWeaponDamage = 80, ProjectileBookWeaponDamage = 85,
           LightningBookWeaponDamage = 90, BeamBookWeaponDamage = 95, MeleeWeaponDamage = 100, RangeWeaponDamage = 105,
           DamageOvertimeDamage = 110, LifeStealEffective = 115, BonusDamageToLightEnemy = 120,
           BonusDamageToMediumEnemy = 125, BonusDamageToHeavyEnemy = 130, BonusDamageToSpecialEnemy = 135,
           BonusDamageToCommanderEnemy = 140, BonusDamageToBossEnemy = 145);

// A prefix names the weapon that the stat belongs to; `KnockBackForce` has none.
NAMED_ENUM(WeaponSpecialStatType, ProjectileBookProjectileCount = 0, BeamBookLength = 5, BeamBookWidth = 10,
           LightningBookRangePerTarget = 15, LightningBookTarget = 20, LightningBookDamageReduction = 25,
           KnockBackForce = 30, HammerExplosionRadius = 35);

// `CharacterStatTable` finds a stat's slot by dividing its number by five, and it has eight slots.
// `FlatDamageReduction` is 35 / 5 = 7, the last one, and slot 3 is free because 15 is unused. A
// new member must be a multiple of five: 36 would also land in slot 7 and share its value. A
// member numbered 40 would need slot 8, where `at` throws until the array grows.
NAMED_ENUM(CharacterStatType, Armor = 0, MovementSpeed = 5, BlockDamageChance = 10, MaximumHealth = 20,
           DashCooldownReduction = 25, DamageReductionPercentage = 30, FlatDamageReduction = 35);

NAMED_ENUM(StatUnitType, None = 0, Percentage = 5, Second = 10);

// A zero-initialised value means `Add`.
NAMED_ENUM(StatIncrementType, Add = 0, Multiply = 5);

/// Whether more of a stat is good news or bad.
NAMED_ENUM(StatColorType, Positive = 0, Negative = 5);

// `PlayerStatsSo::LoadAll` walks all members and demands an entry for each one except `None`, so a
// hero added here also needs one in `heroes.json`.
NAMED_ENUM(CharacterType, None = 0, Lyra = 5, Knight = 10, Barbarian = 15, Pyromancer = 20, Witch = 25, Assassin = 30,
           Wizard = 35, Dwarf = 40, Elf = 45);

// There is no member 0. `SkeletonBoss` takes 39 to stay below the demons, which start at 40. A
// range of numbers still doesn't cover every skeleton, as plain `Skeleton` is 145.
NAMED_ENUM(EnemyNameType, SkeletonSword = 5, SkeletonShield = 10, SkeletonMage = 15, SkeletonGhost = 20,
           SkeletonCommander = 25, SkeletonAxe = 30, SkeletonArcher = 35, SkeletonBoss = 39, DemonAxe = 40,
           DemonClaw = 45, DemonDestroyer = 50, DemonHero = 55, DemonImp = 60, DemonShaman = 65, DemonTank = 70,
           Bat = 75, BigMushroom = 80, GoblinKing = 85, GoblinMage = 90, GoblinMelee = 95, GoblinRange = 100,
           HugeMushroom = 105, SmallMushroom = 110, Vampire = 115, Beholder = 120, DarkGoblin = 125, Hellhound = 130,
           Husky = 135, Necromancer = 140, Skeleton = 145, Zombie = 150, Elemental = 155, Cerberus = 160);

// Every class but `None` has a field in `EnemyClassValueStats` and a `BonusDamageTo…Enemy` member
// in `OtherBuffStatType`, so a new class touches all three. The bonuses follow the same order, 115
// higher: `Light` is 5 and its bonus 120, `Boss` is 30 and its bonus 145.
NAMED_ENUM(EnemyClassType, None = 0, Light = 5, Medium = 10, Heavy = 15, Special = 20, Commander = 25, Boss = 30);

NAMED_ENUM(EnemyRangeType, None = 0, Melee = 5, Range = 10);

NAMED_ENUM(ProjectileType, None = 0, TargetOnce = 5, Chase = 10, RandomDirection = 15,
           RandomDirectionDelayTargetOnce = 20, Spread = 25);

// `Chase` is 5 here but 10 in `ProjectileType`.
NAMED_ENUM(ProjectileEnemyVisualType, Basic = 0, Chase = 5, Bounce = 10);

NAMED_ENUM(ProjectileEnemyColorType, Yellow = 0, Green = 5, Purple = 10, Blue = 15);

/// Each category has a block of a hundred.
NAMED_ENUM(ItemName, None = 0, Sword = 100, Hammer = 200, Axe = 300, ProjectileBook = 400, BeamBook = 500,
           LightningBook = 600, RedTunic = 700, IronVest = 705, LeatherArmor = 710, ArcaneRobe = 715, RoyalVest = 720,
           CaptainArmor = 725, EvergreenPlate = 730, GoldenTideArmor = 735, LeatherBoots = 800, ScoutBoots = 805,
           SteelBoots = 810, RangerBoots = 815, EnchantedBoots = 820, TravelersBoots = 825, RoyalFootguards = 830,
           FirestrideBoots = 835, BlackGloves = 900, BattleGloves = 905, AquaGauntlets = 910, AmberMitts = 915,
           RedKnightGloves = 920, NightbaneGauntlets = 925, ShadowGrips = 930, DarkflameGloves = 935, GarnetRing = 1000,
           RedBandedRing = 1005, SapphireRing = 1010, GemstoneRing = 1015, AmethystRing = 1020, AzureStoneRing = 1025,
           RingOfStrength = 1030, RubyNightRing = 1035, CrystalblueRing = 1040, Dagger = 1100, PyromancerWeapon = 1200,
           KnightWeapon = 1205, BarbarianWeapon = 1210, WizardWeapon = 1215, WitchWeapon = 1220, AssassinWeapon = 1225,
           DwarfWeapon = 1230, ElfWeapon = 1235, TribalNecklace = 1300, SunstoneNecklace = 1305,
           GeometricPendant = 1310, CrimsonPendant = 1315, MysticPendant = 1320, EmeraldPendant = 1325,
           ScarletNecklace = 1330, SandstoneAmulet = 1335, WoodenShield = 1400, BronzeBuckler = 1405,
           WarriorShield = 1410, IroncladShield = 1415, GoldEmblemShield = 1420, BattleguardShield = 1425,
           SeafoamShield = 1430, GoldenCrossShield = 1435, OldScroll = 1500, SpellSheet = 1505, ScrollOfWisdom = 1510,
           EnchantedParchment = 1515, SealedScroll = 1520, SacredScroll = 1525, AncientScroll = 1530,
           SkyfadedScroll = 1535);

/// Bronze lasts for one run; gold and diamonds are kept.
NAMED_ENUM(CurrencyType, Bronze = 0, Gold = 5, Diamond = 10);

// `EffectType` repeats these names with numbers of its own.
NAMED_ENUM(StatusEffectType, None = 0, Stun = 5, SlowMovementSpeed = 10, SlowAttackSpeed = 15, DamageOvertime = 20,
           Invulnerable = 25);

// `Tutorial` sits between `None` and `Normal`, so a test for `Normal` or above leaves out both of
// them but lets `Endless` through.
NAMED_ENUM(DifficultyType, None = 0, Tutorial = 3, Normal = 5, Hard = 10, VeryHard = 15, Extreme = 20, Hell = 25,
           Endless = 30);

NAMED_ENUM(EnemyAbilityType, None = 0, Teleport = 5, Projectile = 10, CircleCast = 15, Dash = 20, Suicide = 25,
           Splitter = 30, JumpSlam = 35, Summon = 40, LineCast = 45);

// There is no `None`: a zero-initialised room is an `Entrance`. The numbers don't group related
// rooms, as `Boss` is 20 and `BossFoyer` 50.
NAMED_ENUM(DungeonRoomType, Entrance = 0, NormalEnemy = 5, HardEnemy = 10, ExtremeEnemy = 15, Boss = 20, Shop = 25,
           Reward = 30, Corridor = 35, Secret = 40, Exit = 45, BossFoyer = 50, Endless = 55);

NAMED_ENUM(NPCType, None = 0, Shop = 5);

// No member is 0, so the `Type{}` in `PowerupStat` names no powerup until `Read` fills it, which
// is why the key is required there. Names can differ from the stat that they resemble:
// `BlockChance` here, `BlockDamageChance` in `CharacterStatType`. `EnemyArmor` is 46 to stay
// beside the other enemy stats, since 50 is taken.
NAMED_ENUM(PowerupType, AttackDamage = 5, AttackSpeed = 10, Range = 15, CriticalChance = 20, CriticalDamage = 25,
           EnemyHealth = 35, EnemyMovementSpeed = 40, EnemyAttackDamage = 45, EnemyArmor = 46, BronzeBonus = 50,
           ExperienceBonus = 55, ItemPrice = 60, Armor = 65, MovementSpeed = 70, BlockChance = 75, MaximumHealth = 80,
           DamageReductionPercentage = 85, FlatDamageReduction = 90, RiskyPlay = 150, RangedFavor = 155,
           MeleeFavor = 160, ThornArmor = 250, Invulnerable = 255, GoldGiver = 350, GreaterSword = 450,
           GreaterHammer = 455, GreaterAxe = 460, GreaterProjectileBook = 465, GreaterLightningBook = 470,
           GreaterBeamBook = 475, Restoration = 480, GreaterDagger = 485, LifeSteal = 490, FirstBounty = 495,
           BronzeReserve = 500);

// Plain counts come first, records start at 500 and running totals at 1000. Don't compute a
// record's number from a stat's number, because the orders differ. Weapon `Damage` is 0, yet 500
// is the critical damage record and 510 the damage one. `MaximumHealth` is 20 among the character
// stats, and 530 + 20 gives `HighestDungeonLevel` instead of 545.
NAMED_ENUM(StatisticType, EnemyDefeated = 0, RoomCleared = 5, GoldCollected = 10, ChestCollected = 15,
           LevelUpTimes = 30, PowerupReRollTimes = 40, HighestWeaponCriticalDamage = 500,
           HighestWeaponAttackSpeed = 505, HighestWeaponDamage = 510, HighestWeaponRange = 515,
           HighestWeaponCriticalChance = 520, HighestWeaponLifeSteal = 525, HighestCharacterArmor = 530,
           HighestCharacterMovementSpeed = 535, HighestCharacterBlockDamageChance = 540,
           HighestCharacterMaximumHealth = 545, HighestDungeonLevel = 550, HighestEndlessGameModeFloor = 555,
           TotalDamageDealt = 1000, TotalDamageTaken = 1005, TotalHealing = 1010, TotalTimeInDungeon = 1015);

/// How a tracked statistic takes a new value. `None` replaces it.
NAMED_ENUM(NewValueType, None = 0, Highest = 5, Lowest = 10, Add = 15);

NAMED_ENUM(HealingSourceType, None = 0, LifeSteal = 5, Powerup = 10);

// The numbers rise with visibility. `PlayerVisual` uses the two ends for a teleport.
NAMED_ENUM(VisualType, Invisible = 0, Transparent = 5, Visible = 10);

/// Where an enemy's ability puts what it summons or moves.
NAMED_ENUM(SpawnLocationType, Random = 0, NearPlayer = 5, FarPlayer = 10);

NAMED_ENUM(TrapType, Projectile = 0, Saw = 5, Spike = 10);

/// Whether the combat rooms of a floor have traps.
NAMED_ENUM(DungeonRoomTemplateType, Normal = 0, IncludeTrap = 5, OnlyTrap = 10);

/// `Full` is the look of an upgrade that has reached its maximum.
NAMED_ENUM(ButtonStateType, Normal = 0, Full = 5);

/// The effects that only one hero's lasting levels give.
NAMED_ENUM(CharacterProgressionCustomType, LyraWeaponDamageDealt = 0, KnightWeaponDamageDealt = 5,
           KnightWeaponIgnoreArmor = 10, BarbarianWeaponDamageDealt = 15, BarbarianWeaponDealtMaxHP = 20,
           PyromancerWeaponExtraBurnDamage = 25, PyromancerWeaponProjectileCount = 30, WitchWeaponDamageDealt = 35,
           WitchWeaponAttackAddStack = 40, Revive = 45, AssassinWeaponDealtTrueDamage = 50,
           AssassinIncreaseWeaponDamageOnMovementSpeed = 55, WizardProjectileBounce = 60, WizardDashExplosion = 65,
           WizardProjectilePierce = 70, DwarfWeaponDamageDealt = 75, DwarfWeaponMSSlow = 80, DwarfWeaponASSlow = 85,
           ElfWeaponDamageDealt = 90, ElfWeaponAdditionalBeam = 95);

// `Chosen` is the default and needs an `ItemName` beside it. `ItemRewardsStats::Stats::Read`
// rejects an item next to any other member, so a new kind of random draw is covered by that check.
NAMED_ENUM(ItemRewardType, Chosen = 0, Random = 5, RandomWeapon = 10, RandomCommonRarity = 15,
           RandomUncommonRarity = 20, RandomRareRarity = 25, RandomVeryRareRarity = 30);

NAMED_ENUM(ExperienceRewardType, Character = 5, CharacterProgression = 10);

// `PlayerReference::FollowTutorial` matches single states by equality and reacts to
// `CharacterMovement`, `CharacterDash` and `Powerup`. A new step that teaches a control needs its
// own call there.
NAMED_ENUM(TutorialStateType, None = 0, Introduction = 5, CharacterMovement = 10, CharacterDash = 15,
           CharacterInteraction = 20, Dungeon = 25, Powerup = 30, Minimap = 35, MinimapTeleport = 40,
           BronzeAndGold = 50, FirstBossCleared = 55, CharacterWeapon = 60, FirstEnemyRoom = 65, Inventory = 70,
           CheckPowerup = 75, InventoryUI = 80);

// `None` can be written in a file like any other preset, and `CameraShakeStats` then still reports
// that it has a shake.
NAMED_ENUM(CameraShakeType, None = 0, PlayerHit = 5, SuicideExplosion = 10, JumpSlam = 15, ProjectileLight = 20,
           ProjectileMedium = 25, ProjectileHeavy = 30);

NAMED_ENUM(ItemSourceType, None = 0, Character = 5, Shop = 10, EnemyDrop = 15, Chest = 20);

/// The reasons for which the dungeon can be paused.
NAMED_ENUM(StopTimeType, None = 0, Setting = 5, Inventory = 10, Powerup = 15, Quest = 20, AllItemInfo = 30);

// `EnemyDefeated` and `RoomCleared` are 10 and 20 here but 0 and 5 in `StatisticType`.
NAMED_ENUM(QuestType, DailyQuestCompleted = 5, EnemyDefeated = 10, BossCommanderSlain = 15, RoomCleared = 20,
           FloorPassed = 25, ItemBought = 30, BronzeEarned = 35, GoldEarned = 40);

// Highest values are numbered from 5, totals from 100.
NAMED_ENUM(AchievementType, HighestDungeonFloorLevel = 5, HighestCharacterLevel = 10, HighestPowerupCardLevel = 15,
           HighestPermanentBuffLevel = 20, HighestEndlessModeFloorLevel = 25, TotalEnemyDefeated = 100,
           TotalRoomCleared = 105);

/// The answer of every `Can…` check. `None` means that it is allowed.
NAMED_ENUM(ErrorType, None = 0, NotEnoughBronze = 5, NotEnoughGold = 10, NotEnoughDiamond = 15, NotEnoughQuantity = 20,
           NotEnoughResources = 25, NotEnoughLevel = 30, MaximumLevelReached = 35, MaximumSlotReached = 40,
           MaximumWeightReached = 45, ItemTypeRestriction = 50, SomethingWentWrong = 55, ResetPermanentBuff = 60,
           UniqueItem = 65, CharacterNotSelected = 70, ItemEquipped = 80, CardNotAvailable = 85,
           ActionCanBeDoneOnce = 90, CardAlreadyEquipped = 95, DifficultyNotSelected = 100, ItemNotExisted = 105,
           ItemNotEquipped = 110);

// Numbering starts at 10, so neither 0 nor 5 is a setting.
NAMED_ENUM(SettingGameplayType, FPS60 = 10, IncreaseMovementSpeed = 15, UseSimpleFogOfWar = 20,
           ShowMinimapWhenCombat = 25, AutoEquipItem = 30, ShowEnemyHealthBar = 35,
           ContinuouslyClaimAchievementRewards = 40, ShowFPS = 45, ScreenShake = 50);

NAMED_ENUM(SettingSoundType, BackgroundMusic = 5, Effect = 10, UI = 15);

// The first four names are also in `StatusEffectType`, five higher: `Stun` is 0 here and 5 there.
// The pattern ends at `Invulnerable`, which is 25 in both; taking five off it would give `Spawn`.
NAMED_ENUM(EffectType, Stun = 0, SlowMovementSpeed = 5, SlowAttackSpeed = 10, DamageOvertime = 15, Spawn = 20,
           Invulnerable = 25, Heal = 30, WizardDashExplosion = 35, Shield = 40);

NAMED_ENUM(SoundType, None = 0, SwordAttack = 5, AxeAttack = 10, HammerAttack = 15, SpearAttack = 20,
           ProjectileAttack = 25, LightningAttack = 30, BeamAttack = 35, HammerExplosion = 40, IceAttack = 45,
           CoinPickup = 50, NukeExplosion = 55, ButtonClick = 60, LevelUp = 65, ItemSell = 70, Error = 75,
           Teleport = 80, EnterTheDungeon = 85, OpenChest = 90, Explosion = 95, JumpSlam = 100);

// There is no `None`, so a source left at zero counts as `Monster`. The number 80 is unused.
NAMED_ENUM(CurrencySourceType, Monster = 0, BuyItem = 5, SellItem = 10, RefreshShop = 15, StageBonus = 20,
           StartDungeon = 25, PermanentBuffUpgrade = 30, DungeonRoomCleared = 35, Chest = 40, PowerupGoldGiver = 45,
           X2RewardAd = 50, ResetPermanentBuffStats = 55, RefundPermanentBuffStats = 60, Quest = 65, Achievement = 70,
           PowerupCard = 75, PowerupBronzeReserve = 85, Test = 90);

// Each of these belongs to one manager, which also names it (`GameManager::State`). They stand here because events
// carry them, and an enumeration inside a class cannot be declared ahead.

NAMED_ENUM(GameState, Menu = 0, Playing = 5);
NAMED_ENUM(MainMenuState, None = 0, CharacterSelection = 5, DifficultySelection = 10, PermanentBuffSelection = 15,
           PowerupCardSelection = 20);
NAMED_ENUM(EndlessState, None = 0, Shop = 5, Spawn = 10, Clearing = 15, Penalty = 20, Deathmatch = 25, End = 30,
           Lose = 35);
NAMED_ENUM(DungeonCompleteState, None = 0, Revive = 5, Recap = 10);
// No member is 0, so a position must be set explicitly.
NAMED_ENUM(LayoutPositionType, BottomLeft = 5, MiddleTop = 10);
NAMED_ENUM(RewardVideoAdType, None = 0, ReviveOnce = 5, X2RewardsRecapDungeon = 10);
NAMED_ENUM(SignInType, Normal = 0, Upload = 5, Download = 10, EndlessLeaderboard = 15);

/// The parts of the HUD that the player can move and resize (`SettingManager::UIType`).
NAMED_ENUM(HudElementType, BossHPBar = 10, ShopPanel = 15, StatisticPanel = 20, PowerupPanel = 25, InventoryPanel = 30,
           StatsPanel = 35, StationaryMovementJoystick = 40, DashButton = 45);

} // namespace MyScript
