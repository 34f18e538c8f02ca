/*
 * Decides which buffs a combatant may hold together, and tells listeners as they come and go.
 * AddBuff asks Admits, looks up the table row, then creates the buff or adds a layer, and restarts
 * its countdown. A countdown that completes calls Remove directly, while RemoveBuff wraps the same
 * method and also raises onRemoveBuff. Listeners may call back in, so the list is changed before
 * they are told.
 */
#include "game/player/buffs/Buff.h"

#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/TalentTables.h"

namespace game {
namespace {

using enum BuffID;

/// Each buff with those that refuse it.
const OrderedMap<BuffID, List<BuffID>> rejectBuffConfig = {
    {Draw, {Shot, Reload, DrawBreak, EquipArrow, UseEagleEyeSkill, PVPSkill, PVPSkillAnim}},
    {Shot, {DrawBreak, PreDrawBreak, Reload, EquipArrow, UseEagleEyeSkill, PVPSkill, PVPSkillAnim}},
    {HoldBreath, {EnterShow, Reload, EquipArrow, PVPSkillAnim}},
    {Reload, {Draw, InitPlayer, Shot, UseEagleEyeSkill, NodeMoving, PVPSkill}},
    {UseEagleEyeSkill, {Shot, Reload, Draw, HoldBreath, EquipArrow}},
    {PVPSkill, {Shot, Reload, Draw, HoldBreath, EquipArrow, Death, PVPSkillAnim}},
    {EquipArrow, {Reload, Shot, UseEagleEyeSkill, PVPSkill}},
    {DrawFull, {Reload, PVPSkillAnim}},
    {Death, {Reload, Shot, UseEagleEyeSkill, EquipArrow, Draw}},
};

/// A buff that can only be held together with its base.
struct Dependency {
    BuffID base;
    BuffID dependent;
};
constexpr Dependency BaseBuffConfig[] = {{Draw, DrawShot}};

Ref<BuffData> RowOf(BuffID id) {
    const std::string name = ToString(id);
    return Table<BuffData>().Where([&](const BuffData& row) { return row.buffID == name; });
}

}  // namespace

Buff::Buff(BuffID id, const BuffData& row) : buffID(id), type(row.type), maxLayCount(row.maxLayCount) {
    // A duration of 0 means no timer, and the countdown methods below then do nothing.
    if (row.duation != 0) duationTime = New<Timer>(row.duation);
}

void Buff::Start() {
    if (duationTime) duationTime->Start();
}

void Buff::Restart() {
    if (duationTime) duationTime->Restart();
}

void Buff::Stop() {
    if (duationTime) duationTime->Stop();
}

void Buff::Pause() {
    if (duationTime) duationTime->Pause();
}

void Buff::SetTime(float time) {
    if (duationTime) duationTime->SetDefaultTime(time);
}

Ref<Buff> BuffElement::GetBuff(BuffID id) const {
    return buff.Find([id](const Ref<Buff>& each) { return each->buffID == id; });
}

// The table works one way and only on the newcomer: Reload keeps HoldBreath out, yet HoldBreath
// does not stop Reload, and nothing already held is dropped. DrawShot is refused unless Draw is
// held.
bool BuffElement::Admits(BuffID id) const {
    for (const auto [base, dependent] : BaseBuffConfig) {
        if (id == dependent && !ContainBuff(base)) return false;
    }
    const List<BuffID>* blockers = rejectBuffConfig.Find(id);
    return !blockers || !blockers->Any([this](BuffID blocker) { return ContainBuff(blocker); });
}

Ref<Buff> BuffElement::AddBuff(BuffID id, BuffType type, int maxLayCount, float time) {
    if (!Admits(id)) return nullptr;
    Ref<BuffData> row = RowOf(id);
    if (!row) row = BuffData::GetDefault(id, type, time, maxLayCount);

    Ref<Buff> added = GetBuff(id);
    const bool isLayered = row->type == BuffType::AdditionRestart;
    // A buff that does not stack is taken only if its type is Ignore and it is not held yet. A
    // repeated add returns empty and leaves the running countdown alone.
    if (!isLayered && (added || row->type != BuffType::Ignore)) return nullptr;
    if (!added) {
        added = Create(id, *row);
    } else if (added->layCount < added->maxLayCount) {
        // With a maxLayCount of 3, four adds give 1, 2, 3 and 3 layers, and each of them restarts
        // the countdown.
        ++added->layCount;
    }
    added->Restart();

    // A listener may remove the buff again at once, so the one returned is not sure to be held
    // still.
    Events::Event_AddBuff.Dispatch(added);
    onAddBuff(added);
    return added;
}

Ref<Buff> BuffElement::Create(BuffID id, const BuffData& row) {
    const auto created = New<Buff>(id, row);
    if (created->duationTime) created->duationTime->OnComplete += {this, [this, id] { Remove(id); }};
    buff.Add(created);
    return created;
}

Ref<Buff> BuffElement::Remove(BuffID id) {
    const Ref<Buff> removed = GetBuff(id);
    if (!removed) return nullptr;
    removed->Stop();
    // Out of the list before the event, so listeners that ask ContainBuff find it gone. What
    // depends on it follows after the event: removing Draw also removes DrawShot, with an event of
    // its own.
    buff.Remove(removed);
    Events::Event_RemoveBuff.Dispatch(removed);
    for (const auto [base, dependent] : BaseBuffConfig) {
        if (id == base) Remove(dependent);
    }
    return removed;
}

bool BuffElement::RemoveBuff(BuffID id) {
    const Ref<Buff> removed = Remove(id);
    if (removed) onRemoveBuff(removed);
    return static_cast<bool>(removed);
}

void BuffElement::RemoveAllBuff() {
    // Walks a copy from the newest back, because listeners may change the real list. A buff that
    // has gone meanwhile is passed over, and one added meanwhile stays.
    for (List<Ref<Buff>> held = buff; !held.IsEmpty(); held.pop_back()) RemoveBuff(held.Last()->buffID);
}

void BuffElement::Clear() {
    // The list is emptied before the timers stop, and no event is raised.
    for (const Ref<Buff>& dropped : std::exchange(buff, {})) dropped->Stop();
}

}  // namespace game
