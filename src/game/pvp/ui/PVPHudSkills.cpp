/*
 * Drives four parts of the player's match HUD: the skill button, the button that ends a full
 * block, the row of seals with its countdowns, and the guard's shield. Each is fed by the global
 * events for special states being added and removed, and filters them down to the player and the
 * states it draws. The skill button also hangs callbacks on the role's skill element, which push
 * charge and usability into it. Seconds are read once from the player's timed state when it is
 * added; after that the views count down on their own in Update. Closing goes through the virtual
 * Register(false), which also drops what a subclass listens to.
 */
#include "game/pvp/ui/PVPHudSkills.h"

#include "engine/animation/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/kinds/pvp/skills/PVPSkillElementBase.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/player/IRole.h"
#include "game/player/Role.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/elements/SpecialStates.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/pvp/ui/PVPHud.h"
#include "game/pvp/ui/PVPHudCards.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIParts.h"

namespace game {

using UIParts::SetShown;
using namespace PVPHudShared;

// PVPSpecialStateView is not registered: it has pure virtual methods, so no object of that exact
// class can exist.
REGISTER_CLASS(UIPVPSkill);
REGISTER_CLASS(UIPVPSkillBlock);
REGISTER_CLASS(UIPVPPlayerSealBuff);
REGISTER_CLASS(UIPVPSpecialState);

namespace {

// How long the shield stays up, breaking, after the guard is gone.
constexpr float kBreakSeconds = 1;
constexpr float kSpinSeconds = 0.2f;

// Used for states that begin; the handlers for states that end ask IsPlayer alone, so that a state
// ending with the player's death still gets its display updated.
bool PlayerAlive(const Ref<IRole>& role) { return IsPlayer(role) && !role->isDead; }

// A null state matches no id, so callers need no check of their own.
bool Is(const Ref<ISpecialState>& state, SpecialStateID id) { return state && state->specialStateID == id; }

/// The seconds of the player's timed state of that kind, if they hold one.
std::optional<float> TimedSeconds(SpecialStateID id) {
    // Each step may come up empty: no role, no state element, no such state, or one that is not
    // timed. All of these give nullopt, on which the callers keep the seconds they had.
    const Ref<Role> role = Role::Current();
    const Ref<SpecialStateElement> states = role ? role->GetElement<SpecialStateElement>() : nullptr;
    const Ref<TimerSpeicalState> state = states ? states->GetState(id).As<TimerSpeicalState>() : nullptr;
    if (!state) return std::nullopt;
    return state->timer;
}

}  // namespace

// The rules

PVPSkillRules::Charge PVPSkillRules::ChargeOf(float progress) {
    // The whole part counts stored charges and the fraction fills the ring, while the percentage
    // covers both. A progress of 2.5 gives 2 stored, a ring of 0.5 and "250%".
    const int stored = static_cast<int>(progress);
    return {.ring = progress - std::floor(progress),
            .percent = std::to_string(static_cast<int>(progress * 100)) + "%",
            .stored = stored};
}

// Compares whole charges. With a maximum of 3, a progress of 2.9 truncates to 2 and still shows;
// 3.0 hides.
bool PVPSkillRules::ShowsCharging(float progress, int maxUseCount) { return static_cast<int>(progress) != maxUseCount; }

// Following the special states

void PVPSpecialStateView::Register(bool on) {
    // Unregistering first makes repeated calls harmless: Refresh may run many times, and each
    // handler must still be called once per event.
    Events::Event_PVP_OnAddSpeicalState.Unregister({this, &PVPSpecialStateView::OnAddSpeicalState});
    Events::Event_PVP_OnRemoveSpeicalState.Unregister({this, &PVPSpecialStateView::OnRemoveSpeicalState});
    if (!on) return;
    Events::Event_PVP_OnAddSpeicalState.Register({this, &PVPSpecialStateView::OnAddSpeicalState});
    Events::Event_PVP_OnRemoveSpeicalState.Register({this, &PVPSpecialStateView::OnRemoveSpeicalState});
}

void PVPSpecialStateView::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    // Dispatches to the subclass's Register, so an override must pass `on` to this class as well,
    // or these two events stay connected.
    Register(false);
}

// The skill button

void UIPVPSkill::Describe(Fields& fields) {
    FIELDS(SkillContent, skillButton, ProgressContent, progressImage, progressText, fullImage, EffectLoop, progressBG);
    OPTIONAL_FIELDS(fullParticle, useCountText);
}

void UIPVPSkill::OnChildStart() {
    if (skillButton) skillButton->AddListener({this, &UIPVPSkill::OnUseSkill});
}

void UIPVPSkill::OnUseSkill() {
    // Takes the skill from the current role at the moment of the press, not from the bound
    // `skill`. Nothing is redrawn here; the display follows through the element's callbacks.
    if (const Ref<PVPSkillElementBase> own = PVPSkillElementBase::Of(Role::Current())) own->PlayerUseSkill();
}

void UIPVPSkill::Unbind() {
    if (const Ref<PVPSkillElementBase> bound = skill.Lock()) {
        // The element holds one callback of each kind, not a list. They are cleared just when they
        // still point at this view, so that a view which has bound itself since keeps its own.
        if (bound->onProgressChanged == Callback<float>{this, &UIPVPSkill::ProgressChange})
            bound->onProgressChanged = {};
        if (bound->onCanUseChanged == Callback<bool>{this, &UIPVPSkill::OnCanUseChanged}) bound->onCanUseChanged = {};
    }
    skill = nullptr;
}

void UIPVPSkill::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    // The role or its skill may have changed since the last Refresh, so the old element is let go
    // before the new one is looked up, even if there turns out to be none.
    Unbind();
    const Ref<Role> role = Role::Current();
    const Ref<PVPSkillElementBase> own = role ? PVPSkillElementBase::Of(role) : nullptr;
    if (!InMatch() || !own) return SetShown(SkillContent, false);
    SetShown(SkillContent, true);
    skill = own;
    own->onProgressChanged = {this, &UIPVPSkill::ProgressChange};
    own->onCanUseChanged = {this, &UIPVPSkill::OnCanUseChanged};
    // The callbacks report changes, so the present state is written by hand once. Passing false
    // for the animation keeps the burst of particles for a skill that becomes ready during play.
    ProgressChange(own->currentProgress());
    CanUseSwitch(own->canUse(), false);
    if (fullImage && own->info && !own->info->icon1.empty())
        Util::LoadSprite(fullImage.Lock(), "UI/EquipmentSKill/" + own->info->icon1);
    // Removed before it is added, so that a second Refresh on the same role does not leave the
    // handler in twice.
    role->OnIsDeadChanged.Remove({this, &UIPVPSkill::OnPlayerIsDeadChanged});
    role->OnIsDeadChanged.Add({this, &UIPVPSkill::OnPlayerIsDeadChanged});
    Register(true);
}

void UIPVPSkill::ProgressChange(float progress) {
    const PVPSkillRules::Charge charge = PVPSkillRules::ChargeOf(progress);
    if (progressImage) progressImage->SetFillAmount(charge.ring);
    SetText(progressText, charge.percent);
    SetText(useCountText, std::to_string(charge.stored));
}

void UIPVPSkill::CanUseSwitch(bool value, bool withAnim) {
    const Ref<PVPSkillElementBase> bound = skill.Lock();
    SetShown(skillButton, value);
    // Being usable and being full are separate questions. With 1 of 2 charges stored and the skill
    // usable, the button and glow show, ProgressContent stays for the charge still filling, and
    // the percentage with its background goes.
    SetShown(ProgressContent, bound && PVPSkillRules::ShowsCharging(bound->currentProgress(), bound->maxUseCount));
    SetShown(progressText, !value);
    SetShown(progressBG, !value);
    if (value && withAnim && fullParticle) fullParticle->Play();
    SetShown(EffectLoop, value);
}

void UIPVPSkill::OnPlayerIsDeadChanged(bool dead) {
    if (dead) return SetShown(SkillContent, false);
    // On revival the button returns only for a role that has a PVP skill.
    if (PVPSkillElementBase::Of(Role::Current())) SetShown(SkillContent, true);
}

void UIPVPSkill::OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    // The full block has its own button in UIPVPSkillBlock, which shows on the same event.
    if (PlayerAlive(role) && Is(state, SpecialStateID::FullBlock)) SetShown(SkillContent, false);
}

void UIPVPSkill::OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    if (IsPlayer(role) && Is(state, SpecialStateID::FullBlock)) SetShown(SkillContent, true);
}

void UIPVPSkill::OnCloseComplete() {
    PVPSpecialStateView::OnCloseComplete();
    // The death handler sits on the role and not among the global events, so Register(false) does
    // not reach it.
    if (const Ref<Role> role = Role::Current())
        role->OnIsDeadChanged.Remove({this, &UIPVPSkill::OnPlayerIsDeadChanged});
    Unbind();
}

// The block button

void UIPVPSkillBlock::OnChildStart() {
    if (skillButton) skillButton->AddListener({this, &UIPVPSkillBlock::OnUseSkill});
}

void UIPVPSkillBlock::OnUseSkill() {
    const Ref<Role> role = Role::Current();
    // Ends the state and leaves the button as it is; hiding it is the work of OnRemoveSpeicalState
    // and OnRoleDie.
    if (const Ref<SpecialStateElement> states = role ? role->GetElement<SpecialStateElement>() : nullptr)
        states->RemoveState(SpecialStateID::FullBlock);
}

void UIPVPSkillBlock::Register(bool on) {
    Events::Event_PVP_OnRoleDie.Unregister({this, &UIPVPSkillBlock::OnRoleDie});
    if (on) Events::Event_PVP_OnRoleDie.Register({this, &UIPVPSkillBlock::OnRoleDie});
    PVPSpecialStateView::Register(on);
}

void UIPVPSkillBlock::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    // Starts hidden; the button appears when a full block is added.
    SetShown(SkillContent, false);
    Register(true);
}

void UIPVPSkillBlock::OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    if (!PlayerAlive(role) || !Is(state, SpecialStateID::FullBlock)) return;
    SetShown(SkillContent, true);
    if (skillButton) {
        const Ref<Entity> button = skillButton->entity;
        button->SetLocalScale(Vec3(0));
        button->SetLocalEuler({0, 0, 0});
        // A spin still running from an earlier block is stopped, or two sequences would drive the
        // same button.
        sequence.Kill();
        // Join runs the growth from 0 to 1 beside the full turn, both in 0.2 seconds. Beyond360
        // matters because 360 degrees is the same direction as 0, and a turn by the shortest way
        // would not move.
        sequence = TweenSequence(this)
                       .Append(button->TweenLocalRotation({0, 0, 360}, kSpinSeconds, RotateMode::Beyond360))
                       .Join(button->TweenScale(1, kSpinSeconds));
    }
    // Set before the ring is filled, since Update divides by it to find the speed of the drain.
    if (const std::optional<float> seconds = TimedSeconds(SpecialStateID::FullBlock)) countDownBlock = *seconds;
    if (progressImage) progressImage->SetFillAmount(1);
}

void UIPVPSkillBlock::Update() {
    // A length of zero or less is turned away here, which also keeps the division below from
    // dividing by zero.
    if (!SkillContent || !SkillContent->IsActiveSelf() || countDownBlock <= 0 || !progressImage) return;
    // Takes off this frame's share of the whole time. For a block of 4 seconds, a frame of 0.02
    // seconds removes 0.005, so a full ring is empty after 4 seconds.
    progressImage->SetFillAmount(progressImage->FillAmount() - Time::Delta() / countDownBlock);
}

void UIPVPSkillBlock::OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    if (IsPlayer(role) && Is(state, SpecialStateID::FullBlock)) SetShown(SkillContent, false);
}

void UIPVPSkillBlock::OnRoleDie(const Ref<IRole>& die, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
    // Hides the button on death without waiting for the state itself to be removed.
    if (IsPlayer(die)) SetShown(SkillContent, false);
}

// The seals' row

void UIPVPPlayerSealBuff::Describe(Fields& fields) {
    FIELDS(content, items, InvisibleObj, countDownText, blockObj, countDownTextBlock, poisonObj, poisoncountDownText);
}

void UIPVPPlayerSealBuff::OnCreate() {
    SetShown(content, true);
    SetShown(InvisibleObj, false);
    SetShown(blockObj, false);
    SetShown(poisonObj, false);
    // This view starts listening when it is created, not in Refresh as the others here do, and
    // stops on closing or destruction.
    Register(true);
}

void UIPVPPlayerSealBuff::Register(bool on) {
    Events::Event_PVP_OnRoleDie.Unregister({this, &UIPVPPlayerSealBuff::OnRoleDie});
    if (on) Events::Event_PVP_OnRoleDie.Register({this, &UIPVPPlayerSealBuff::OnRoleDie});
    PVPSpecialStateView::Register(on);
}

void UIPVPPlayerSealBuff::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    if (!InMatch()) return SetShown(content, false);
    SetShown(content, true);
    inUseItems.Clear();
    const Ref<Role> role = Role::Current();
    const Ref<SealElement> seals = role ? role->GetElement<SealElement>() : nullptr;
    const int count = seals ? seals->items.Count() : 0;
    // Slot i shows seal i. With 5 slots and 3 seals, slots 0 to 2 are filled and 3 and 4 switched
    // off; seals beyond the last slot are not shown. Just the filled slots go into inUseItems, the
    // list that Update walks.
    for (int i = 0; i < items.Count(); ++i) {
        const Ref<SealBuffItem> slot = items[i].Lock();
        if (!slot) continue;
        slot->entity->SetActive(i < count);
        if (i >= count) continue;
        slot->Refresh(seals->items[i]);
        inUseItems.Add(slot);
    }
}

void UIPVPPlayerSealBuff::OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    if (!PlayerAlive(role) || !state) return;
    switch (state->specialStateID) {
        // An invisibility without arguments is shown as one from the skill is; it is a first
        // argument other than "skill" that keeps the countdown away.
        case SpecialStateID::Invisible: {
            const Ref<Role> player = Role::Current();
            const Ref<SpecialStateElement> states = player->GetElement<SpecialStateElement>();
            const Ref<TimerSpeicalState> mine =
                states ? states->GetState(SpecialStateID::Invisible).As<TimerSpeicalState>() : nullptr;
            // An invisibility that a seal gave has no countdown of its own.
            if (mine && !mine->args.IsEmpty() && mine->args[0].Or<std::string>("") != "skill") return;
            if (mine) countDown = mine->timer;
            SetShown(InvisibleObj, true);
            SetText(countDownText, General(countDown));
            return;
        }
        case SpecialStateID::FullBlock:
            if (const std::optional<float> seconds = TimedSeconds(SpecialStateID::FullBlock)) countDownBlock = *seconds;
            SetShown(blockObj, true);
            SetText(countDownTextBlock, General(countDownBlock));
            return;
        case SpecialStateID::DeepenPoison:
            if (const std::optional<float> seconds = TimedSeconds(SpecialStateID::DeepenPoison))
                poisoncountDown = *seconds;
            SetShown(poisonObj, true);
            SetText(poisoncountDownText, General(poisoncountDown));
            return;
        default: return;
    }
}

void UIPVPPlayerSealBuff::Update() {
    for (const Weak<SealBuffItem>& slot : inUseItems)
        if (slot) slot->UpdateSeal();
    // One clock serves the three countdowns, so they step together. They go on falling while
    // hidden, which does no harm to the next showing: adding a timed state loads its own seconds
    // first.
    times += Time::Delta();
    if (times <= 1) return;
    times = 0;
    countDown -= 1;
    countDownBlock -= 1;
    poisoncountDown -= 1;
    WriteCountdowns();
}

void UIPVPPlayerSealBuff::WriteCountdowns() {
    SetText(countDownText, General(countDown));
    SetText(countDownTextBlock, General(countDownBlock));
    SetText(poisoncountDownText, General(poisoncountDown));
}

void UIPVPPlayerSealBuff::OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    // Asks for the player but not for a living one, so icons also go when a state ends at or after
    // death.
    if (!IsPlayer(role) || !state) return;
    if (state->specialStateID == SpecialStateID::Invisible) SetShown(InvisibleObj, false);
    if (state->specialStateID == SpecialStateID::FullBlock) SetShown(blockObj, false);
    if (state->specialStateID == SpecialStateID::DeepenPoison) SetShown(poisonObj, false);
}

void UIPVPPlayerSealBuff::OnRoleDie(const Ref<IRole>& die, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
    if (!IsPlayer(die)) return;
    SetShown(InvisibleObj, false);
    SetShown(blockObj, false);
}

// The guard's shield

void UIPVPSpecialState::Describe(Fields& fields) {
    FIELDS(SuiPing);
    OPTIONAL_FIELDS(animator);
}

void UIPVPSpecialState::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    // Outside a match the shield does not start listening.
    if (InMatch()) Register(true);
}

void UIPVPSpecialState::OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    if (!IsPlayer(role) || !Is(state, SpecialStateID::NextHurtIgnore)) return;
    // Cancels the delayed hiding of an earlier break. Were the guard regained 0.4 seconds after
    // breaking, that hiding would otherwise take the new shield away 0.6 seconds later.
    hide.Stop();
    SetShown(SuiPing, true);
    if (animator) animator->Play("Hold");
}

void UIPVPSpecialState::OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    if (!IsPlayer(role) || !Is(state, SpecialStateID::NextHurtIgnore)) return;
    hide.Stop();
    SetShown(SuiPing, true);
    if (animator) animator->Play("JiSuSuiPing");
    // The shield stays visible for the breaking animation and is hidden a second later. The handle
    // is kept so that a new guard, or another break, can stop this first.
    hide = Delay::Seconds(kBreakSeconds, {this, [this] { SetShown(SuiPing, false); }});
}

}  // namespace game
