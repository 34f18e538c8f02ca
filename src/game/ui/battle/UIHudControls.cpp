// The HUD's controls: they hand drags to the battle, offer the cancel area while the trigger draws the bow, and count
// the shots off.

#include "engine/input/Input.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleUIController.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowContainer.h"
#include "game/player/buffs/Buff.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/elements/SpecialStates.h"
#include "game/player/weapons/CompositeBow.h"
#include "game/ui/battle/FireTrigger.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/crosshairs/Crosshairs.h"
#include "game/ui/framework/widgets/UIScrollBase.h"

namespace game {
namespace {

// Turns touches on the scroll area, the fire button, the cancel area and the reload button into
// calls on the held weapon or the running battle. BindControls wires the listeners, and the
// handlers then run on presses, buffs, special states and deaths. They share a few flags:
// reloadShow tells which of the two swapping buttons is in place, comDraw that the cancel area was
// offered for a draw, and isShotEnd that a reload press may pass. BlockFire sets both buttons and
// the trigger's own flag together, so these stay in step.
constexpr float kSwapSeconds = 0.2f;
/// While the role holds one of these, a press begins no draw.
constexpr BuffID kDrawBlockers[] = {BuffID::DrawBreak, BuffID::DrawPrepar, BuffID::Reload, BuffID::UseEagleEyeSkill};

Ref<Weapon> HeldWeapon() { return FireTrigger::HeldWeapon(); }

// Null for an empty hand and for any other kind of weapon, so the handlers also use it as the test
// for a bow.
Ref<CompositeBow> HeldBow() { return HeldWeapon().As<CompositeBow>(); }

// The current role is cast to IRole before the comparison, so both sides point at the same base. A
// null role is never the player.
bool IsPlayer(const Ref<IRole>& role) { return role && role.Get() == static_cast<IRole*>(Role::Current().Get()); }

bool IsFullBlock(const Ref<ISpecialState>& state) {
    return state && state->specialStateID == SpecialStateID::FullBlock;
}

/// The player's living role holds the match's block.
bool PlayerBlocks() {
    const Ref<Role> role = Role::Current();
    return role && !role->isDead && SpecialStateElement::Holds(role, SpecialStateID::FullBlock);
}

void RestartCrosshair() {
    if (HeldWeapon() && HeldWeapon()->weaponStar) HeldWeapon()->weaponStar->Restart();
}

/// A drag turns the player through the campaign's windows aspect, or in a match through the arena's.
void TurnByDrag(Vec2 delta) {
    // The campaign's aspect is asked first. When it exists but nobody listens to it, the drag is
    // dropped and the arena's is not tried.
    if (const auto battle = BattleCtrl<BattleUIController>()) {
        if (battle->scrollDragEvent) battle->scrollDragEvent(Vec3(delta, 0));
    } else if (const auto match = BattleCtrl<BattlePVPUIController>(); match && match->scrollDragEvent) {
        match->scrollDragEvent(Vec3(delta, 0));
    }
}

// Chooses its receiver in the same order as TurnByDrag, so the end of a drag reaches the aspect
// that got its moves.
void EndDrag() {
    if (const auto battle = BattleCtrl<BattleUIController>()) {
        if (battle->scrollDragUpEvent) battle->scrollDragUpEvent();
    } else if (const auto match = BattleCtrl<BattlePVPUIController>(); match && match->scrollDragUpEvent) {
        match->scrollDragUpEvent();
    }
}

}  // namespace

void UIHud::BindControls() {
    // The fire button is a drag area too, so a finger that holds the trigger can go on turning the
    // player.
    for (const Ref<UIScrollBase>& area : {scroll.Lock(), fire->entity->Get<UIScrollBase>()}) {
        area->onDrag += {this, [](Vec2, Vec2 delta, float) { TurnByDrag(delta); }};
        area->onDragUp += {this, [] { EndDrag(); }};
    }
    // The trigger drives the weapon; the HUD offers the cancel area while the bow draws, and takes it back.
    const Ref<FireTrigger> trigger = fire->entity->Get<FireTrigger>();
    trigger->onPressTaken += {this, &UIHud::OfferCancel};
    trigger->onReleased += {this, [this] {
                                comDraw = false;
                                SwitchReloadAndCancelFire(true);
                            }};
    CancelFire->AddPointEnter({this, [this] { OnCancelHover(true); }});
    CancelFire->AddPointExit({this, [this] { OnCancelHover(false); }});
    reload->AddListener({this, &UIHud::OnReload});
}

// Without a bow, or with a blocking buff, the reload button stays in place and comDraw is left
// alone.
void UIHud::OfferCancel() {
    if (!HeldBow() || std::ranges::any_of(kDrawBlockers, [](BuffID id) { return Role::Current()->ContainBuff(id); }))
        return;
    SwitchReloadAndCancelFire(false);
    comDraw = true;
}

void UIHud::OnCancelHover(bool isOver) {
    // While the sword aura is active the cancel area belongs to it, and the bow must not be told
    // of the hover.
    if (isSwordAuraActive) return OnSwordAuraCancelHover(isOver);
    const Ref<CompositeBow> bow = HeldBow();
    if (!bow) return;
    isOver ? bow->PreBreakDraw() : bow->CancelPreBreakDraw();
    FireImage->SetSprite(isOver ? cancelfiresprite : defultsprite);
    // Lets OnReload pass again: with a bow, the Reload and EquipArrow buffs set this flag to
    // false.
    if (isOver) isShotEnd = true;
}

void UIHud::ScanForCancel() {
    const auto endsOnCancel = [this](const Pointer& pointer) {
        // The release itself cancels, not the hover, and any pointer counts, so a second finger
        // lifted over the area works too.
        return pointer.wentUp && CancelFire->GetWidget()->ContainsScreenPoint(pointer.position);
    };
    if (!HeldBow() || std::ranges::none_of(Input::Pointers(), endsOnCancel)) return;
    HeldBow()->BreakDraw();
    comDraw = false;
    SwitchReloadAndCancelFire(true);
}

void UIHud::OnReload() {
    // Under the trigger discipline modifier a press on reload does nothing.
    if (isTriggerDiscipline) return;
    if (isShotEnd && HeldWeapon() && !HeldWeapon()->IgnoreReload) HeldWeapon()->ReloadArrow(false);
}

// The two share one place: one spins away, then the other spins in.
void UIHud::SwitchReloadAndCancelFire(bool showReload) {
    const Ref<Entity> coming = (showReload ? reload : CancelFire)->entity;
    const Ref<Entity> leaving = (showReload ? CancelFire : reload)->entity;
    // A call for the button already in place ends here, so repeated calls neither restart the spin
    // nor touch the sprite.
    if (std::exchange(reloadShow, showReload) == showReload) return;
    FireImage->SetSprite(defultsprite);
    const auto spin = [](const Ref<Entity>& button) {
        // A killed sequence can leave a button partly turned, so the angle goes back to zero
        // first. Beyond360 makes the tween run the whole turn, since 360 degrees is otherwise the
        // same angle as 0.
        button->SetLocalEuler({});
        return button->TweenLocalRotation({0, 0, 360}, kSwapSeconds, RotateMode::Beyond360);
    };
    sequence.Kill();
    // Join runs beside the tween appended before it. With 0.2 seconds a step, the leaving button
    // shrinks from 0 to 0.2 and the coming one grows from 0.2 to 0.4.
    sequence = TweenSequence(this)
                   .Append(leaving->TweenScale(0, kSwapSeconds))
                   .Join(spin(leaving))
                   .Append(coming->TweenScale(1, kSwapSeconds))
                   .Join(spin(coming));
}

void UIHud::OnPlayerIsDeadChanged(bool dead) {
    for (const Ref<Entity>& control : {AimContent.Lock(), fire->entity, reload->entity}) control->SetActive(!dead);
    // Runs on death and on revival alike. The resting state is set directly, with reload at full
    // scale and cancel at zero, and reloadShow must agree with it or the next switch would be
    // taken for a repeat.
    sequence.Kill();
    reloadShow = true;
    reload->entity->SetLocalScale(Vec3(1));
    reload->entity->SetLocalEuler({});
    CancelFire->entity->SetLocalScale(Vec3(0));
    FireImage->SetSprite(defultsprite);
}

void UIHud::OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    if (IsPlayer(role) && !role->isDead && IsFullBlock(state)) BlockFire(true);
}

void UIHud::OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    // Unlike the adding side, this does not ask whether the player lives, so a state that ends
    // after death still lifts the block.
    if (IsPlayer(role) && IsFullBlock(state)) BlockFire(false);
}

// A reload that the death broke ends with the revival, which takes every buff of the role, and the trigger reads
// the reload from those.
void UIHud::OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
    if (IsPlayer(dead)) BlockFire(false);
}

void UIHud::BlockFire(bool blocked) {
    fire->SetInteractable(!blocked);
    reload->SetInteractable(!blocked);
    fire->entity->Get<FireTrigger>()->canNotFire = blocked;
}

void UIHud::RefreshFireBlock() {
    const bool blocked = PlayerBlocks();
    // Acts when a block holds or an old one is left on the trigger. Otherwise the buttons keep the
    // state that others gave them, such as SetBtnUseState.
    if (blocked || fire->entity->Get<FireTrigger>()->canNotFire) BlockFire(blocked);
}

void UIHud::OnAddBuff(const Ref<Buff>& buff) {
    switch (buff->buffID) {
        case BuffID::Draw: isChangeReloadCount = true; break;
        case BuffID::Shot:
            RefreshArrowCount(false);
            isChangeReloadCount = true;
            break;
        case BuffID::Reload:
        case BuffID::EquipArrow:
            isChangeReloadCount = true;
            // With a bow this becomes false and holds back further reload presses; with another
            // weapon it becomes true.
            isShotEnd = !HeldBow();
            break;
        case BuffID::DrawBreak: ResetQTEArea(); break;
        case BuffID::LastArrow:
            RestartCrosshair();
            // Hides the whole HUD, after which OnRemoveBuff ignores removals until it is active
            // again.
            entity->SetActive(false);
            break;
        default: break;
    }
}

void UIHud::OnRemoveBuff(const Ref<Buff>& buff) {
    if (!entity->IsActive()) return;
    if (buff->buffID == BuffID::Reload) RefreshArrowCount(true);
    // The end of these two buffs leaves the flag as it is; the end of another buff clears it.
    if (buff->buffID != BuffID::WaitShake && buff->buffID != BuffID::HoldBreath) isChangeReloadCount = false;
}

void UIHud::RefreshArrowCount(bool isRefill) {
    if (!HeldWeapon()) return;
    HeldWeapon()->ArrowContainer->GetArrowAfterFire(isRefill);
    RefreshArrowNum();
}

void UIHud::RefreshArrowNum() {
    // Needs a held weapon, which RefreshArrowCount checks before it calls.
    const ArrowContainer& store = *HeldWeapon()->ArrowContainer;
    CurArrowNum->SetText(std::to_string(store.ownerArrow));
    // White means exactly full: 5 of 5 is white, while 4 of 5 is green, and so would 6 of 5 be.
    CurArrowNum->color = store.ownerArrow == store.maxCount ? Color::kWhite : Color{0, 1, 0, 1};
    MaxArrowNum->SetText(std::to_string(store.maxCount));
}

}  // namespace game
