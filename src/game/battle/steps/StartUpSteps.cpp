/*
 * Takes a campaign node from loading the role to handing over control: placing the player, the
 * entrance, the weapon, the characters, the briefing and the HUD. The steps share no fields; they
 * work through the current role, the campaign battle and its aspects. The next step starts when a
 * `Run` ends, so each waits for what must be complete by then, and those that need the role's
 * weapon first wait for `IsArmed`. Repeating spawns are the exception: they are handed to the
 * battle and can go on after their step.
 */
#include "engine/scene/Assets.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/CampaignScreens.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/steps/NodeStep.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/data/profile/Player.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/animation/AnimPlay.h"
#include "game/player/buffs/Buff.h"
#include "game/player/weapons/Weapon.h"
#include "game/skills/talents/PlayerTalent.h"

namespace game {

namespace {

IBattleScreens& Screens() { return BattleScreens(); }

bool IsArmed() { return Role::Current() && Role::Current()->IsArmed(); }

// The pause comes before each character: with a first wait of 2, a `delayBron` of 3 and a count of
// 2, they appear at 5 and 8 seconds. A count of 0 makes none.
Routine SpawnRepeatedly(Ref<AIItem> item, float firstWait) {
    if (firstWait > 0) co_await Seconds(firstWait);
    for (int made = 0; made < item->delayCreateCount; ++made) {
        co_await Seconds(item->delayBron);
        BattleCtrl<BattleAICtrl>()->CreateAIFuc(item);
    }
}

/// It outlasts its step, but not the attempt.
RoutineHandle StartRepeatingSpawn(const Ref<AIItem>& item, float firstWait) {
    const RoutineHandle spawn = StartRoutine(SpawnRepeatedly(item, firstWait));
    // The battle's own list ends it with the attempt; `Keep` would stop it as soon as the step is
    // disposed.
    Battle<BattlePVEController>()->disposeTools.AddItem(spawn);
    return spawn;
}

/// Makes the node's characters, and waits until they can be seen.
class InitNPC : public NodeStep {
    Routine Run() override {
        CloseHud();
        // With `false` the repeating characters are handed back instead of made. They start
        // without a first wait, and this step does not wait for them to finish.
        for (const Ref<AIItem>& item : CreateCharacters(node, false)) StartRepeatingSpawn(item, 0);
        co_await CharactersLoaded();
    }
};

/// Makes the node's characters once the player is ready, and waits for the last of the repeating ones.
class InitNpcDelay : public NodeStep {
    Routine Run() override {
        List<RoutineHandle> spawns;
        for (const Ref<AIItem>& item : CreateCharacters(node, false))
            spawns.Add(StartRepeatingSpawn(item, item->delayCreate));
        // All are already running, so awaiting them in turn lasts as long as the longest: 5 and 8
        // seconds end after 8, not 13.
        for (const RoutineHandle& spawn : spawns) co_await spawn;
    }
};

/// Loads the role if need be, and puts it at the node's position.
class InitPlayer : public NodeStep {
    Routine Run() override {
        // A role left from an earlier node is used again. A new one may not be armed yet, hence
        // the wait that follows.
        if (!Role::Current()) Player::player->LoadRole(BattleController::Instance().roleTransform);
        co_await Until(&IsArmed);
        const Ref<Role> role = Role::Current();
        const PlayerInfo& info = *node->playerInfo;
        Prepare(*role);
        if (Battle<BattlePVEController>()->CurNodeIndex == 0) role->InitBirthProperty();
        // With `useLastNode` the role stays where the last node left it, and the reference line
        // stays too.
        if (!info.useLastNode) {
            role->SetPosDir(info.createPoint, info.createDir);
            BattleCtrl<BattlePlayerCtrl>()->SetReferenceLine(info.createDir);
        }
        // A later step shows it, if there is one that brings out the weapon.
        const bool isShownLater =
            info.nodeQueue.Has(NodeQueue::TakeWeapon) || info.nodeQueue.Has(NodeQueue::PlayEnterAnim);
        role->ShowSelf(info.useLastNode || !isShownLater);
        LowerCover(0.5f);
        // Put on in `Prepare`, this buff spans the whole placing and comes off as its last act.
        role->RemoveBuff(BuffID::InitPlayer);
    }

    static void Prepare(Role& role) {
        // Cleared before the `InitPlayer` buff is added, which would otherwise be wiped out with
        // the rest.
        role.GetElement<BuffElement>()->Clear();
        role.AddBuff(BuffID::InitPlayer);
        Player::player->talent->UseOwnTalenskill();
        role.SetDead(false);
        PlayArms(RoleAnimType::Idle);
        Player::player->showSelf = false;
    }
};

/// The way in which the player arrives: a jump, a crawl, a slide down a rope.
class PlayEnterAnim : public NodeStep {
    Routine Run() override {
        // An entrance without an entry here, such as a crawl, plays without a sound.
        static const OrderedMap<PlayerEnterAnim, AudioName> kSounds = {{PlayerEnterAnim::Jump, AudioName::Jump},
                                                                       {PlayerEnterAnim::Run, AudioName::run1},
                                                                       {PlayerEnterAnim::Rope, AudioName::Cable_drop}};
        LowerCover(0);
        co_await Until(&IsArmed);
        const Ref<Role> role = Role::Current();
        // Ahead of the early return, so that a node without an entrance gets it too.
        role->SetDuqiLevelObjActive(Battle<BattlePVEController>()->CurLevelInfo->isPoisonLevel);
        const PlayerEnterAnim entrance = node->playerInfo->playerEnterAnim;
        if (entrance == PlayerEnterAnim::None) co_return;

        role->ShowSelf(true);
        role->ShowWeapon(false);
        if (const AudioName* sound = kSounds.Find(entrance)) AudioController::Instance().PlayOneShot(*sound);
        // Hung before the animation starts, so that the rope is there from its first frame.
        if (entrance == PlayerEnterAnim::Rope) HangRope(*role);
        co_await EndOf(PlayArms(RoleAnimType::Enter, ToString(entrance)));
    }

    void HangRope(const Role& role) {
        // Without the prefab the slide plays with no rope. Otherwise the rope hangs under the
        // role's first child and moves with it, until `Dispose` destroys it.
        if (const Ref<Entity> prefab = Assets::Find<Entity>("Role/Rope"))
            rope = Instantiate(prefab, role.entity->Children().First());
    }

    void Dispose() override {
        if (rope) rope->Destroy();
    }

    Weak<Entity> rope;
};

/// Holds the world still behind the briefing, whose start button sets it going again.
class OpenTaskUI : public NodeStep {
    Routine Run() override {
        LowerCover(0.4f);
        CampaignScreens().ShowBriefing();
        // Registered before the wait, which only this event can end. The world stays frozen
        // meanwhile, and this step does not thaw it.
        Events::StartTask.Register({this, &OpenTaskUI::OnClicked});
        BattleCtrl<BattleAICtrl>()->FreezeAllAI();
        BattleCtrl<BattleTimerCtrl>()->FreezeEnvironment(0, BattleTimerCtrl::kForced);
        co_await Until([this] { return isClicked; });
    }

    void OnClicked() { isClicked = true; }
    // The event outlives the step, so a handler left on it would point to an object that may be
    // gone.
    void Dispose() override { Events::StartTask.Unregister({this, &OpenTaskUI::OnClicked}); }

    bool isClicked = false;
};

// Brings the role into view once it is armed. Only node 0 refreshes the arrows and waits for the
// weapon to be taken out; later nodes pass straight on.
class TakeWeapon : public NodeStep {
    Routine Run() override {
        co_await Until(&IsArmed);
        const Ref<Role> role = Role::Current();
        const bool isFirstNode = node->nodeID == 0;
        if (isFirstNode) role->weapon->RefreshArrow();
        role->ShowSelf(true);
        if (isFirstNode) co_await EndOf(PlayArms(RoleAnimType::TakeOutWeapon));
    }
};

/// Hands the battle over to the player.
class OpenHUDUI : public NodeStep {
    Routine Run() override {
        LowerCover(0.3f);
        Screens().OpenHud(node);
        BattleCtrl<BattlePlayerCtrl>()->SwitchCanBeControl(true);
        // A `storyID` of 0 means that the node has no plot to show.
        if (node->playerInfo->storyID != 0) Events::Event_ShowPlot.Dispatch(node->playerInfo->storyID);
        // Nothing here is awaited, and without this statement the function would not be a
        // coroutine and would have no `Routine` to return.
        co_return;
    }
};

}  // namespace

// The classes are in an unnamed namespace, so other files can reach them only by these registered
// names.
REGISTER_CLASS(InitNPC);
REGISTER_CLASS(InitNpcDelay);
REGISTER_CLASS(InitPlayer);
REGISTER_CLASS(PlayEnterAnim);
REGISTER_CLASS(OpenTaskUI);
REGISTER_CLASS(TakeWeapon);
REGISTER_CLASS(OpenHUDUI);

}  // namespace game
