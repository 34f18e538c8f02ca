/*
 * Runs the defence battle's HUD: crystal health, souls, monster count, banners, magicka badges,
 * the flash, the crosshair and the layers of marks over the world. OnChildStart registers the
 * listeners, builds the layers and binds the drag areas; Refresh then resets the display to the
 * start of a battle, and from there events move it. EndGVEGame clears the fighting parts and shows
 * the victory, while OnDestroy undoes the registrations. The battle's controllers are looked up at
 * each use, so handlers tolerate their absence.
 */
#include "game/gve/ui/GVEHudUI.h"

#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleFireCtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/GVEScoring.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GVETarget.h"
#include "game/gve/ShieldStateParam.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/gve/magicka/effects/MagickaBase.h"
#include "game/gve/ui/GVEHudMarkers.h"
#include "game/player/Role.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/ui/battle/FireTrigger.h"
#include "game/ui/battle/crosshairs/Crosshairs.h"
#include "game/ui/battle/icons/NpcIconController.h"
#include "game/ui/battle/icons/PropIcons.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/UIScrollBase.h"

namespace game {

using UIParts::SetShown;
using UIParts::SetText;

namespace {

// The two magicka that have badge names in words and an effect for an empty text; compared with
// the enum after a cast to int.
constexpr int kFocus = 14, kProficient = 15;

Ref<BattleGVEAIController> Units() { return BattleCtrl<BattleGVEAIController>(); }

// Null outside a defence battle or before the crystal exists, which the helpers below pass on as 0
// or false.
Ref<GVETarget> Crystal() {
    const Ref<BattleGVEAIController> units = Units();
    return units ? units->gveTarget : nullptr;
}

// A result of 0 stands for no crystal; callers test for it before dividing.
float CrystalMaxHp() {
    const Ref<GVETarget> crystal = Crystal();
    if (!crystal) return 0;
    return crystal->battleRoleInfo ? crystal->battleRoleInfo->GetMaxHp() : static_cast<float>(crystal->maxHp);
}

bool IsCrystal(const Ref<IRole>& role) {
    const Ref<GVETarget> crystal = Crystal();
    // Events name any role, so identity is tested on the IRole base, the same subobject on both
    // sides.
    return crystal && role && role.Get() == static_cast<IRole*>(crystal.Get());
}

/// The shield that a target carries now, with its strength; empty without one.
Ref<ShieldStateParam> ShieldOn(const Ref<GVETarget>& target) {
    const Ref<SpecialStateElement> states = target ? target->specialStateElement : nullptr;
    const auto state = states ? states->GetState(SpecialStateID::GVEShield).As<TimerSpeicalState>() : nullptr;
    if (!state || state->args.IsEmpty()) return nullptr;
    return state->args[0].As<Ref<ShieldStateParam>>();
}

Ref<Weapon> HeldWeapon() { return FireTrigger::HeldWeapon(); }

bool Decided() { return BattleGVEController::GameIsEnd(); }

}  // namespace

REGISTER_CLASS(MagickaCrystalItem);
REGISTER_CLASS(GVEHudUI);

// The rules

std::string GVEHudRules::CrystalPercent(float hp, float maxHp) {
    const float share = maxHp > 0 ? hp / maxHp : 0;
    // Rounded down, so a scratched crystal does not read as whole: 999 of 1000 gives 99%.
    return std::to_string(static_cast<int>(std::floor(share * 100))) + "%";
}

float GVEHudRules::SoulShare(int total, int goal) {
    // A goal of zero or less counts as reached, which also avoids the division. Otherwise 30 of
    // 120 gives 0.25, and 150 of 120 is held at 1.
    if (goal <= 0) return 1;
    return Min(static_cast<float>(total) / static_cast<float>(goal), 1.0f);
}

std::string GVEHudRules::VictoryNames(const List<std::string>& names) {
    std::string joined;
    for (int index = 0; index < names.Count(); ++index) {
        // The break goes in before the second name alone, so the first name has a line to itself
        // and the rest follow together on the next: A, B, C becomes A, then BC.
        if (index == 1) joined += "\n";
        joined += names[index];
    }
    return joined;
}

// The name doubles as the key by which MagickaCrystalUpdate finds a badge among the children, so
// creation and lookup must both take it from here. An id of 3 gives Magicka_3.
std::string GVEHudRules::BadgeName(MagickaEnum id) {
    switch (static_cast<int>(id)) {
        case kFocus: return "Magicka_Focus";
        case kProficient: return "Magicka_Proficient";
        default: return "Magicka_" + std::to_string(static_cast<int>(id));
    }
}

// A magicka's badge

void MagickaCrystalItem::Init(MagickaEnum magickaID, const std::string& nums, bool isShow) {
    // Name, text and visibility are set before the table lookup, so a badge without table data can
    // still be found and updated later.
    entity->SetName(GVEHudRules::BadgeName(magickaID));
    RefMagickaInfo(magickaID, nums, isShow);
    const Ref<MagickaSystem> magicka = CultivateSystem::Instance().magickaSystem;
    const Ref<MagickaInfo> info = magicka ? magicka->GetMagickaInfo(static_cast<int>(magickaID)) : nullptr;
    if (!info) return;
    // An icon of "0" is treated like an empty one and leaves the picture of the template in place.
    if (magickaIcom && !info->icon.empty() && info->icon != "0")
        Util::LoadSprite(magickaIcom.Lock(), "UI/MoNeng/" + info->icon);
    if (magickabj)
        Util::LoadSprite(magickabj.Lock(),
                         info->timeColorType ? "UI/MoNeng/MoNeng_Xianshi" : "UI/MoNeng/MoNeng_YongJiu");
}

void MagickaCrystalItem::RefMagickaInfo(MagickaEnum magickaID, const std::string& nums, bool isShow) {
    entity->SetActive(isShow);
    SetText(numText, nums);
    const int id = static_cast<int>(magickaID);
    // The effect marks these two magicka while they have no number to show; a text such as "5"
    // turns it off.
    SetShown(effect, (id == kFocus || id == kProficient) && nums.empty());
}

// The window

void GVEHudUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(crystalSlider, ShieldSlider, soulSlider, crystalHPText, soulText, soulPercent, monsterNum, blockedTipText,
           victoryName, bossText, NextEnemy, FlashParent, winObj, SkillContent, fireContent, magickaCrystal,
           magickaItem, FlashImage, ArrowBeBlockedTipGroup);
    FIELDS(npcIcon, breakableTip, defenderIcon, obstacleIcon, pointerIcon, icons, scroll, fire, reload, CompositeBowAim,
           HandCrossbowAim, HiddenAim, ReloadEffect);
}

void GVEHudUI::OnChildStart() {
    UIViewBase::OnChildStart();
    Listen(true);
    MakeLayers();
    BindControls();
}

// One list serves both registering and unregistering, so the two cannot drift apart. An event
// added here is released in OnDestroy as well.
void GVEHudUI::Listen(bool on) {
    const auto hook = [on](const auto& event, const auto& listener) {
        on ? event.Register(listener) : event.Unregister(listener);
    };
    hook(Events::Event_HadFlash, Callback<float, float, float>{this, &GVEHudUI::SetFlash});
    hook(Events::Event_CloseFlash, Callback<>{this, &GVEHudUI::CloseFlash});
    hook(Events::Event_GVE_TargetHpChanged, Callback<float>{this, &GVEHudUI::OnTargetHpChanged});
    hook(Events::Event_GVE_SoulNumChangePercent, Callback<int>{this, &GVEHudUI::OnSoulChanged});
    hook(Events::Event_GVE_MagickaCrystal,
         Callback<MagickaEnum, std::string, bool>{this, &GVEHudUI::MagickaCrystalUpdate});
    hook(Events::Event_ArrowBeBlocked, Callback<std::string>{this, &GVEHudUI::OnArrowBlocked});
    hook(Events::Event_GVE_RefAICount, Callback<int, bool>{this, &GVEHudUI::RefAICount});
    hook(Events::Event_GVE_BossComeOn, Callback<>{this, &GVEHudUI::BossComeOn});
    hook(Events::Event_PopIgnoreReloadEffect, Callback<>{this, &GVEHudUI::PlayReloadEffect});
    hook(Events::Event_EndGVEGame, Callback<bool>{this, &GVEHudUI::EndGVEGame});
    hook(Events::Event_GVE_TargetHpChangedShield,
         Callback<Ref<GVETarget>, float>{this, &GVEHudUI::OnTargetHpChangedShoield});
    hook(Events::Event_PVP_OnAddSpeicalState,
         Callback<Ref<IRole>, Ref<ISpecialState>>{this, &GVEHudUI::OnAddSpeicalState});
    hook(Events::Event_PVP_OnRemoveSpeicalState,
         Callback<Ref<IRole>, Ref<ISpecialState>>{this, &GVEHudUI::OnRemoveSpeicalState});
}

// Each layer copies its own pattern but shares the parent, so all marks lie under the same icons
// entity.
void GVEHudUI::MakeLayers() {
    npcIconController = New<NpcIconController>(npcIcon.Lock(), icons.Lock());
    gveDedenderIconController = New<GVEDedenderIconController>(defenderIcon.Lock(), icons.Lock());
    ObstacleIconController = New<GVEObstacleHPController>(obstacleIcon.Lock(), icons.Lock());
    PointerIconController = New<GVEIndicatorController>(pointerIcon.Lock(), icons.Lock());
    breakableController = New<BreakableTipIconController>(breakableTip.Lock(), icons.Lock());
}

void GVEHudUI::OnDestroy() {
    Listen(false);
    if (magickaCrystal) {
        const List<Ref<Entity>> badges = magickaCrystal->Children();
        // Walks backwards over the list taken beforehand, so destroying a badge does not shift
        // those still to come.
        for (int index = badges.Count() - 1; index >= 0; --index) badges[index]->Destroy();
    }
    // The banners' delayed hiding must not fire on a window that is being torn down.
    disposable1.Stop();
    disposable2.Stop();
    // The shared instance is cleared only while it is this window's own layer; one that another
    // HUD has put there stays.
    if (NpcIconController::instance == npcIconController) NpcIconController::instance = nullptr;
    if (BreakableTipIconController::instance == breakableController) BreakableTipIconController::instance = nullptr;
    UIViewBase::OnDestroy();
}

void GVEHudUI::Refresh(const Args&) {
    UIViewBase::Refresh({});
    // What events bring up during a battle is hidden, and the skill and fire controls, which
    // EndGVEGame hides, come back.
    SetShown(winObj, false);
    SetShown(NextEnemy, false);
    SetShown(bossText, false);
    SetShown(ShieldSlider, false);
    SetShown(SkillContent, true);
    SetShown(fireContent, true);
    if (ArrowBeBlockedTipGroup) ArrowBeBlockedTipGroup->entity->SetActive(false);
    ResetFlash();
    // Passing the maximum as the current health draws the crystal as full, without waiting for its
    // first change event.
    OnTargetHpChanged(CrystalMaxHp());
    OnSoulChanged(0);
    if (const Ref<BattleGVEAIController> units = Units()) {
        for (const Ref<GVETarget>& each : units->obstavleList) {
            // Obstacles that already stand get their bars here; the cast skips other targets in
            // the list, and dead ones are left out.
            if (const auto obstacle = each.As<GVEObstacle>(); obstacle && !obstacle->isDead) ShowIcon(obstacle);
        }
    }
    RefMagicka_Proficient();
    AddDefenderIcon();
    // A wait left over from an earlier Refresh is stopped, so that two routines do not set the
    // crosshair.
    weaponShown.Stop();
    weaponShown = StartRoutine(ShowWeaponOnceLoaded());
}

void GVEHudUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    weaponShown.Stop();
}

void GVEHudUI::RefMagicka_Proficient() {
    const Ref<Role> role = Role::Current();
    const Ref<MagickaElement> magicka = role ? role->GetElement<MagickaElement>() : nullptr;
    if (!magicka) return;
    // Sums what all the player's magicka contribute. A badge is made for a positive sum; at zero
    // nothing is created or changed.
    if (const float arrows = magicka->Sum(&IChangedDrawFullTimerPercent::ChangedDrawFullTimerPercent); arrows > 0)
        MagickaCrystalUpdate(MagickaEnum::Magicka_Proficient, ToText(arrows), true);
    if (const float seconds = magicka->Sum(&IFocusTimerPercent::ChangedTimePercent); seconds > 0)
        MagickaCrystalUpdate(MagickaEnum::Magicka_Focus, ToText(seconds), true);
}

void GVEHudUI::AddDefenderIcon() {
    if (!gveDedenderIconController) return;
    // Cleared first, so tags of defenders who are no longer in the list do not stay behind after
    // another Refresh.
    gveDedenderIconController->RemoveAll();
    if (const Ref<BattleGVEAIController> units = Units()) {
        for (const Ref<AIBase>& defender : units->defenderList) gveDedenderIconController->AddIcon(defender);
    }
}

// The bow

void GVEHudUI::BindControls() {
    // A drag anywhere on the view, or on the bow's button as it is held, turns the player.
    for (const Ref<UIScrollBase>& area : {scroll.Lock(), fire ? fire->entity->Get<UIScrollBase>() : nullptr}) {
        if (!area) continue;
        // The fire controller is fetched on each drag, as it may not exist when the handlers are
        // bound; the drag's delta is passed on and its position is not.
        area->onDrag += {this, [](Vec2, Vec2 delta, float) {
                             if (const auto fire = BattleCtrl<BattleFireCtrl>(); fire && fire->scrollDragEvent)
                                 fire->scrollDragEvent(Vec3(delta, 0));
                         }};
        area->onDragUp += {this, [] {
                               if (const auto fire = BattleCtrl<BattleFireCtrl>(); fire && fire->scrollDragUpEvent)
                                   fire->scrollDragUpEvent();
                           }};
    }
    if (reload) reload->AddListener({this, &GVEHudUI::OnReload});
}

void GVEHudUI::OnReload() {
    // A weapon that ignores reloading does not react to the button.
    if (const Ref<Weapon> weapon = HeldWeapon(); weapon && !weapon->IgnoreReload) weapon->ReloadArrow(false);
}

void GVEHudUI::PlayReloadEffect() {
    if (!ReloadEffect) return;
    ReloadEffect->SetActive(true);
    for (const Ref<TweenComponent>& flare : ReloadEffect->GetAll<TweenComponent>()) flare->Restart();
}

// Waits frame by frame until the player is armed, since there is no weapon to choose a crosshair
// for earlier. If the role disappears the loop ends too, and the test below stops the routine.
Routine GVEHudUI::ShowWeaponOnceLoaded() {
    while (Role::Current() && !Role::Current()->IsArmed()) co_await NextFrame();
    const Ref<Weapon> weapon = HeldWeapon();
    if (!weapon || !weapon->info) co_return;
    // Every sight is switched off first, so that one from a former weapon does not remain beside
    // the new one.
    for (const Weak<CrosshairBase>& sight : {CompositeBowAim, HandCrossbowAim, HiddenAim})
        if (sight) sight->OnActive(false);
    // The chosen sight is kept on the weapon, where EndGVEGame finds it again to hide it.
    weapon->weaponStar = CrosshairBase::ForWeapon(weapon->info->type, CompositeBowAim, HandCrossbowAim, HiddenAim);
    if (weapon->weaponStar) weapon->weaponStar->OnActive(true);
}

// The crystal and the souls

void GVEHudUI::OnTargetHpChanged(float hp) {
    // The maximum is read anew on each change, so the percentage and bar follow if it moves;
    // without a crystal both show zero.
    const float most = CrystalMaxHp();
    SetText(crystalHPText, GVEHudRules::CrystalPercent(hp, most));
    if (crystalSlider) crystalSlider->SetValue(most > 0 ? hp / most : 0);
}

void GVEHudUI::OnSoulChanged(int total) {
    const Ref<BattleGVEController> battle = Battle<BattleGVEController>();
    // Without a battle the goal is 0, which SoulShare takes as reached.
    const float share = GVEHudRules::SoulShare(total, battle ? battle->CompleteScore() : 0);
    SetText(soulText, std::to_string(total));
    if (soulSlider) soulSlider->SetValue(share);
    // Text and bar come from the same capped share, so the percentage stops at 100 while soulText
    // goes on counting the full total.
    SetText(soulPercent, std::to_string(static_cast<int>(std::floor(share * 100))) + "%");
}

void GVEHudUI::OnTargetHpChangedShoield(const Ref<GVETarget>& target, float value) {
    if (!IsCrystal(target)) return;
    const Ref<ShieldStateParam> shield = ShieldOn(target);
    if (!shield || !ShieldSlider) return;
    // The value is the remaining strength, turned into a share of the shield's maximum: 45 of 60
    // sets 0.75.
    ShieldSlider->SetValue(shield->maxValue > 0 ? value / shield->maxValue : 0);
}

void GVEHudUI::OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    // The order matters: IsCrystal has to succeed before Crystal() may be dereferenced for isDead.
    if (!state || !IsCrystal(role) || Crystal()->isDead || state->specialStateID != SpecialStateID::GVEShield) return;
    if (!ShieldSlider) return;
    // A new shield starts full, and the slider is filled before it appears so that an old value is
    // not seen.
    ShieldSlider->SetValue(1);
    SetShown(ShieldSlider, true);
}

void GVEHudUI::OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    if (!state || !IsCrystal(role) || state->specialStateID != SpecialStateID::GVEShield) return;
    SetShown(ShieldSlider, false);
}

// The monsters

void GVEHudUI::ShowBanner(const Weak<Entity>& banner, RoutineHandle& hide) {
    if (!banner) return;
    // Switching it off and on puts it through activation again even if the previous banner is
    // still up.
    banner->SetActive(false);
    banner->SetActive(true);
    // Starts at 0.6 of its size and grows to full within a quarter of a second; OutBack overshoots
    // a little before settling.
    banner->SetLocalScale(Vec3(0.6f));
    banner->TweenScale(1, 0.25f).SetEase(Ease::OutBack);
    // The handle lets OnDestroy stop the hiding, and the captured weak reference is tested when
    // the delay ends, as the banner may be gone by then.
    hide = Delay::Seconds(kBannerSeconds, {this, [banner] {
                                               if (banner) banner->SetActive(false);
                                           }});
}

void GVEHudUI::RefAICount(int count, bool isNextEvent) {
    // Counts may still arrive after the battle is decided; they must not raise a banner over the
    // result.
    if (Decided()) return SetShown(NextEnemy, false);
    if (isNextEvent) {
        ShowBanner(NextEnemy, disposable1);
        AudioController::Instance().PlayOneShot(AudioName::NextEnemy);
    }
    // A negative count is written as 0, and it also meets the test below.
    const int shown = Max(count, 0);
    SetText(monsterNum, Format(Tr("DevilWar_UI51"), shown));
    // At kFewMonsters or fewer the remaining monsters are made to show their health bars; the
    // limit itself is included.
    if (shown > kFewMonsters) return;
    if (const Ref<BattleGVEAIController> units = Units()) units->ShowAIHPSlider();
}

void GVEHudUI::BossComeOn() {
    if (Decided()) return SetShown(bossText, false);
    AudioController::Instance().PlayOneShot(AudioName::BossComeOn);
    ShowBanner(bossText, disposable2);
}

void GVEHudUI::OnArrowBlocked(const std::string& key) {
    // The event carries a language key, not finished text; an empty one has nothing to translate.
    if (!ArrowBeBlockedTipGroup || key.empty()) return;
    SetText(blockedTipText, Tr(key));
    const Ref<CanvasGroup> group = ArrowBeBlockedTipGroup.Lock();
    group->entity->SetActive(true);
    // The previous fade ends at alpha 0, so without this reset the tip would be active but
    // invisible. It holds for kTipHoldSeconds, fades, and is then deactivated.
    group->alpha = 1;
    tipFade =
        group->TweenAlpha(0, kTipFadeSeconds).SetDelay(kTipHoldSeconds).OnComplete({this, [group] {
                                                                                        group->entity->SetActive(false);
                                                                                    }});
}

// Magicka

void GVEHudUI::MagickaCrystalUpdate(MagickaEnum id, const std::string& text, bool show) {
    if (!magickaCrystal || !magickaItem) return;
    // The list records which ids have a badge. The first notice for an id creates one and the
    // later ones update it, even if the first came with show false.
    if (!magickaIDList.Contains(id)) {
        magickaIDList.Add(id);
        const Ref<Entity> badge = Instantiate(magickaItem, magickaCrystal.Lock());
        if (const Ref<MagickaCrystalItem> item = badge->Get<MagickaCrystalItem>()) item->Init(id, text, show);
        return;
    }
    // Found by the name that Init gave it; renaming the entity elsewhere would cut it off from
    // updates.
    if (const Ref<Entity> badge = magickaCrystal->Find(GVEHudRules::BadgeName(id)))
        if (const Ref<MagickaCrystalItem> item = badge->Get<MagickaCrystalItem>()) item->RefMagickaInfo(id, text, show);
}

// The flash

void GVEHudUI::ResetFlash() {
    if (!FlashImage) return;
    if (FlashParent && FlashImage->entity->Parent() != FlashParent.Lock())
        FlashImage->entity->SetParent(FlashParent.Lock());
    // The tween is killed before the colour is set, as one still running would write over the
    // transparent white on its next step.
    FlashTween.Kill();
    FlashImage->color = Color{1, 1, 1, 0};
    FlashImage->entity->SetActive(false);
}

void GVEHudUI::SetFlash(float, float durationTime, float endTime) {
    // Ends any earlier flash, so a second one starts from full white with its own times.
    ResetFlash();
    if (!FlashImage) return;
    FlashImage->entity->SetActive(true);
    FlashImage->color = Color{1, 1, 1, 1};
    SetDurationFlash2(durationTime, endTime);
}

void GVEHudUI::SetDurationFlash2(float durationTime, float endTime) {
    if (!FlashImage) return;
    // Holds for durationTime, then fades over endTime: with 2 and 0.5 the screen is clear after
    // 2.5 seconds. ResetFlash then deactivates the image.
    FlashTween = FlashImage->TweenColor(Color{1, 1, 1, 0}, endTime).SetDelay(durationTime).OnComplete({this, [this] {
                                                                                                           ResetFlash();
                                                                                                       }});
}

// A hold of zero starts the fade at once, from the colour the image has now.
void GVEHudUI::EndDurationFlash(float endTime) { SetDurationFlash2(0, endTime); }

// Obstacles

void GVEHudUI::ShowIcon(const Ref<GVEObstacle>& obstacle) {
    // Repeated calls for one obstacle reuse its bar and refresh its health, since the layer keeps
    // one mark per key.
    if (ObstacleIconController && obstacle) ObstacleIconController->AddIcon(obstacle);
}

void GVEHudUI::RemoveIcon(const Ref<GVEObstacle>& obstacle) {
    if (ObstacleIconController && obstacle) ObstacleIconController->RemoveIcon(obstacle);
}

// The decision

void GVEHudUI::EndGVEGame(bool result) {
    SetShown(SkillContent, false);
    SetShown(fireContent, false);
    if (gveDedenderIconController) gveDedenderIconController->RemoveAll();
    if (ObstacleIconController) ObstacleIconController->RemoveAll();
    // The marks are removed while the shared instance is still set, and it is dropped afterwards.
    NpcIconController::RemoveAll();
    NpcIconController::instance = nullptr;
    BreakableTipIconController::UnRegistAll();
    if (PointerIconController) PointerIconController->RemoveAll();
    if (const Ref<Weapon> weapon = HeldWeapon(); weapon && weapon->weaponStar) weapon->weaponStar->OnActive(false);
    // A defeat hides the victory panel and stops here, leaving the names untouched.
    SetShown(winObj, result);
    if (!result) return;
    const Ref<BattleGVEValueController> scoring = BattleCtrl<BattleGVEValueController>();
    SetText(victoryName, scoring ? GVEHudRules::VictoryNames(scoring->killName) : std::string());
}

}  // namespace game
