/*
 * Builds tutorial steps and conditions from their JSON entries. Both creators read the kind from
 * the entry, look up its maker in a table, create the object, set the shared fields and then let
 * the object read its own settings. A kind without a row is logged and gives null, so the caller
 * has to be ready for that. The GuideRead helpers turn missing and null values into 0, false or
 * empty text, which lets entries leave keys out.
 */
#include "game/guide/GuideInfoCreator.h"

#include <functional>
#include <map>

#include "game/guide/GuideBasicNodes.h"
#include "game/guide/GuideBattleNodes.h"
#include "game/guide/GuideButtonNodes.h"
#include "game/guide/GuideFeatureNodes.h"
#include "game/guide/GuideNodeUIClick.h"
#include "game/guide/GuideTriggers.h"

namespace game {
namespace {

// Gives every class a plain function of one signature, so that a table can hold pointers to them.
// The creators cast the result back and use it without a check, so a class in kNodes must derive
// from GuideNode and one in kTriggers from GuideTrigger.
template <class T>
Ref<Object> Make() {
    return New<T>();
}

using Maker = Ref<Object> (*)();

// A new kind of step needs a row here, or GuideNodeCreate refuses its entries. BuyWeapon and
// GUideNodeBuy are separate kinds with separate classes.
const std::map<GuideNodeState, Maker> kNodes{
    {GuideNodeState::OpenMask, Make<GuideNodeOpenMask>},
    {GuideNodeState::CloseMask, Make<GuideNodeCloseMask>},
    {GuideNodeState::UIClickButton, Make<GuideNodeUIClick>},
    {GuideNodeState::PopWindow, Make<GuideNodeDialog>},
    {GuideNodeState::NewbieStartBtn, Make<GuideNodeNewbieStartBtn>},
    {GuideNodeState::NewbieNextLevel, Make<GuideNodeNewbieNextLevel>},
    {GuideNodeState::NewbieOpenShop, Make<GuideNodeNewbieOpenShop>},
    {GuideNodeState::NewbieSight, Make<GuideNodeNewbieSight>},
    {GuideNodeState::NewbieFire, Make<GuideNodeNewbieFire>},
    {GuideNodeState::ClearSkillCD, Make<GuideNodeClearSkillCD>},
    {GuideNodeState::Waiting, Make<GuideNodeWaiting>},
    {GuideNodeState::HideUIElement, Make<GuideNodeHideUIElement>},
    {GuideNodeState::BuyWeapon, Make<GuideNodeNewbieBuyWeapon>},
    {GuideNodeState::SelectChapter, Make<GuideNodeNewbieSelectChapter>},
    {GuideNodeState::HighLight, Make<GuideNodeHighLight>},
    {GuideNodeState::GUideNodeBuy, Make<GUideNodeBuy>},
    {GuideNodeState::WaitAniClose, Make<GuideNodeWaitLevelSelectAniClose>},
    {GuideNodeState::GoSelectUI, Make<GuideNodeNewBieGoSelectUI>},
    {GuideNodeState::GuideNodeGVEDifMove, Make<GuideNodeGVEDifMove>},
    {GuideNodeState::GuideNodeUpWeaponPart, Make<GuideNodeUpWeaponPart>},
    {GuideNodeState::GuideNodeWaitPlotPopEnd, Make<GuideNodeWaitPlotPopEnd>},
    {GuideNodeState::GuideNodeUseSkill, Make<GuideNodeUseSkill>},
    {GuideNodeState::GuideDominance, Make<GuideDominance>},
    {GuideNodeState::ContinueKillBlacklist, Make<GuideContinueKillBlacklist>},
};

// The kinds here are numbered apart from those of the steps: SelectChapter occurs in both enums,
// and here it makes a GuideTriggerOpenChapter.
const std::map<GuideTriggerType, Maker> kTriggers{
    {GuideTriggerType::StartGame, Make<GuideTriggerStartGame>},
    {GuideTriggerType::BattleStart, Make<GuideTriggerBattleStart>},
    {GuideTriggerType::BattleWin, Make<GuideTriggerBattleWin>},
    {GuideTriggerType::BattleLose, Make<GuideTriggerBattleLose>},
    {GuideTriggerType::LevelUp, Make<GuideTriggerLevelUp>},
    {GuideTriggerType::OpenUI, Make<GuideTriggerOpenUI>},
    {GuideTriggerType::TutorialEnd, Make<GuideTriggerTutorialEnd>},
    {GuideTriggerType::PowerEnough, Make<GuideTriggerPowerEnough>},
    {GuideTriggerType::MaxPowerUnenough, Make<GuideTriggerMaxPowerUnenough>},
    {GuideTriggerType::NewbieStart, Make<GuideTriggerNewbieStart>},
    {GuideTriggerType::ExecuteLevelID, Make<GuideTriggerExecuteLevelID>},
    {GuideTriggerType::EPChange, Make<GuideTriggerEPChange>},
    {GuideTriggerType::WeaponLevel, Make<GuideTriggerWeaponLevel>},
    {GuideTriggerType::SelectModel, Make<GuideTriggerSelectModel>},
    {GuideTriggerType::BattleExit, Make<GuideTriggerBattleExit>},
    {GuideTriggerType::GrovenStart, Make<GuideTriggerGrovenStart>},
    {GuideTriggerType::GuideTriggerWeaponPartCheck, Make<GuideTriggerWeaponPartCheck>},
    {GuideTriggerType::GuideTriggerWeaponWin, Make<GuideTriggerWeaponWin>},
    {GuideTriggerType::SelectChapter, Make<GuideTriggerOpenChapter>},
    {GuideTriggerType::GVEPlayNum, Make<GuideTriggerGVEPlayNum>},
    {GuideTriggerType::ChapterNum, Make<GuideTriggerChapterNum>},
    {GuideTriggerType::MissionUnLock, Make<GuideTriggerMissionUnLock>},
};

/// These two keep the mask opaque whatever the entry says.
bool ReadsTranparent(GuideNodeState kind) {
    return kind != GuideNodeState::GuideDominance && kind != GuideNodeState::ContinueKillBlacklist;
}

}  // namespace

GuideInfoCreator& GuideInfoCreator::Instance() {
    // Created on the first call and kept until the program ends.
    static GuideInfoCreator instance;
    return instance;
}

Ref<GuideNode> GuideInfoCreator::GuideNodeCreate(const Json& data) const {
    const GuideNodeState kind = GuideRead::Enum<GuideNodeState>(data.Find("NodeState"));
    const auto maker = kNodes.find(kind);
    if (maker == kNodes.end()) {
        Log::Error("引导节点尝试创建未知类型节点{}", static_cast<int>(kind));
        Log::Error("引导节点生成错误");
        return nullptr;
    }
    const Ref<GuideNode> node = maker->second().As<GuideNode>();
    // A GoSelectUI step keeps its default describe, even when the entry has a text.
    if (kind != GuideNodeState::GoSelectUI) node->describe = GuideRead::Text(data.Find("describe"));
    if (ReadsTranparent(kind)) node->Tranparent = GuideRead::Bool(data.Find("Tranparent"));
    // The shared fields are set before ReadEntry, so a step's own reading can rely on them and has
    // the last word.
    node->NodeState = kind;
    node->ReadEntry(data);
    return node;
}

Ref<GuideTrigger> GuideInfoCreator::GuideTriggerCreator(const Json& data) const {
    const GuideTriggerType kind = GuideRead::Enum<GuideTriggerType>(data.Find("guideTriggerType"));
    const auto maker = kTriggers.find(kind);
    if (maker == kTriggers.end()) {
        Log::Error("引导触发器生成错误");
        return nullptr;
    }
    const Ref<GuideTrigger> trigger = maker->second().As<GuideTrigger>();
    trigger->guideTriggerType = kind;
    // A condition gets only the config object, whereas a step gets its whole entry. Without a
    // config key ReadConfig isn't called, and the condition keeps its defaults.
    if (const Json* config = data.Find("config")) trigger->ReadConfig(*config);
    return trigger;
}

namespace GuideRead {

// Goes by the value's text, so a value whose text is 12 gives 12.
int Int(const Json* value) { return value && !value->IsNull() ? Util::ToInt(value->ToText()) : 0; }

bool Bool(const Json* value) {
    if (!value || value->IsNull()) return false;
    const std::string text = value->ToText();
    constexpr std::string_view kTrue = "true";
    // Lengths must match too, and only the entry's text is lowered, so kTrue has to stay in lower
    // case. "True" and "TRUE" count as true, while "1" and "yes" are false.
    return std::ranges::equal(text, kTrue, [](char a, char b) { return std::tolower(a) == b; });
}

std::string Text(const Json* value) { return value && !value->IsNull() ? value->ToText() : ""; }

}  // namespace GuideRead

// A JSON null leaves the record as it was, so a config keeps its defaults. The record is passed
// without its type, so the type argument must describe the very object that the pointer leads to.
void MapConfig(const Type& type, void* record, const Json& json) {
    if (json.IsNull()) return;
    JsonReader().Read(type, record, json);
}

}  // namespace game
