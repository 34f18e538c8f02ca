/*
 * Turns the result of a mission's entry check into a choice of buttons and a list of requirements.
 * `Refresh` feeds the same verdict to both halves: `RefreshButtons` picks a named layout for
 * `SwitchButtons`, and `RefreshContent` spawns the rows from two pools. The weapon chosen along
 * the way stays in `recommondWeapon`, where the click handlers pick it up to equip it or to open
 * the arsenal at it. `OnChildStart` has to come before the first `Refresh` with a verdict, since
 * it makes the pools.
 */
#include "game/campaign/select/ChallengePopUI.h"

#include "game/campaign/select/MissionStart.h"
#include "game/campaign/select/WeaponPropertyItem.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/progression/ui/WeaponStore.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/download/DownloadMgr.h"

namespace game {

REGISTER_CLASS(ChallengePopUI);

namespace {

/// Where the list of requirements stands: lower under the arsenal alone, higher above two choices.
constexpr float kListAloneY = 8;
constexpr float kListY = 70;

/// The first entry of that kind is the one that counts.
bool FirstIsRed(const EnterModeResult& verdict, ModeResultType kind) {
    const int index =
        verdict.result.FindIndex([kind](const ModeResult& entry) { return entry.modeResultType == kind; });
    // A verdict without an entry of this kind gives a negative index and counts as not red.
    return index >= 0 && verdict.result[index].type == ModeEnterType::Red;
}

// Setting the parent comes first, because the local scale, the local position and the sibling
// index all refer to it. The copy is activated last, once it stands in its place.
void Place(const Ref<Entity>& copy, const Ref<Entity>& parent, int siblingIndex) {
    copy->SetParent(parent);
    copy->SetLocalScale(Vec3(1));
    copy->SetLocalPosition(Vec3(0));
    copy->SetSiblingIndex(siblingIndex);
    copy->SetActive(true);
}

}  // namespace

void ChallengePopUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(CloseButton, UpgradeButton, StartButton, ArsenalButton, EquipButton, UpgradeParentObj, PropItemsContent,
           PropItemPrefab, PropGroupPrefab, ButtonYellow, ButtonPurple, EquipText, PropList);
}

void ChallengePopUI::OnChildStart() {
    // Both pools are given the list's content. Rows for weapon types are moved under their group
    // afterwards by `Place`.
    propItemPool = New<TemplatePool>(PropItemPrefab.Lock(), PropItemsContent.Lock());
    propGroupPool = New<TemplatePool>(PropGroupPrefab.Lock(), PropItemsContent.Lock());
    CloseButton->AddListener({this, &ChallengePopUI::OnClickCloseButton});
    UpgradeButton->AddListener({this, &ChallengePopUI::OnClickUpgradeButton});
    StartButton->AddListener({this, &ChallengePopUI::OnClickStartButton});
    ArsenalButton->AddListener({this, &ChallengePopUI::OnClickArsenalButton});
    EquipButton->AddListener({this, &ChallengePopUI::OnClickEquipButton});
}

void ChallengePopUI::Refresh(const Args& args) {
    // Without a verdict the window keeps what it showed before.
    if (args.IsEmpty()) return;
    const EnterModeResult verdict = args[0].As<EnterModeResult>();
    RefreshButtons(verdict);
    RefreshContent(verdict);
}

void ChallengePopUI::RefreshButtons(const EnterModeResult& verdict) {
    const WeaponSystem& weapons = WeaponSystem::Instance();
    // Looked up afresh for each verdict, so a click doesn't act on the weapon chosen for an
    // earlier one.
    recommondWeapon = weapons.GetCurrentMissionRecommondWeapon();
    GameDebug::Log("The mission's check says {}", ToString(verdict.tip));
    // Either the weapon that would do at its best, or only the arsenal is left.
    const auto equipOrElse = [&](std::string_view otherwise) {
        // Replaces the first pick. If this one is null too, the member stays null, and
        // `OnClickArsenalButton` then looks for a weapon that isn't owned.
        recommondWeapon = weapons.GetCurrentMissionRecommondWeaponMax();
        if (!recommondWeapon) return SwitchButtons(otherwise);
        SetEquipWeaponName();
        // The fallback also tells whether starting is allowed: "arsenal" becomes "arsenal_equip",
        // without a start button, while "arsenal_start" becomes "start_equip".
        SwitchButtons(otherwise == "arsenal" ? "arsenal_equip" : "start_equip");
    };
    // Each layout reached from here has the start button; none reached under `No` has it.
    if (verdict.tip == ModeEnterTip::Tips) {
        if (!verdict.MaxWeaponNotSatisfy) return SwitchButtons("upgrade_start");
        if (recommondWeapon) {
            SetEquipWeaponName();
            return SwitchButtons("start_equip");
        }
        return equipOrElse("arsenal_start");
    }
    // With any other tip the buttons stay as they were.
    if (verdict.tip == ModeEnterTip::No) {
        const bool wrongWeapon =
            FirstIsRed(verdict, ModeResultType::Weapon) || FirstIsRed(verdict, ModeResultType::Level);
        // Upgrading is offered only if `MaxWeaponNotSatisfy` is clear and neither the weapon nor
        // the level entry is red. Otherwise the player needs another weapon.
        if (!verdict.MaxWeaponNotSatisfy && !wrongWeapon) return SwitchButtons("arsenal_upgrade");
        equipOrElse("arsenal");
    }
}

// Hides every choice first, so that each branch names only what it shows and nothing is left over
// from the last verdict.
void ChallengePopUI::SwitchButtons(std::string_view name) {
    SetShown(EquipButton, false);
    SetShown(ArsenalButton, false);
    SetShown(StartButton, false);
    SetShown(UpgradeParentObj, false);
    // Undoes the yellow face that "arsenal_start" may have given the button on an earlier refresh.
    if (const Ref<Image> face = ArsenalButton->entity->Get<Image>()) face->SetSprite(ButtonPurple);
    PropList->SetAnchoredPosition({PropList->AnchoredPosition().x, name == "arsenal" ? kListAloneY : kListY});

    if (name == "arsenal") {
        SetShown(ArsenalButton, true);
    } else if (name == "arsenal_equip") {
        SetShown(ArsenalButton, true);
        SetShown(EquipButton, true);
    } else if (name == "start_equip") {
        SetShown(StartButton, true);
        SetShown(EquipButton, true);
    } else if (name == "arsenal_upgrade") {
        SetShown(ArsenalButton, true);
        SetShown(UpgradeParentObj, true);
    } else if (name == "upgrade_start") {
        SetShown(StartButton, true);
        SetShown(UpgradeParentObj, true);
        // Only this layout raises the flag, and no other layout lowers it again.
        guideChallengePopui = true;
    } else if (name == "arsenal_start") {
        SetShown(ArsenalButton, true);
        if (const Ref<Image> face = ArsenalButton->entity->Get<Image>()) face->SetSprite(ButtonYellow);
        SetShown(StartButton, true);
    }
}

void ChallengePopUI::SetEquipWeaponName() {
    if (recommondWeapon) EquipText->SetText(Format("{0}\n{1}", Tr("mp7"), Tr(recommondWeapon->name)));
}

void ChallengePopUI::RefreshContent(const EnterModeResult& verdict) {
    // Emptying the pools first keeps a second refresh from adding its rows to those of the first.
    propItemPool->RemoveAll();
    propGroupPool->RemoveAll();
    const Ref<Entity> content = PropItemsContent.Lock();
    for (int i = 0; i < verdict.result.Count(); ++i) {
        const ModeResult& entry = verdict.result[i];
        if (entry.modeResultType != ModeResultType::Weapon) {
            const Ref<Entity> row = propItemPool->Spawn();
            // The sibling index is the entry's index, so the list keeps the verdict's order,
            // groups included.
            Place(row, content, i);
            row->Get<WeaponPropertyItem>()->SetValue(entry);
            continue;
        }
        const Ref<Entity> group = propGroupPool->Spawn();
        Place(group, content, i);
        const int firstWeapon = verdict.result.FindIndex(
            [](const ModeResult& each) { return each.modeResultType == ModeResultType::Weapon; });
        const List<WeaponType> types = Campaign().CurrentMission()->needWeapon;
        // One row for each weapon type that the mission accepts, all of them judged by the first
        // weapon entry.
        for (int j = 0; j < types.Count(); ++j) {
            const Ref<Entity> row = propItemPool->Spawn();
            Place(row, group, j);
            row->Get<WeaponPropertyItem>()->SetWeaponValue(verdict.result[firstWeapon], types[j], j, types.Count());
        }
    }
}

void ChallengePopUI::OnClickCloseButton() { CloseSelf(); }

void ChallengePopUI::OnClickStartButton() {
    // The check is handed this same handler, so a call back from it goes through the stamina check
    // again before anything is paid.
    if (MissionStart::CheckStamina({this, &ChallengePopUI::OnClickStartButton})) MissionStart::PayAndLeave(*this);
}

void ChallengePopUI::OnClickEquipButton() {
    if (!recommondWeapon) return;
    // A weapon whose package still has to be downloaded isn't equipped; the arsenal opens at it
    // instead.
    if (DownloadMgr::WeaponNeedDownload(recommondWeapon)) return OnClickArsenalButton();
    // Selects it too.
    WeaponSystem::Instance().EquipWeapon(recommondWeapon);
    // The change is announced only when the window has finished closing.
    CloseSelf()->OnCompleteCallBack(Completion<>{this, [] { Events::Event_ChangeWeaponComplete.Dispatch(); }});
}

void ChallengePopUI::OnClickArsenalButton() {
    if (!recommondWeapon) recommondWeapon = WeaponSystem::Instance().GetRecommondWeaponContentNotOwn();
    CloseSelf();
    // The arsenal opens at the first accepted type, so the mission must name at least one in
    // `needWeapon`.
    const WeaponType type = Campaign().CurrentMission()->needWeapon.First();
    UIController::Instance().OpenWin(
        BuyingWeaponsUIArgs{.family = type, .weapon = recommondWeapon, .fromEquipped = true});
}

void ChallengePopUI::OnClickUpgradeButton() {
    CloseSelf();
    UIController::Instance().OpenWin(WinName::LevelUpUI);
}

}  // namespace game
