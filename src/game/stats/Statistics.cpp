/*
 * Holds one running value for each `StatisticType`, lists the values on a panel and asks for a
 * save whenever one is assigned. A change comes in through `ModifyValue`, passes the statistic's
 * rule in `Modify` and ends in `SetValue`, whose signal writes the row and requests the save.
 * Loaded records skip the rule but take the same signal, so rows need no separate refresh after a
 * load.
 */
#include "game/stats/Statistics.h"

#include "engine/storage/Config.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/KorvUtils.h"
#include "game/core/save/SaveSystem.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/SettingManager.h"

namespace MyScript {
namespace {

// The one time statistic is counted in seconds, so 90 is formatted as a span of a minute and a
// half.
std::string TextOf(StatisticType type, float value) {
    if (type != StatisticType::TotalTimeInDungeon) return KorvUtils::NumToStr(value);
    return KorvUtils::ConvertTimeSpanToReadableFormat(std::chrono::duration<double>(value));
}

} // namespace

void Statistics::ValueStat::SetValue(float value) {
    // Stored before the signal, so that a listener that calls `Value` already reads the new
    // number.
    _value = value;
    OnValueChanged.Emit(Type, value);
}

void Statistics::ValueStat::Modify(float value) {
    // With 7 held under `Highest`, 5 and 7 are dropped without a signal and 9 replaces it.
    // `Lowest` needs a starting value from a record, because at 0 it would refuse every positive
    // number.
    if (NewValueType == NewValueType::Highest && !(value > _value)) return;
    if (NewValueType == NewValueType::Lowest && !(value < _value)) return;
    SetValue(NewValueType == NewValueType::Add ? _value + value : value);
}

// The configured defaults arrive through the first save record, and not here.
Statistics::Statistics() : StatsSo(Engine::LoadConfig<StatisticStatsSo>("config/stats/statistics.json")) {
    for (const StatisticType type : Engine::Members<StatisticType>()) {
        // The assignment replaces the whole entry, its signal included, so it has to come before
        // anything connects.
        _values[type] = ValueStat(type, StatsSo.BaseStat.At(type).NewValueType);
    }
}

void Statistics::OnCreate() {
    const GameManager::SetUpScope setUp;
    SaveSystem::Own<StatisticData>(*this);
    for (auto& [type, stat] : _values) {
        AddRow(stat);
        stat.OnValueChanged.Connect(*this, [] { SaveSystem::SaveAtFrameEnd(SaveDataType::Statistic); });
    }
    Panel.Button->OnClick.Connect(*this, [this] {
        if (!SettingManager::IsAdjustingUI()) ShowPanel(!Panel.Obj->IsShown());
    });
    for (Engine::Button* button : {Panel.CloseButton, Panel.DimmedButton})
        button->OnClick.Connect(*this, [this] { ShowPanel(false); });
    DungeonRealtimeData::ReferenceInitialization();
}

void Statistics::OnEnable() {
    // Brings back the button that a tutorial dungeon hides.
    Listen<Events::GameManagerResetGame>([this] {
        Panel.Button->SetShown(true);
        ShowPanel(false);
    });
    Listen<Events::DungeonOnAfterGenerated>([this] { Panel.Button->SetShown(!DifficultyManager::IsTutorial()); });
    // Leaves the panel as it is, but works out again whether the new state calls for the dimmed
    // button.
    Listen<Events::GameManagerState>([this] { ShowPanel(Panel.Obj->IsShown()); });
}

void Statistics::ShowPanel(bool isShown) {
    Panel.Obj->SetShown(isShown);
    Panel.DimmedButton->SetShown(isShown && GameManager::CurrentState() == GameState::Menu);
}

void Statistics::AddRow(ValueStat& stat) {
    auto& row = Engine::Pool::Spawn(UIManager::GlobalStatContainerReference, *Panel.Content);
    row.LocalizeText->SetTerm(GetLocalizeTerm(stat.Type, LocalizeTextType::Description));
    row.ValueText->SetText("0");
    // The row owns the connection because the listener holds a reference to it.
    stat.OnValueChanged.Connect(
        row, [&row](StatisticType type, float value) { row.ValueText->SetText(TextOf(type, value)); });
}

std::string Statistics::GetLocalizeTerm(StatisticType type, LocalizeTextType kind) {
    const bool hasTerm = kind == LocalizeTextType::Title || kind == LocalizeTextType::Description;
    return hasTerm ? fmt::format("Statistic/{}/{}", kind, type) : std::string();
}

StatisticData Statistics::GetSaveData() {
    StatisticData record;
    for (const auto& [type, stat] : Instance()._values) record.Stats.push_back({type, stat.Value()});
    return record;
}

StatisticData Statistics::GetDefaultSaveData() {
    StatisticData record;
    for (const auto& [type, stat] : BaseStats()) record.Stats.push_back({type, stat.DefaultValue});
    return record;
}

void Statistics::SetSaveData(const StatisticData& record) {
    for (const auto& [type, value] : record.Stats) {
        // Types that the enum no longer defines have no entry to assign and are skipped, while
        // types absent from the record keep their value. A held 9 under `Highest` still becomes 4
        // if the record says 4.
        if (Engine::IsDefined(type)) SetValue(type, value);
    }
}

} // namespace MyScript
