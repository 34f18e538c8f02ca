#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

class AIBase;
class IArrow;
class IRole;
class ISpecialState;
class PropertyModifier;
class PVPAttacker;
class RoleScoreInfo;
class SealInfo;
class TemplatePool;
class Timer;
class UIBtnBase;
class UIPVPHurtTip;
enum class HitMaterial : int;

/// The HUD's rules for a match that need no widgets, beside those of PVPHud.h.
namespace PVPHudRules {

/// A row's place in the detail table at a rank counted from 0.
Vec2 DetailRankPos(int rank);
/// A detail row's background: friends blue, the player's killer red, the rest by the mode.
Color DetailRankColour(bool campMode, bool target, bool isFriend);
/// The first of the seals of each shape, in the order of the shapes; empty where there is none.
List<Ref<SealInfo>> SealsByShape(const List<Ref<SealInfo>>& seals);
/// Which way a direction tip points: its right axis, for an attacker at `seen` in the player's view space.
Vec2 TipAxis(Vec3 seen);

}  // namespace PVPHudRules

/// One seal slot: the ground of its shape in the colour of its quality, its sign and its level; empty without one.
class BattleSealItem : public WidgetComponent {
public:
    Weak<Image> bg, icon;
    Weak<Label> levelText;
    Weak<Entity> empty;

    void Describe(Fields& fields) override;
    void Refresh(const Ref<SealInfo>& seal);
};

/// One of the player's seals in the row over the health bar, shown only while its effect runs: its sign, with how
/// many times it has gone off and the seconds it has left.
class SealBuffItem : public WidgetComponent {
public:
    Weak<Image> icon;
    Weak<Label> countText, timeText;

    void Describe(Fields& fields) override;
    void Refresh(const Ref<PropertyModifier>& seal);
    void UpdateSeal();

private:
    Weak<PropertyModifier> seal;
};

/// A tag over an ally in camps: name, icon and health, kept over the bot's head.
class PVPFriendTargetItem : public WidgetComponent {
public:
    Weak<Label> nameText;
    Weak<Image> iconImage, hpImage;

    void Describe(Fields& fields) override;
    void Show(const Ref<PVPAttacker>& ai);
    void OnRemove();

private:
    void LateUpdate() override;
    void OnHpChanged(float from, float to);
    Weak<PVPAttacker> bot;
};

/// One row of the detail table: rank, icon, name, health, weapon and its damage, kills and deaths, score and seals.
class PVPDetailRankItem : public WidgetComponent {
public:
    Weak<Label> rankText, hpText, nameText, weaponDamage, kdaText, kdaScoreText;
    Weak<Image> iconImage, weaponImage, bg1, bg2;
    List<Weak<BattleSealItem>> Seals;
    Ref<RoleScoreInfo> info;

    void Describe(Fields& fields) override;
    void SetData(const Ref<RoleScoreInfo>& record);
    void SetTarget(bool target, bool isFriend);
    void OnScoreChanged(int before, int after);
    void OnRankChanged(int before, int after);
    void OnKillCountChanged(int before, int after);
    void OnDeathCountChanged(int before, int after);
    void Dispose();
    void RefreshRank() {}
    static Vec2 GetPos(int rank);

private:
    void OnDestroy() override { Dispose(); }
    void WriteKda();
    Tween move;
};

/// The whole standing, shown while the player holds the detail button, in place of the small list.
class UIPVPDetailRank : public UIViewPartBase {
public:
    Weak<Entity> rankContent, rankItemContent, SmallContent;
    Weak<UIBtnBase> detailButton;
    Weak<PVPDetailRankItem> target;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void SwitchSmallDetail(bool detail);
    void OnDetailButtonDown() { SwitchSmallDetail(true); }
    void OnDetailButtonUp() { SwitchSmallDetail(false); }
    void RefreshPVP();
    void RefreshPVE();
    void OnIsDeadChanged(bool dead);
    void OnPVPPlayerDie(const Ref<IRole>& killer, HitMaterial part, const Ref<IArrow>& arrow);

private:
    List<Ref<PVPDetailRankItem>> Rows() const;
    OrderedMap<IRole*, Weak<PVPDetailRankItem>> dic;
};

/// A tip at the screen's middle that points towards an attacker, as long as they keep hitting.
class PVPHurtTipItem : public WidgetComponent {
public:
    Weak<CanvasGroup> canvasGroup;
    Weak<IRole> target;
    Weak<UIPVPHurtTip> hurtTip;
    /// Seconds it stays after the last hit.
    float timer = 3;

    void Describe(Fields& fields) override;
    void Init(const Ref<UIPVPHurtTip>& owner) { hurtTip = owner; }
    void SetTarget(const Ref<IRole>& role);
    void ResetTimer();
    void AnimTarget();
    void ReturnItem(bool withAnim);
    void Show();
    void Hide();
    void Dispose();

private:
    void OnCreate() override;
    void LateUpdate() override { AnimTarget(); }
    Ref<CanvasGroup> Group();
    Tween tweener;
    RoutineHandle later;
};

/// The player's hurt: a red flash at each hit, and a tip towards each attacker.
class UIPVPHurtTip : public UIViewPartBase {
public:
    Weak<Image> hurtImage;
    Weak<Entity> hurtContent;
    Ref<Entity> tipTemplate;
    Curve hurtCurve, arrowCurve;
    Ref<TemplatePool> hurtTipPool;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void OnAfterHurtRole(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial part,
                         const Ref<IArrow>& arrow);
    void OnRoleDie(const Ref<IRole>& die, const Ref<IRole>& attacker, HitMaterial part, const Ref<IArrow>& arrow);
    void PlayHurtAnim();
    void ReturnAll();
    void ReturnItem(const Ref<PVPHurtTipItem>& item);
    /// The attacker's tip, if one shows.
    Ref<PVPHurtTipItem> TipOf(const Ref<IRole>& attacker) const;
    int TipCount() const { return tipDic.Count(); }

private:
    OrderedMap<IRole*, Weak<PVPHurtTipItem>> tipDic;
    Tween hurtTween;
};

/// While the player is dead: the countdown to their revival, and a button to revive at once for diamonds.
class UIPVPRebirth : public UIViewPartBase {
public:
    Weak<Label> timerText, diamondCount, aliveText;
    Weak<Image> timerImage;
    Weak<UIBtnBase> rebirthButton;
    Weak<Entity> RebirthContent;
    Ref<Sprite> canClickSprite, canNotClickSprite;
    int diamondCost = 0;
    Ref<Timer> rebirthTimer;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void OnPlayerDie();
    void OnRoleRebirth(const Ref<IRole>& role);
    void OnUpdate();
    void OnClickRebirthButton();
};

/// A number of poison that floats over a bot the player poisoned, until the poison has been quiet for a while.
class UIPVPHpChange : public WidgetComponent {
public:
    Weak<Label> hpText;
    float time = 0.8f;
    Vec2 offset{0, 60};
    Vec3 setPos{0};
    Weak<PVPAttacker> pVPAttacker;

    void Describe(Fields& fields) override { FIELDS(hpText, offset); }
    void ChangeHp(const Ref<PVPAttacker>& ai, float hp);
    void CloseHp();

private:
    void LateUpdate() override;
};

/// The tags over the player's allies, one per bot.
class PVPCampIconController : public Object {
public:
    PVPCampIconController(const Ref<Entity>& pattern, const Ref<Entity>& parent);

    Ref<PVPFriendTargetItem> AddIcon(const Ref<PVPAttacker>& ai);
    void RemoveAll();
    void RemoveIcon(const Ref<PVPAttacker>& ai);

private:
    Ref<TemplatePool> pool;
    OrderedMap<PVPAttacker*, Weak<PVPFriendTargetItem>> propIconDic;
};

/// The floating poison numbers, one per bot.
class PVPHpController : public Object {
public:
    PVPHpController(const Ref<Entity>& pattern, const Ref<Entity>& parent);

    Ref<UIPVPHpChange> AddIcon(const Ref<PVPAttacker>& ai, float hp);
    void RemoveAll();
    void RemoveIcon(const Ref<PVPAttacker>& ai);
    int Count() const { return propIconDic.Count(); }

private:
    Ref<TemplatePool> pool;
    OrderedMap<PVPAttacker*, Weak<UIPVPHpChange>> propIconDic;
};

/// The opponent under the crosshair: name, icon, health and shield, and the marks the player has put on them; the
/// damage of the player's last hit; numbers of poison over the bots; tags over the allies in camps.
class UIPVPTargetInfo : public UIViewPartBase {
public:
    Weak<Label> nameText, damageText, poisonText;
    Weak<Image> levelImage, hpImage, shieldImage, criticalImage;
    Weak<Entity> content, hurtContent, RevenseObj, BloodAngerObj, BombObj, poisonObj, shieldObj;
    Weak<Entity> campIconContent, hpParent;
    Ref<Entity> campIconTemplate, hpTemplate;
    Curve animationCurve;
    Weak<IRole> currentTarget;
    Ref<RoleScoreInfo> playerScoreInfo;
    Ref<PVPCampIconController> pvpCampIconController;
    /// Shared, so that a floating number can hand itself back.
    static inline Ref<PVPHpController> pvpHpController;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void OnPlayerTargetChanged(const Ref<IRole>& target);
    void OnHpChanged(float from, float to);
    void OnIsDeadChanged(bool dead);
    void OnHurtRole(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, float value, const Ref<IArrow>& arrow);
    void RefBloodAnger(const Ref<IRole>& role);
    void AIIgnorePlayerHurt(std::string key);
    void OnHurtBombSkill(float allHp);
    void OnRefSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state);
    void PlayDamageTextAnim(bool isCritical);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Register(bool on);
    void TagAllies();
    void WatchTarget(bool on);
    Tween tweener;
};

}  // namespace game
