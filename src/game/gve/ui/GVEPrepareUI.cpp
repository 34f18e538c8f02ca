/*
 * Fills the preparation window's cards and moves it from the line-up to the countdown. Each
 * refresh selects the player tab and rewrites the fighters' cards, while the monster cards are
 * copied from a template on the first refresh only. SetToTimer then swaps the panels and
 * subscribes to a timer the caller owns, whose updates drive the seconds label. That subscription
 * has to end before another timer is taken or once the window has closed, and both paths go
 * through Detach.
 */
#include "game/gve/ui/GVEPrepareUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/GVEMatchSystem.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GVEController.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/gve/ui/GVERankBoards.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/animation/UIAnimationBase.h"

namespace game {

using UIParts::SetShown;
using UIParts::SetText;

namespace {

void Load(const Weak<Image>& image, const std::string& path) {
    if (image) Util::LoadSprite(image.Lock(), path);
}

/// The magicka in the player's slots, first to fifth; an empty slot holds none.
List<Ref<PlayerMagicka>> EquippedMagicka() {
    // Slots are looked up by key, counting up from First, so the list is in slot order however the
    // dictionary is ordered. The entry count bounds the loop: five entries ask for First to First
    // + 4, so the enum values must be consecutive.
    List<Ref<PlayerMagicka>> slots;
    const Ref<MagickaSystem> magicka = CultivateSystem::Instance().magickaSystem;
    if (!magicka) return slots;
    for (int slot = 0; slot < magicka->EquipedDir.Count(); ++slot)
        slots.Add(
            magicka->EquipedDir.GetOr(static_cast<MagickaEquipEnum>(static_cast<int>(MagickaEquipEnum::First) + slot)));
    return slots;
}

}  // namespace

REGISTER_CLASS(GVETargetItem);
REGISTER_CLASS(GVEMonsterItem);
REGISTER_CLASS(GVEPrepareUI);

// A fighter's card

void GVETargetItem::Init() {
    Load(iconImage, "UI/jibie/" + Player::player->data->HeadImage);
    // The rank boards name the player with the same text key, in GVERankPlaces::NameOf.
    SetText(nameText, Tr("PVPbattle05"));
    const Ref<WeaponSystem> weapons = CultivateSystem::Instance().weaponSystem;
    // With no weapon system or no current weapon, the card keeps the picture and damage it already
    // shows.
    if (const Ref<WeaponInfo> weapon = weapons ? weapons->currentWeapon : nullptr) {
        Load(weaponImage, "UI/Gift/weapon/" + weapon->name);
        // Should the damage be fractional, fmt prints its shortest form: 12.5 stays 12.5, where
        // std::to_string would give 12.500000.
        SetText(weaponDamage, fmt::format("{}", weapon->GetDamage()));
    }
    ShowMagickaSlots(magicka.Lock(), EquippedMagicka());
}

// The data must not be null. Its picture is a ready sprite, not a path, and the damage is written
// even when there is no weapon info to take a weapon picture from.
void GVETargetItem::Init(const Ref<GVEMatchDefenderInfo>& data) {
    if (iconImage && data->icon) iconImage->SetSprite(data->icon);
    SetText(nameText, data->name);
    if (data->weaponInfo) Load(weaponImage, "UI/Gift/weapon/" + data->weaponInfo->name);
    SetText(weaponDamage, std::to_string(data->damage));
    ShowMagickaSlots(magicka.Lock(), data->playerMagickas);
}

// A monster's card

void GVEMonsterItem::Init(int aiID) {
    // An id without a table row leaves the card as the template has it.
    const Ref<MagickaMonsterData> row = Table<MagickaMonsterData>().WithID(aiID);
    if (!row) return;
    SetText(soulNum, std::to_string(row->soul));
    // A kind without a picture of its own keeps the card's.
    if (row->monsterIcon.empty() || row->monsterIcon == "0" || !aiImage) return;
    // The sprite is looked up before it is set, so a name that leads to no sprite also keeps the
    // card's own picture.
    if (const Ref<Sprite> picture = Assets::Find<Sprite>("UI/MoNeng/" + row->monsterIcon)) aiImage->SetSprite(picture);
}

// The window

void GVEPrepareUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(playerBtn, MonsterBtn, playerBtnImage, monsterBtnImage, playerBtnLight, monsterBtnLight, playerContent,
           monsterContent, monsterParent, aiObj, settingContent, targetContent, TimerContent, remainTime, tipAnimation,
           contentAnimation, animationCurve);
}

void GVEPrepareUI::OnChildStart() {
    UIViewBase::OnChildStart();
    if (playerBtn) playerBtn->AddListener({this, &GVEPrepareUI::OnClickPlyerBtn});
    if (MonsterBtn) MonsterBtn->AddListener({this, &GVEPrepareUI::OnClickMonsterBtn});
    // This is the template that InitAICount copies; it must not appear as a card itself.
    SetShown(aiObj, false);
}

void GVEPrepareUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    OnClickPlyerBtn();
    InitPlayerContent();
    // The level does not change within the battle, so its monsters are listed once.
    if (!std::exchange(monstersListed, true)) InitAICount();
}

void GVEPrepareUI::ShowTab(bool players) {
    if (playerBtnImage) playerBtnImage->color = players ? selectedColor : idleColor;
    if (monsterBtnImage) monsterBtnImage->color = players ? idleColor : selectedColor;
    SetShown(playerBtnLight, players);
    SetShown(monsterBtnLight, !players);
    SetShown(playerContent, players);
    SetShown(monsterContent, !players);
}

// Child order decides who gets which card: row 0 is the player and row n takes defender n - 1.
// With two defenders, rows 1 and 2 take defenders 0 and 1, and a row 3 would fail the test 2 < 2
// and stay untouched. A child without a card component is skipped but still uses up its index.
void GVEPrepareUI::InitPlayerContent() {
    if (!playerContent) return;
    const List<Ref<Entity>> rows = playerContent->Children();
    const List<Ref<GVEMatchDefenderInfo>>& defenders = GVEMatchSystem::gveMatchInfos;
    for (int index = 0; index < rows.Count(); ++index) {
        const Ref<GVETargetItem> card = rows[index]->Get<GVETargetItem>();
        if (!card) continue;
        if (index == 0) {
            card->Init();
        } else if (index - 1 < defenders.Count()) {
            card->Init(defenders[index - 1]);
        }
    }
}

// Refresh calls this only once, so the battle and its level must be ready by the first refresh.
void GVEPrepareUI::InitAICount() {
    const Ref<BattleGVEController> battle = Battle<BattleGVEController>();
    const Ref<GVELevelInfo> level = battle ? battle->LevelInfo() : nullptr;
    if (!level || !aiObj || !monsterParent) return;
    for (const int id : level->GVEAIIDList) {
        const Ref<Entity> card = Instantiate(aiObj, monsterParent.Lock());
        // The template was hidden in OnChildStart, so each copy has to be switched on.
        card->SetActive(true);
        card->SetLocalPosition(Vec3(0));
        card->SetLocalScale(Vec3(1));
        if (const Ref<GVEMonsterItem> item = card->Get<GVEMonsterItem>()) item->Init(id);
    }
}

// The phases

void GVEPrepareUI::SetToSetting() {
    SetShown(settingContent, true);
    SetShown(targetContent, false);
    SetShown(TimerContent, false);
}

void GVEPrepareUI::SetToTimer(const Ref<Timer>& countdown) {
    SetShown(settingContent, false);
    SetShown(targetContent, true);
    SetShown(TimerContent, true);
    // Must come before the new timer is stored: Detach works on the member, so afterwards the old
    // timer would go on calling this window.
    Detach();
    timer = countdown;
    // Makes the first update count as a change, even if the previous countdown stopped on the same
    // second.
    lastValue = -1;
    if (timer) timer->OnUpdate += Callback<>{this, &GVEPrepareUI::OnUpdate};
    if (tipAnimation) tipAnimation->PlayOpenAnimation();
    if (contentAnimation) contentAnimation->PlayOpenAnimation();
}

void GVEPrepareUI::OnUpdate() {
    if (!timer) return;
    // Rounding up keeps a second on screen until it has fully passed: 2.3 s left shows 3, exactly
    // 2.0 shows 2, and 0 appears only when no time is left.
    const int second = static_cast<int>(std::ceil(timer->RemainTime()));
    // Updates within the same second stop here, so the sound and the pop happen once for each new
    // number.
    if (second == lastValue) return;
    lastValue = second;
    AudioController::Instance().PlayOneShot(AudioName::Time_end, AudioType::Effect);
    if (!remainTime) return;
    remainTime->SetText(std::to_string(second));
    // The last pop may have left the label at another size; starting from 1 gives every number the
    // same movement.
    remainTime->entity->SetLocalScale(Vec3(1));
    remainTime->entity->TweenScale(kPopScale, kPopSeconds).SetEase(animationCurve);
}

// The callback is built anew, so it must name the same object and method as the one SetToTimer
// added for the removal to find it.
void GVEPrepareUI::Detach() {
    if (timer) timer->OnUpdate -= Callback<>{this, &GVEPrepareUI::OnUpdate};
}

void GVEPrepareUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // The timer belongs to the battle and can outlive the window, so it must not keep a callback
    // into it.
    Detach();
}

}  // namespace game
