/*
 * Ties event texts to argument types, so that a wrong argument list is caught when the caller is
 * compiled. A constant holds nothing but a view of its text; listeners and sticky arguments sit in
 * the pool behind `EventCenter`, which finds or makes the event at each call, so no setup is
 * needed. The text, not the constant, is the event's identity. Whichever use of a text comes first
 * fixes its types: a later raise with others is logged and calls nobody, and a later registration
 * with others is dropped without a log.
 */
#pragma once

#include "game/core/events/EventCenter.h"

namespace engine {
// The fixed underlying type makes this a complete type without its enumerators, so it can be
// passed and stored by value. It must match the one at the definition, or a file that sees both
// does not compile. Declared inside `game` it would be a different type.
enum class ScreenOrientation : int;
}

namespace game {

// These classes travel only as `Ref`, so their names are enough here and the header stays free of
// the gameplay headers. A file that looks inside an argument includes that class's own header. A
// class that a new event carries joins this list, which is in order of character codes:
// `GVETarget` stands before `GambleRewardItem`.
class AIBase;
class AIBoss;
class AddScoreInfo;
class BaseSkill;
class Buff;
class DownloadBase;
class EagleTipProp;
class GVEAIBase;
class GVETarget;
class GambleRewardItem;
class GameTaskItem;
class IArrow;
class IAttackObject;
class IHitObject;
class IRole;
class ISpecialState;
class KillWayInfo;
class LastArrow;
class LongThrowItem;
class Mission;
class PVPAttacker;
class PVPBattleInfoConfig;
class PlayMode;
class PropsModel;
class ScoreItem;
class SealInfo;
class ThrowableItem_Beacon;
class TitanArmBase;
class UIViewBase;
class WeaponInfo;
class ZombieBase;
namespace layout {
// Nested because `Event_ChangeCurrentEvent` carries `Ref<layout::NodeInfo>`; a `NodeInfo` declared
// straight in `game` would be another type.
struct NodeInfo;
}

// A scoped enum counts as a type of its own in the pool, though an int lies beneath.
// `Event<int>{"Event_SealEquip_TX"}` and the constant of that text, which takes a `ShapeType`, ask
// for different events: the first of them to be used wins, and a raise through the other is logged
// and calls nobody. The enumerators are not known here, so code that names one includes the enum's
// definition.
enum class AIEventName : int;
enum class AIState : int;
enum class BattleGambleState : int;
enum class GrenadeName : int;
enum class HitMaterial : int;
enum class MagickaEnum : int;
enum class MagickaEquipEnum : int;
enum class NewGiftType : int;
enum class Quality : int;
enum class ShapeType : int;
enum class WeaponPartName : int;
enum class WinName : int;
enum class energyType : int;

/// Every event that code raises or hears, with its argument types:
///
///     Events::Event_BattleStart.Register({this, &Hud::OnBattleStart});
///     Events::Event_BattleStart.Dispatch(levelId);
///
/// Content names an event by the text in braces, which is not always the constant's name.
namespace Events {

// Progress, menus and the application
inline constexpr Event<Ref<DownloadBase>> DownLoadEvent{"DownLoadEvent"};
// `inline` gives the whole program one constant, with its text at one address, and the quick
// lookup in `EventCenter` picks its slot by that address. With `constexpr` alone each source file
// would have its own copy, and the copies could use different slots for the same event.
inline constexpr Event<> Event_RefreshSettingCloudUI{"Event_RefreshSettingCloudUI"};
inline constexpr Event<> Event_GamePlay{"Event_GamePlay"};
inline constexpr Event<> Event_WeaponPartCheck{"Event_WeaponPartCheck"};
inline constexpr Event<> Event_EnterLevelSelect{"Event_EnterLevelSelect"};
inline constexpr Event<bool> Event_CantClickUI{"Event_CantClickUI"};
// When an event like this is raised with `WaitDispatch`, the pool keeps the `Ref`, and with it the
// object, until the next raise replaces or drops it or the run ends. `Clear` does not let go of
// it, since it drops the listeners only.
inline constexpr Event<Ref<WeaponInfo>> Event_OnEquipWeapon{"Event_OnEquipWeapon"};
inline constexpr Event<Ref<Mission>> Event_OnSelectLevel{"Event_OnSelectLevel"};
inline constexpr Event<int> Event_OnEnergyChanged{"Event_OnEnergyChanged"};
// The two ints are told apart by place alone: `Dispatch(5, 100, type)` and `Dispatch(100, 5,
// type)` both compile. Only the last argument is guarded, as a scoped enum does not convert from
// an int.
inline constexpr Event<int, int, energyType> Event_OnEnergyChangedWithOffset{"Event_OnEnergyChangedWithOffset"};
inline constexpr Event<Ref<WeaponInfo>, WeaponPartName, int> Event_OnUpdateWeaponPart{"Event_OnUpdateWeaponPart"};
inline constexpr Event<Ref<PlayMode>> Event_OnSelectMode{"Event_OnSelectMode"};
inline constexpr Event<int> Event_OnChapterComplete{"Event_OnChapterComplete"};
inline constexpr Event<> Event_ChangeWeaponComplete{"Event_ChangeWeaponComplete"};
inline constexpr Event<int> Event_SelectChapter{"Event_SelectChapter"};
inline constexpr Event<ScreenOrientation> Event_ScreenOrientationChange{"Event_ScreenOrientationChange"};
// The text is matched letter for letter, so content has to spell it exactly as here; any other
// spelling makes a separate event that these listeners never hear. A raise with the string alone
// does not fit either, because the `WinName` is part of the event's type.
inline constexpr Event<WinName, std::string> Envnt_UI_Open{"Envnt_UI_Open"};
inline constexpr Event<WinName> Envnt_UI_CloseStart{"Envnt_UI_CloseStart"};
// The first constant here whose text differs from its name. When tracing who raises such an event,
// search code for the constant and content for the text; a raise under the text
// `Event_GovernStateChanged` would not arrive here.
inline constexpr Event<> Event_GovernStateChanged{"OnGovernStateChanged"};
inline constexpr Event<> Event_RefreshLevelSelect{"Event_RefreshLevelSelect"};
inline constexpr Event<WinName> Event_CompleteCloseAnim{"Event_CompleteCloseAnim"};
inline constexpr Event<> Event_RefreshFileUI{"Event_RefreshFileUI"};
inline constexpr Event<Quality> Event_DeviceQualityChanged{"Event_DeviceQualityChanged"};
inline constexpr Event<> Event_ChangeName{"Event_ChangeName"};
inline constexpr Event<> Event_ChangeHead{"Event_ChangeHead"};
inline constexpr Event<bool> Event_BGMuteAudio{"Event_BGMuteAudio"};
inline constexpr Event<> Event_RefRoleBtn{"Event_RefRoleBtn"};
// Through the constant, `Dispatch(1, 2)` widens both ints and works. An event made on the spot
// gets no such help: `Event<int, int>` under this text is another type than `Event<int64_t,
// int64_t>`, so once the constant has been used, a raise through it is logged and calls nobody.
inline constexpr Event<int64_t, int64_t> Event_OnCardPackChange{"Event_OnCardPackChange"};
inline constexpr Event<> Event_RefLoginAccount{"Event_RefLoginAccount"};
inline constexpr Event<> Event_TencentForum{"Event_TencentForum"};
inline constexpr Event<> Event_ServerSignInSuccess{"Event_ServerSignInSuccess"};
inline constexpr Event<bool> Event_CloseServerSignInPopWin{"Event_CloseServerSignInPopWin"};
inline constexpr Event<> Event_MissionComplete{"Event_MissionComplete"};
inline constexpr Event<> RefreshSubpageWeaponUI{"RefreshSubpageWeaponUI"};
inline constexpr Event<Ref<AIBase>, GrenadeName, int> Event_BreakAimingTip{"Event_BreakAimingTip"};
inline constexpr Event<DateTime> LastLoginDay{"LastLoginDay"};

// Battle
inline constexpr Event<Ref<IHitObject>, float> OnRoleTargetChanged{"OnRoleTargetChanged"};
inline constexpr Event<> OnFirstBeginDrug{"OnFirstBeginDrug"};
inline constexpr Event<Ref<GameTaskItem>> BranchTaskComplete{"BranchTaskComplete"};
inline constexpr Event<> BranchTaskChanged{"BranchTaskChanged"};
inline constexpr Event<> TaskKillSomeKeyAIChanged{"TaskKillSomeKeyAIChanged"};
inline constexpr Event<> StartTask{"StartTask"};
inline constexpr Event<> StartTaskEnterNode{"StartTaskEnterNode"};
inline constexpr Event<int> Event_BattleStart{"Event_BattleStart"};
// Bool and int convert into each other silently, so the order needs care: `Dispatch(3, true)`
// compiles and arrives as true and 1, and the 3 is lost.
inline constexpr Event<bool, int> Event_BattleResult{"Event_BattleResult"};
inline constexpr Event<int> Event_BattleExit{"Event_BattleExit"};
inline constexpr Event<> Event_BattleExitEnd{"Event_BattleExitEnd"};
// Content knows this one and the next as `OnPlayerAddBuff` and `OnPlayerRemoveBuff`.
inline constexpr Event<Ref<Buff>> Event_AddBuff{"OnPlayerAddBuff"};
inline constexpr Event<Ref<Buff>> Event_RemoveBuff{"OnPlayerRemoveBuff"};
inline constexpr Event<> Event_RefArrow{"Event_RefArrow"};
inline constexpr Event<> Event_GameRestart{"Event_GameRestart"};
// Inside `Events` this constant hides the class of the same name. From here on a plain `LastArrow`
// means the event, so a type argument that means the class has to be written `game::LastArrow`, or
// it does not compile.
inline constexpr Event<> LastArrow{"LastArrow"};
inline constexpr Event<> Event_ArrowHitSomeThing{"OnHitSomething"};
inline constexpr Event<Ref<AIBase>> Event_PlayerDie{"OnPlayerDie"};
inline constexpr Event<Ref<layout::NodeInfo>> Event_ChangeCurrentEvent{"OnChangeCurrentEvent"};
// A single string is the form that content can raise on the spot, as
// `Event<std::string>{"OnArrowBeBlocked"}.Dispatch(text)`. It reaches the listeners of this
// constant because both the text and the argument type agree.
inline constexpr Event<std::string> Event_ArrowBeBlocked{"OnArrowBeBlocked"};
inline constexpr Event<> Event_PlayerShot{"Event_PlayerShot"};
inline constexpr Event<> Event_FalconProtection{"Event_FalconProtection"};
inline constexpr Event<std::string> Event_BattleController{"Event_BattleController"};
inline constexpr Event<int64_t> Event_SkillPointChange{"Event_SkillPointChange"};
inline constexpr Event<> Event_Eagle_Remove_Icon{"Event_Eagle_Remove_Icon"};
inline constexpr Event<Ref<Entity>> Event_Eagle_Show_Icon{"Event_Eagle_Show_Icon"};
// With three floats in a row, a change of their order has to be made at the raises and in the
// handlers together; the compiler sees no difference.
inline constexpr Event<float, float, float> Event_HadFlash{"Event_HadFlash"};
inline constexpr Event<> Event_CloseFlash{"Event_CloseFlash"};
inline constexpr Event<> Event_OnRetryGame{"Event_OnRetryGame"};
inline constexpr Event<> Event_OnRetryBtn{"Event_OnRetryBtn"};
inline constexpr Event<bool> Event_LandInvincible{"Event_LandInvincible"};
inline constexpr Event<> Event_Skill_End{"Event_Skill_End"};
inline constexpr Event<bool> Event_LimitReload{"Event_LimitReload"};
inline constexpr Event<> Event_PlayerFirstKill{"Event_PlayerFirstKill"};
inline constexpr Event<> Event_OnPlayerDead{"Event_OnPlayerDead"};
inline constexpr Event<> Event_LandPlayerRevive{"Event_LandPlayerRevive"};
inline constexpr Event<int> Event_OnKillAiGetPoints{"Event_OnKillAiGetPoints"};
inline constexpr Event<bool> Event_OnEnterHotMode{"Event_OnEnterHotMode"};
inline constexpr Event<> Event_ThrowItemStart{"Event_ThrowItemStart"};
inline constexpr Event<> Event_ThrowItemEnd{"Event_ThrowItemEnd"};
inline constexpr Event<> Event_OnEagleSkillAnimEnd{"Event_OnEagleSkillAnimEnd"};
inline constexpr Event<bool, Ref<AIBase>> Event_OnThrowableEnter{"Event_OnThrowableEnter"};
// The text repeats the prefix, and content has to do the same. A sticky raise stores its own copy
// of the vector, so later listeners get the position as it was at the raise, even if the raiser
// has changed its variable since.
inline constexpr Event<Vec3> Event_Boom{"Event_Event_Boom"};
// Apart from `Event_OnThrowableEnter` in spite of the shared first two arguments: a raise of one
// does not call the listeners of the other.
inline constexpr Event<bool, Ref<AIBase>, Ref<ThrowableItem_Beacon>> Event_OnBeaconEnter{"Event_OnBeaconEnter"};
// In content this is `Event_EagleAddGold`, so a search there for the constant's name finds
// nothing.
inline constexpr Event<int> Event_EagleGetGold{"Event_EagleAddGold"};
inline constexpr Event<float, Ref<BaseSkill>> Event_RougelCD{"Event_RougelCD"};
inline constexpr Event<Ref<AIBase>> Event_CriticalStrike{"Event_Event_CriticalStrike"};
inline constexpr Event<> Event_HDWC{"Event_HDWC"};
inline constexpr Event<> Event_FirePrecisionPierce{"Event_FirePrecisionPierce"};

// Tutorial and story
inline constexpr Event<int> Event_TutorialEnd{"Event_TutorialEnd"};
inline constexpr Event<int> Event_TutorialStart{"Event_TutorialStart"};
inline constexpr Event<int, int> Event_FinishDesignatedGuide{"Event_FinishDesignatedGuide"};
inline constexpr Event<int> Event_ShowPlot{"Event_ShowPlot"};
inline constexpr Event<> Event_Guide_PlayerGoven{"Event_Guide_PlayerGoven"};
inline constexpr Event<int> Event_Guide_PlotPopEnd{"Event_Guide_PlotPopEnd"};

// Shop, rewards and activities
inline constexpr Event<> Event_OnBuyCurrencyRecommendationPopUI{"Event_OnBuyCurrencyRecommendationPopUI"};
inline constexpr Event<> Event_OnBuySpecial{"Event_OnBuySpecial"};
inline constexpr Event<> Event_BuyGiftSuccess{"Event_BuyGiftSuccess"};
inline constexpr Event<> Event_RefreshGift{"Event_RefreshGift"};
inline constexpr Event<> Event_PushGiftSuccess{"Event_PushGiftSuccess"};
inline constexpr Event<> Event_VIPChange{"Event_VIPChange"};
inline constexpr Event<> Event_VIPChangeOver{"Event_VIPChangeOver"};
// This event and the next take the same arguments, so a handler for one can be registered on the
// other without complaint from the compiler. Only the text separates them in the pool, and a
// handler meant for both has to be registered on both.
inline constexpr Event<NewGiftType, float> Event_SwitchSelectGiftType{"Event_SwitchSelectGiftType"};
inline constexpr Event<NewGiftType, float> Event_SwitchType{"Event_SwitchType"};
inline constexpr Event<> Event_RefreshFreePurchaseTip{"Event_RefreshFreePurchaseTip"};
inline constexpr Event<> Event_PopRewardEnd{"Event_PopRewardEnd"};
inline constexpr Event<> Event_PopFileOnRewardEnd{"Event_PopFileOnRewardEnd"};
inline constexpr Event<> Event_BuySavingPig{"Event_BuySavingPig"};
inline constexpr Event<> Event_SavingPigClose{"Event_SavingPigClose"};
// Every raise reaches all listeners, whatever the string. One that cares for a single value can
// compare it in its handler or register with a gate, which is also asked before a sticky raise is
// replayed to it.
inline constexpr Event<std::string> Event_HolidayStart{"Event_HolidayStart"};
inline constexpr Event<std::string> Event_HolidayEnd{"Event_HolidayEnd"};
inline constexpr Event<> Event_CheckSubState{"Event_CheckSubState"};
inline constexpr Event<> Event_OnGetEventChangeItemShow{"Event_OnGetEventChangeItemShow"};
inline constexpr Event<> Event_SpecialGiftFalsh{"Event_SpecialGiftFalsh"};
inline constexpr Event<> Event_CheckPass{"Event_CheckPass"};
inline constexpr Event<> Event_Activity{"Event_Activity"};
inline constexpr Event<> Event_NewMail{"Event_NewMail"};
inline constexpr Event<> Event_VIPPlusChange{"Event_VIPPlusChange"};
inline constexpr Event<> Event_GetHalloweenGift{"Event_GetHalloweenGift"};
inline constexpr Event<int> Event_RefThanksIntegral{"Event_RefThanksIntegral"};
inline constexpr Event<> Event_BuyCurrencyShopItem{"Event_BuyCurrencyShopItem"};
inline constexpr Event<int64_t> Event_SpendDiamond{"Event_SpendDiamond"};
inline constexpr Event<> Event_PlayAds{"Event_PlayAds"};
inline constexpr Event<int> Event_OpenChest{"Event_OpenChest"};
inline constexpr Event<> Event_RefCheckPassRedPoint{"Event_RefCheckPassRedPoint"};
inline constexpr Event<> Event_RefCheckPassGetReward{"Event_RefCheckPassGetReward"};
inline constexpr Event<> Event_RefCheckPassTask{"Event_RefCheckPassTask"};
inline constexpr Event<> Event_RefTask{"Event_RefTask"};
inline constexpr Event<> Event_UpWeaponTask{"Event_UpWeaponTask"};
inline constexpr Event<> Event_RechargeTask{"Event_RechargeTask"};

// Level objects and mini-games
inline constexpr Event<Ref<EagleTipProp>> Event_Prop_Remove_Icon{"PropRemoveIcon"};
inline constexpr Event<std::string, Ref<PropsModel>> Event_PropsEvent{"Event_PropsEvent"};
inline constexpr Event<Ref<PropsModel>> Event_PropsCreat{"Event_PropsCreat"};
inline constexpr Event<> Event_PropsBroken{"Event_PropsBroken"};
inline constexpr Event<> Event_BreakProps{"Event_BreakProps"};
inline constexpr Event<std::string> Event_NodeAnimator{"Event_NodeAnimator"};
inline constexpr Event<std::string> Event_NodeAnimatorFinish{"Event_NodeAnimatorFinish"};
inline constexpr Event<> Event_DetonateBombs{"Event_DetonateBombs"};
inline constexpr Event<> QTEFail{"QTEFail"};
inline constexpr Event<> QTESucceed{"QTESucceed"};
// The text is just `1`, so any event without arguments that content names `1` is this very event.
// Under the same text, a use with a string argument would compete for the type, and whichever came
// first in the run would shut the other out.
inline constexpr Event<> Event_LanternBreak{"1"};
inline constexpr Event<> Event_ThrowObject{"Event_ThrowObject"};
// From here to `CircuitSwitchComplete` the text is the constant's name with `On` in front; content
// uses the longer form.
inline constexpr Event<> RotatingPointerMiniGameSuccess{"OnRotatingPointerMiniGameSuccess"};
inline constexpr Event<int> RotatingPointerMiniGame{"OnRotatingPointerMiniGame"};
inline constexpr Event<std::string> PasswordCrackMiniGame{"OnPasswordCrackMiniGame"};
inline constexpr Event<std::string> MatrixPasswordMiniGame{"OnMatrixPasswordMiniGame"};
inline constexpr Event<bool> SubmarineAngleOverLimit{"OnSubmarineAngleOverLimit"};
inline constexpr Event<bool> SubmarineAngleNormal{"OnSubmarineAngleNormal"};
inline constexpr Event<int> CircuitSwitchShoot{"OnCircuitSwitchShoot"};
inline constexpr Event<int> CircuitSwitchRemove{"OnCircuitSwitchRemove"};
inline constexpr Event<> CircuitSwitchComplete{"OnCircuitSwitchComplete"};
inline constexpr Event<> Event_ReachPosition{"Event_ReachPosition"};
inline constexpr Event<> Event_InteractiveObject{"Event_InteractiveObject"};
inline constexpr Event<Ref<Entity>> Event_InteractiveObject_DengAndFengLing{"Event_InteractiveObject_DengAndFengLing"};
inline constexpr Event<> Event_InteractiveObject_ZhiShengJi{"Event_InteractiveObject_ZhiShengJi"};
inline constexpr Event<> Event_InteractiveObject_DianDeng{"Event_InteractiveObject_DianDeng"};

// Enemies
inline constexpr Event<Ref<AIBase>> Event_Ai_Remove_Icon{"AiRemoveIcon"};
// Both states have the same type, so a raise with the two swapped still compiles. Raisers and
// handlers have to agree on the order, and a change to it has to be made in all of them at once.
inline constexpr Event<Ref<AIBase>, AIState, AIState> Event_Ai_Change_Station{"AiChangeStation"};
inline constexpr Event<Ref<AIBase>> Event_Ai_BackNormal_Station{"Event_Ai_BackNormal_Station"};
inline constexpr Event<Ref<IHitObject>, Ref<AIBase>> Event_AiHurt{"OnAiHurt"};
inline constexpr Event<Ref<AIBase>> Event_AiRecover{"Event_AiRecover"};
inline constexpr Event<Ref<IHitObject>, Ref<AIBase>, Ref<IAttackObject>> Event_AiBeHurt{"OnAiBeHurt"};
// The `AIBase` comes first here, while in `Event_AiHurt` and `Event_AiBeHurt` it follows the
// `IHitObject`; check the order when a handler is moved between them. The list goes by const
// reference through `Dispatch`, `Raise` and `Invoke`, and is copied into the event only by a
// sticky raise.
inline constexpr Event<Ref<AIBase>, Ref<IHitObject>, List<Ref<KillWayInfo>>> Event_AiDead{"OnAiDead"};
inline constexpr Event<Ref<AIBase>, GrenadeName, float> Event_WillThrowGrenade{"Event_WillThrowGrenade"};
inline constexpr Event<Ref<AIBase>, Ref<AIBase>, AIEventName> Event_AI_Interaction{"Event_AI_Interaction"};
inline constexpr Event<Ref<UIViewBase>> Event_Start_BT{"Event_Start_BT"};
inline constexpr Event<Ref<AIBase>> Event_AI_Fight{"Event_AI_Fight"};
inline constexpr Event<Ref<AIBase>> Event_AI_SwitchBehaviorTree{"Event_AI_Fight"};
// Qualified because the event constant `LastArrow` hides the class inside this namespace.
inline constexpr Event<Ref<game::LastArrow>> Event_AI_PreHurt{"Event_AI_PreHurt"};
inline constexpr Event<> Event_AiJustDie{"Event_AiJustDie"};
inline constexpr Event<> Event_PlayerHurtAI{"Event_PlayerHurtAI"};
inline constexpr Event<Ref<AIBase>> Event_AIWeak{"Event_AIWeak"};

// Bosses, elites and zombies
inline constexpr Event<Ref<IHitObject>, Ref<AIBase>, Ref<IAttackObject>, float> Event_BossHurt{"OnBossHurt"};
// There is one such event for the whole game, not one for each boss. A listener that follows a
// single boss has to compare the first argument, or it also reacts to the shields of others.
inline constexpr Event<Ref<AIBoss>, float> Event_ShieldValueChange{"OnShieldValueChange"};
inline constexpr Event<Ref<AIBoss>, float> Event_ShieldRelease{"OnShieldRelease"};
inline constexpr Event<> Event_CompleteBlackBossShow{"Event_CompleteBlackBossShow"};
inline constexpr Event<int> Event_YeChaHuoQiuBomb{"Event_YeChaHuoQiuBomb"};
inline constexpr Event<> Event_YeChaHurt{"Event_YeChaHurt"};
inline constexpr Event<> Event_WangYueCloneItemBomb{"Event_WangYueCloneItemBomb"};
inline constexpr Event<> Event_GuiZhongUAVBomb{"Event_GuiZhongUAVBomb"};
inline constexpr Event<bool> Event_XiuLuoWeaponStateChange{"Event_XiuLuoWeaponStateChange"};
inline constexpr Event<> Event_BanRuoHurt{"Event_BanRuoHurt"};
inline constexpr Event<bool> Event_JiaTeLinStateChange{"Event_JiaTeLinStateChange"};
inline constexpr Event<int> Event_ShaShengWanBlock{"Event_ShaShengWanBlock"};
inline constexpr Event<Ref<IHitObject>> Event_LinAiBowHit{"Event_LinAiBowHit"};
inline constexpr Event<> Event_WangYueHurt{"Event_WangYueHurt"};
inline constexpr Event<> Event_GuiZhongHurt{"Event_GuiZhongHurt"};
inline constexpr Event<Ref<LongThrowItem>> Event_OnLongAttack{"Event_OnLongAttack"};
inline constexpr Event<> Event_OnBoreAvatarDead{"Event_OnBoreAvatarDead"};
inline constexpr Event<> Event_OnBoreSwitchState{"Event_OnBoreSwitchState"};
inline constexpr Event<> Event_OnBoreGhostFlameBreak{"Event_OnBoreGhostFlameBreak"};
inline constexpr Event<> Event_BOSSENDTIMELINE{"Event_BOSSENDTIMELINE"};
inline constexpr Event<HitMaterial, Ref<AIBase>> Event_ZombieFirstBeHited{"Event_ZombieFirstBeHited"};
inline constexpr Event<Ref<AIBase>> Event_ZombieBeHited{"Event_ZombieBeHited"};
inline constexpr Event<> Event_RemoteZombieHit{"Event_RemoteZombieHit"};
inline constexpr Event<Ref<ZombieBase>> Event_RemoteZombieAttackTip{"Event_RemoteZombieAttackTip"};
inline constexpr Event<Ref<ZombieBase>> Event_RemoteZombieAttack{"Event_RemoteZombieAttack"};
inline constexpr Event<Ref<AIBase>> Event_ZombieTip{"Event_ZombieTip"};
inline constexpr Event<> Event_ZombieBomberMaskUI{"Event_ZombieBomberMaskUI"};
inline constexpr Event<bool> Event_ZombieScreecherMaskUI{"Event_ZombieScreecherMaskUI"};
inline constexpr Event<> Event_AgentHurt{"Event_AgentHurt"};
inline constexpr Event<> Event_AgentDodge{"Event_AgentDodge"};
inline constexpr Event<> Event_ExoskeletonGuardCoreBreak{"Event_ExoskeletonGuardCoreBreak"};
inline constexpr Event<> Event_MechanicCoreBreak{"Event_MechanicCoreBreak"};
inline constexpr Event<> Event_MercLeaderBlock{"Event_MercLeaderBlock"};
inline constexpr Event<> Event_MercLeaderBunkerBroken{"Event_MercLeaderBunkerBroken"};
inline constexpr Event<Ref<TitanArmBase>> Event_TitanArmBroken{"Event_TitanArmBroken"};
inline constexpr Event<> Event_MechanicBeHited{"Event_MechanicBeHited"};
inline constexpr Event<> Event_OnBoss_Revival_2Die{"Event_OnBoss_Revival_2Die"};
inline constexpr Event<> Event_OnCaptainDie{"Event_OnCaptainDie"};

// PVP
inline constexpr Event<> OnCupChanged{"OnCupChanged"};
// A text can have only one list of argument types in a run, so the form with an int needs a text
// of its own beside `OnCupChanged`. Raising one does not raise the other: listeners of both forms
// are reached only if both are raised.
inline constexpr Event<int> OnCupChanged_Detail{"OnCupChanged_Detail"};
inline constexpr Event<> NewSeasonStart{"NewSeasonStart"};
inline constexpr Event<> UnlockPVPGold{"UnlockPVPGold"};
inline constexpr Event<> Event_SealEquip{"Event_SealEquip"};
inline constexpr Event<Ref<SealInfo>, int> Event_GetSeal{"Event_GetSeal"};
inline constexpr Event<int> Event_UpLevelSeal{"Event_UpLevelSeal"};
inline constexpr Event<ShapeType> Event_SealEquip_TX{"Event_SealEquip_TX"};
inline constexpr Event<> Event_SealSort{"Event_SealSort"};
inline constexpr Event<> Event_SealPoint{"Event_SealPoint"};
inline constexpr Event<> Event_SetPVPMode{"Event_SetPVPMode"};
inline constexpr Event<> Event_RefPvpModeEntryRedPoint{"Event_RefPvpModeEntryRedPoint"};
// The role, role, `HitMaterial`, arrow list returns in several events below, so one handler can
// serve more than one of them, with a registration on each. The two roles share a type and are
// told apart by place alone; read a raise to see which is which before using them, as a swap
// compiles.
inline constexpr Event<Ref<IRole>, Ref<IRole>, HitMaterial, Ref<IArrow>> Event_PVP_OnRoleDie{"Event_PVP_OnRoleDie"};
// Carries one role where `Event_PVP_OnRoleDie` carries two, so a handler cannot be shared between
// them.
inline constexpr Event<Ref<IRole>, HitMaterial, Ref<IArrow>> Event_PVP_OnPlayerDie{"Event_PVP_OnPlayerDie"};
inline constexpr Event<Ref<IRole>, Ref<IRole>, HitMaterial, Ref<IArrow>> Event_PVP_OnPreRoleHurt{
    "Event_PVP_OnPreRoleHurt"};
inline constexpr Event<Ref<IRole>, Ref<IRole>, HitMaterial, Ref<IArrow>> Event_PVP_OnRoleHurt{"Event_PVP_OnRoleHurt"};
inline constexpr Event<Ref<IRole>, Ref<IRole>, HitMaterial, Ref<IArrow>> Event_PVP_OnAfterRoleHurt{
    "Event_PVP_OnAfterRoleHurt"};
// The third argument is a float here, not the `HitMaterial` of its neighbours. A scoped enum does
// not convert to a float, so passing one by mistake fails to compile.
inline constexpr Event<Ref<IRole>, Ref<IRole>, float, Ref<IArrow>> Event_PVP_OnAfterRoleHurtValue{
    "Event_PVP_OnAfterRoleHurtValue"};
inline constexpr Event<Ref<IRole>, Ref<IRole>, HitMaterial, Ref<IArrow>> Event_PVP_OnHitRoleSkill{
    "Event_PVP_OnHitRoleSkill"};
inline constexpr Event<Ref<IRole>, Ref<IRole>, HitMaterial, Ref<IArrow>> Event_PVP_OnHitRole{"Event_PVP_OnHitRole"};
inline constexpr Event<> Event_PVP_PlayerRebirthWithTimer{"Event_PVP_PlayerRebirthWithTimer"};
inline constexpr Event<> Event_PVP_PlayerRebirthWithPay{"Event_PVP_PlayerRebirthWithPay"};
inline constexpr Event<Ref<IRole>> Event_PVP_OnRoleRebirth{"Event_PVP_OnRoleRebirth"};
inline constexpr Event<> Event_PVP_BattleRankChanged{"Event_PVP_BattleRankChanged"};
inline constexpr Event<Ref<AddScoreInfo>> Event_PVP_BattleAddScore{"Event_PVP_BattleAddScore"};
inline constexpr Event<Ref<IRole>> Event_PVP_BlockSuccess{"Event_PVP_BlockSuccess"};
inline constexpr Event<Ref<IRole>, Ref<IRole>, HitMaterial, Ref<IArrow>> Event_PVP_BlockFullSuccess{
    "Event_PVP_BlockFullSuccess"};
inline constexpr Event<Ref<IArrow>> Event_PVP_AfterArrowFire{"Event_PVP_AfterArrowFire"};
// Constant and text agree letter for letter in this event and the next; a change of spelling in
// the text has to be made in content that uses it too.
inline constexpr Event<Ref<IRole>, Ref<ISpecialState>> Event_PVP_OnAddSpeicalState{"Event_PVP_OnAddSpeicalState"};
inline constexpr Event<Ref<IRole>, Ref<ISpecialState>> Event_PVP_OnRemoveSpeicalState{"Event_PVP_OnRemoveSpeicalState"};
inline constexpr Event<> Event_PVP_PlayerStartDie{"Event_PVP_PlayerStartDie"};
inline constexpr Event<std::string> Event_PVP_AIIgnorePlayerHurt{"Event_PVP_AIIgnorePlayerHurt"};
inline constexpr Event<int> Event_PVP_MilepostRef{"Event_PVP_MilepostRef"};
inline constexpr Event<> Event_PVP_EquipUse{"Event_PVP_EquipUse"};
inline constexpr Event<> Event_PVP_BuyRoleBack{"Event_PVP_BuyRoleBack"};
inline constexpr Event<int> Event_PVP_BuyRoleSuccess{"Event_PVP_BuyRoleSuccess"};
inline constexpr Event<int> Event_PVP_UpLevel{"Event_PVP_UpLevel"};
inline constexpr Event<> Event_PVP_SuitRedPoint{"Event_PVP_SuitRedPoint"};
inline constexpr Event<Ref<PVPAttacker>> Event_PVP_OnAISNFire{"Event_PVP_OnAISNFire"};
inline constexpr Event<bool> Event_PVP_CompletePVP{"Event_PVP_CompletePVP"};
inline constexpr Event<> Event_PVP_AfterPlayerChangeWeapon{"Event_PVP_AfterPlayerChangeWeapon"};
inline constexpr Event<> Event_PVP_TestStart{"Event_PVP_TestStart"};
inline constexpr Event<int> Event_PVP_SeasonRankSelect{"Event_PVP_SeasonRankSelect"};
inline constexpr Event<Ref<IRole>> Event_PVP_ShieldSkillUse{"Event_PVP_ShieldSkillUse"};
inline constexpr Event<Ref<IRole>> Event_PVP_OnUseSkill{"Event_PVP_OnUseSkill"};
inline constexpr Event<Ref<IRole>> Event_PVP_OnBrokenSkillShield{"Event_PVP_OnBrokenSkillShield"};
inline constexpr Event<Ref<IRole>> Event_PVP_RefKnifeIcon{"Event_PVP_RefKnifeIcon"};
inline constexpr Event<> Event_PVPTalent_RefreshUI{"Event_PVPTalent_RefreshUI"};
inline constexpr Event<Ref<PVPBattleInfoConfig>, bool> Event_PVP_BattleEndForDayRankList{
    "Event_PVP_BattleEndForDayRankList"};
inline constexpr Event<int> Event_PVPLevelUpEquipment{"Event_PVPLevelUpEquipment"};
inline constexpr Event<> Event_PVPGetEquipment{"Event_PVPGetEquipment"};
// The widths differ on purpose of type matching: an event made on the spot has to be `Event<int,
// int64_t>` exactly, and `Event<int, int>` would not reach these listeners.
inline constexpr Event<int, int64_t> Event_ChallengeRankListEnd{"Event_ChallengeRankListEnd"};
inline constexpr Event<int> Event_PVPTalentUpLevel{"Event_PVPTalentUpLevel"};
inline constexpr Event<float> Event_PVPBombSkillHP{"Event_PVPBombSkillHP"};
// The whole list arrives in one call, so a listener runs once a raise however many items there
// are, and has to cope with an empty list itself.
inline constexpr Event<List<Ref<ScoreItem>>> Event_PVPBombSkillKillScore{"Event_PVPBombSkillKillScore"};

// GVE
inline constexpr Event<> GVENewSeasonStart{"GVENewSeasonStart"};
inline constexpr Event<> OnGVECupChanged{"OnGVECupChanged"};
inline constexpr Event<Ref<IRole>> Event_GVE_AfterArrowFire{"Event_GVE_AfterArrowFire"};
inline constexpr Event<> Event_GVE_RoleLevelUp{"Event_GVE_RoleLevelUp"};
inline constexpr Event<bool> Event_RefreshMagickaUI{"Event_RefreshMagickaUI"};
inline constexpr Event<MagickaEquipEnum> Event_RefreshMagickaEquipEffect{"Event_RefreshMagickaEquipEffect"};
// This event and the next two have the same arguments but separate listeners. A raise of one is
// not passed on to the others, so a listener that must hear each of these deaths registers on all
// three, and is then called once for every one of them that is raised.
inline constexpr Event<Ref<IRole>, Ref<IRole>, HitMaterial, Ref<IArrow>> Event_GVE_OnAIDie{"Event_GVE_OnAIDie"};
inline constexpr Event<Ref<IRole>, Ref<IRole>, HitMaterial, Ref<IArrow>> Event_GVE_OnAIDieNew{"Event_GVE_OnAIDieNew"};
inline constexpr Event<Ref<IRole>, Ref<IRole>, HitMaterial, Ref<IArrow>> Event_GVE_OnAIDieNotChangeScore{
    "Event_GVE_OnAIDieNotChangeScore"};
inline constexpr Event<float> Event_GVE_TargetHpChanged{"Event_GVE_TargetHpChanged"};
// Unlike `Event_GVE_TargetHpChanged`, it says which target the float belongs to.
inline constexpr Event<Ref<GVETarget>, float> Event_GVE_TargetHpChangedShield{"Event_GVE_TargetHpChangedShield"};
inline constexpr Event<> Event_RefreshDifUI{"Event_RefreshDifUI"};
inline constexpr Event<Ref<GVEAIBase>> Event_GVE_CreateAI{"Event_GVE_CreateAI"};
inline constexpr Event<float, Ref<IRole>> Event_GVE_AddSkillPercent{"Event_GVE_AddSkillPercent"};
inline constexpr Event<int> Event_GVE_SoulNumChangePercent{"Event_GVE_SoulNumChangePercent"};
inline constexpr Event<> Event_PopDeclarationOfDeath{"Event_PopDeclarationOfDeath"};
inline constexpr Event<> Event_PopIgnoreReloadEffect{"Event_PopIgnoreReloadEffect"};
// A string literal is turned into a `std::string` at the call, so `Dispatch(kind, "name", true)`
// works through the constant. An event made on the spot has to name `std::string` itself, as the
// argument types decide whether it matches.
inline constexpr Event<MagickaEnum, std::string, bool> Event_GVE_MagickaCrystal{"Event_GVE_MagickaCrystal"};
// Int first, then bool, the reverse of `Event_BattleResult`; as the two convert into each other, a
// swap compiles here too.
inline constexpr Event<int, bool> Event_GVE_RefAICount{"Event_GVE_RefAICount"};
inline constexpr Event<> Event_GVE_BossComeOn{"Event_GVE_BossComeOn"};
inline constexpr Event<Ref<IRole>, int> Event_GVE_OnAIChangeHP{"Event_GVE_OnAIChangeHP"};
inline constexpr Event<bool> Event_EndGVEGame{"Event_EndGVEGame"};
inline constexpr Event<> Event_GetGVEChest{"Event_GetGVEChest"};
inline constexpr Event<> Event_GVE_EagleLeave{"Event_GVE_EagleLeave"};
inline constexpr Event<int, int> Event_GVE_PlayerKnifeCount{"Event_GVE_PlayerKnifeCount"};

// Newbie tasks
inline constexpr Event<> Newbie_CompleteGVE{"Newbie_CompleteGVE"};
inline constexpr Event<> Newbie_CompletePVP{"Newbie_CompletePVP"};
inline constexpr Event<> Newbie_FreeVIP{"Newbie_FreeVIP"};
inline constexpr Event<> Newbie_HeadShot{"Newbie_HeadShot"};
inline constexpr Event<> Newbie_OpenGVEBox{"Newbie_OpenGVEBox"};
inline constexpr Event<> Newbie_OpenPVPBox{"Newbie_OpenPVPBox"};
inline constexpr Event<> Newbie_OwnTypeWeapon{"Newbie_OwnTypeWeapon"};
inline constexpr Event<> Newbie_OwnWeapon{"Newbie_OwnWeapon"};
inline constexpr Event<> Newbie_PassTask{"Newbie_PassTask"};
inline constexpr Event<> Newbie_PassDailyMission{"Newbie_PassDailyMission"};
inline constexpr Event<> Newbie_PassMission{"Newbie_PassMission"};
inline constexpr Event<> Newbie_PassGamble{"Newbie_PassGamble"};
inline constexpr Event<> Newbie_PVPCup{"Newbie_PVPCup"};
inline constexpr Event<> Newbie_PVPKill{"Newbie_PVPKill"};
inline constexpr Event<> Newbie_ReceiveFreeDiamond{"Newbie_ReceiveFreeDiamond"};
// Alone among the newbie events it carries an argument. A raise of `Event<>` under this text would
// not match it, and a handler for the others does not fit without taking the int.
inline constexpr Event<int> Newbie_CompleteBeachLanding{"Newbie_CompleteBeachLanding"};

// Gamble
inline constexpr Event<Ref<GambleRewardItem>, int> Event_Gamble_RefHudReward{"Event_Gamble_RefHudReward"};
inline constexpr Event<int64_t> Event_Gamble_RefCostDamond{"Event_Gamble_RefCostDamond"};
inline constexpr Event<> Event_Gamble_WeaponUI{"Event_Gamble_WeaponUI"};
inline constexpr Event<bool> Event_Gamble_GambleEnd{"Event_Gamble_GambleEnd"};
inline constexpr Event<bool> Event_Gamble_GambleDieHide{"Event_Gamble_GambleDieHide"};
inline constexpr Event<> Event_Gamble_DieStopAutomatic{"Event_Gamble_DieStopAutomatic"};
// A listener that registers after a plain raise is not told the present state; only a value raised
// with `WaitDispatch` is replayed to it, and the next plain raise ends that.
inline constexpr Event<BattleGambleState> Event_Gamble_BattleStateChanged{"Event_Gamble_BattleStateChanged"};
inline constexpr Event<> Event_Gamble_EnterNextRound{"Event_Gamble_EnterNextRound"};

}  // namespace Events
}  // namespace game
