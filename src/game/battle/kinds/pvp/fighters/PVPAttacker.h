#pragma once

#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/actor/view/RoleAITransform.h"

namespace game {

class PVPAIInfo;
class PVPAIWeapon;
class PVPEagleElement;
class PVPShieldElement;
class PVPSkillElementBase;

/// What a PVP opponent is doing, from the clip it plays.
ENUM(PVPAIStation, Idle, Search, Aming, Hit, Drawing, Fire, TZ, Reload, Dead);

/// A PVP opponent's clips, by the names of their states.
ENUM(PVPNPCAnim, SCGJ_DaiJi, LMG_DaiJi, SCGJ_XunDi, LMG_XunDi, SCGJ_ShouJi, LMG_ShouJi, SiWang, ChouJian_DaGong,
     HuanDanJia, SCGJ_LMG, SheJian, SN_You_SheJi, SN_Zuo_SheJi, SN_XunDi, SN_DaiJi, SN_RengNu, SN_RengNu_SheJian,
     SN_SheJian_RengNu);

/// A computer opponent of a PVP match. It takes the next record of the match's queue, wears its suit, seals, talents
/// and skills, holds a shield before its hit points, and is born again at a spawn point after it dies.
class PVPAttacker : public HumanAttacker, public IArcherBot {
public:
    Ref<PVPAIInfo> pvpAIInfo;
    Ref<PVPAIWeapon> pvpAIWeapon;
    /// Every weapon that it has held, the current one too.
    List<Ref<PVPAIWeapon>> weapons;
    /// Empty without an active skill.
    Ref<PVPSkillElementBase> currentSkill;
    Ref<PVPEagleElement> eagleElement;
    Ref<PVPShieldElement> pvpShiledElement;
    PVPAIStation station = PVPAIStation::Idle;
    /// With the hit points before and after.
    Chain<float, float> OnHpChanged;
    /// Hit since it was born or last started a skill.
    bool isHurt = false;
    /// The damage of the last hit while a bomb of its attacker went off over its stamp.
    float bombShowHp = 0;
    /// The hit being dealt is a poison's, which passes the shield.
    bool isIgnoreShiled = false;
    bool IsComplete = false;

    PVPAttacker(Ref<AIInfo> aiInfo, const Ref<Entity>& parent) : HumanAttacker(std::move(aiInfo), parent) {}

    static PVPAIStation GetStationByAnim(std::string_view name);
    /// Plays the clip on its body and its weapon; the clip's length at that speed.
    float PlayAnim(const std::string& name, float scale);
    /// On its body only.
    float PlayRoleAnim(const std::string& name, float scale);
    /// Whether what it is doing lets it start its skill.
    bool canUseSkill() const;
    bool handCrossCondition() const;

    void InitBirthProperty() override;
    void ChangeHp(float value) override;
    void AddHp(int value) override;
    /// Whether the hit does damage: an invincible, fully blocked or ignored one does none. It draws the blocks as
    /// the hit lands, prices a blocked one again, and tells what it decided through `hit.Then`.
    bool JudgeNeedHurt(Hit& hit);
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    /// Born again at a spawn point, with full health and its birth shield.
    void Rebirth();
    /// Holds the weapon of that id, which it takes up the first time; every other weapon is put away.
    void ChangeWeapon(int id);
    std::optional<std::string> GetHurtAnim(HitMaterial part) override;
    void LoadWeapon() override {}
    /// Every opponent of a match waits for the one view template that the match asks for.
    void LoadView() override;
    Ref<Entity> CurrentArrow() const override;
    int RoleID() const override;
    List<std::string> EquipmentPaths() const override;
    void Dispose() override;

protected:
    void Construct() override;
    /// Its view is there: the weapon model and the arrows come next.
    void WaitView() override;
    /// A hit on it is priced by its stats, passes its guard, the match's blocks, and is then dealt by its own rules:
    /// no shot at it is foreseen.
    void JoinHitStages() override;
    /// The victim's defences: its stats price a hit without a record, as it stands and as a critical one.
    void PriceBlow(Hit& hit);
    /// A block that does not turn the hit away prices it again as a blocked one.
    void GuardAgainst(Hit& hit) override;
    /// The hit that passed its guard, dealt through its shield at the figure the pipeline carries (its critical hit
    /// rolled now, unless it carries a record), with the match's hurt and death events.
    void Hurt(Hit& hit);

private:
    void TakeRecord();
    void AddElements();
    void OnRoleDie(const Ref<IRole>& attacker, HitMaterial hitMaterial, const Ref<IArrow>& arrow);
    void CheckSkill();
    std::function<bool()> UseCondition();
    bool HasResult() const;
    static Routine AwaitReady(Ref<PVPAttacker> self);
    static Routine BeBornAgain(Ref<PVPAttacker> self);
    static Routine AwaitView(Ref<PVPAttacker> self, std::string model);

    RoutineHandle readiness;
    RoutineHandle respawn;
    RoutineHandle respawnDelay;
    RoutineHandle viewWaiting;
    bool disposed = false;
};

}  // namespace game
