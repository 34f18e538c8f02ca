#pragma once

#include <optional>

#include "engine/base/Random.h"
#include "game/battle/kinds/pvp/skills/PVPSkillElementBase.h"

namespace game {

class AnimPlay;
class PVPAttacker;

class ISpecialState;
class WeaponInfo;
enum class BuffID : int;
enum class SpecialStateID : int;
enum class RoleAnimType : int;

/// What the player's use of a skill shares. The press takes the `PVPSkill` buff and lowers the weapon; once it is down
/// (or at a set time) the arms play the skill's own clip, at whose start the crosshair and the weapon go and the
/// skill's prop comes out. At the cast's finish (the clip's end, or a set time after the press) the prop goes, the arms
/// take the weapon out again, which shows a few frames later, the crosshair comes back once it is up, the effect takes
/// place and the buff goes. A skill whose use outlasts its cast keeps all that until it ends it itself. Nothing more
/// happens once the battle has stopped.
class PlayerCastSkill : public PVPSkillElementBase {
public:
    /// The arms' play under way.
    Ref<AnimPlay> currentAnimPlay;

    void PlayerUseSkill() override;
    void Dispose() override;
    void OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                   const Ref<IArrow>& arrow) override;

protected:
    /// The arms' clip of the cast, a `Skill` state of theirs.
    virtual std::string PlayerClip() const = 0;
    /// Seconds from the press to the clip's start; none to start it once the weapon is down.
    virtual std::optional<float> ClipAtSeconds() const { return std::nullopt; }
    /// Seconds from the press to the cast's finish; none to finish at the clip's end.
    virtual std::optional<float> FinishSeconds() const { return std::nullopt; }
    /// Seconds from the finish to the effect and the end of the use.
    virtual float UseAfterFinishSeconds() const { return 0; }
    /// Frames from the finish until the weapon shows again, while the arms already take it out.
    virtual int WeaponBackFrames() const { return 2; }
    /// Whether the cast's end ends the use; a skill that lasts past it ends it with `TakeOutWeapon`.
    virtual bool EndsWithCast() const { return true; }
    /// Whether a dead owner still gets the effect, and the cast goes on after the owner's death.
    virtual bool UsesWhenDead() const { return false; }
    /// At the press: what the skill times from it (`Cue`).
    virtual void OnCastStart() {}
    /// At the clip's start, with the prop out.
    virtual void OnClipStart() {}
    /// At the clip's end, while the battle goes on.
    virtual void OnClipEnd() {}
    /// At the cast's finish, before the weapon comes out, while the battle goes on.
    virtual void OnFinish() {}
    /// The effect of the player's cast; `Use` unless the skill does more.
    virtual void FinishCast() { Use(); }
    /// Shows or hides what the player holds while casting, in place of the weapon.
    virtual void ShowProp(bool shown) {}
    /// Calls the action that many seconds into the cast, unless the cast is cut short first.
    void Cue(float seconds, Completion<> action);
    /// Ends a cast that its owner's death cut short, if one runs.
    void AbortCast();
    /// Stops the cast where it stands: the prop put away, the weapon and crosshair back at once, the buff gone.
    void DropCast();
    /// Hides the prop and takes the weapon out again: shown after `WeaponBackFrames`, with the crosshair once the arms
    /// have it up. Only for a living owner unless `evenWhenDead`.
    void TakeOutWeapon(bool evenWhenDead);
    /// Ends the player's use: the weapon taken out and the buff gone.
    void EndCast(bool evenWhenDead);
    /// Plays a `Skill` clip of the player's arms; empty when they lack it.
    Ref<AnimPlay> PlayArms(RoleAnimType type, const std::string& clip);
    void ShowCrosshair(bool shown) const;

    RoutineHandle cast;

private:
    static Routine Cast(Ref<PlayerCastSkill> self);
    void StopCast();

    List<RoutineHandle> cues;
    RoutineHandle weaponBack;
};

/// Heals a share of the owner's hit points.
class PVPAddHPElement : public PlayerCastSkill {
public:
    float percent = 0.2f;

    std::string NPCSkillName() const override { return "bandage"; }
    /// A bot holds up its prop.
    void OnNPCUseStart(const Ref<AIBase>& attacker) override;
    void Use() override;

protected:
    void Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) override;
    std::string PlayerClip() const override { return "bandage"; }
    int WeaponBackFrames() const override { return 0; }
    /// The bandages heal as they come out.
    void OnClipStart() override;
    void FinishCast() override {}
    void ShowProp(bool shown) override;
};

/// Blocks every hit for a time; the player's block spends its charge only when it ends.
class PVPBlockElement : public PlayerCastSkill {
public:
    float percent = 0;
    /// The block knife is out.
    bool isNotExit = false;

    std::string NPCSkillName() const override { return "Dao_GD1"; }
    /// The seconds of the block, the seals' included.
    float Percent() const;
    void OnNPCUseStart(const Ref<AIBase>& attacker) override;
    void OnNPCUseEnd(const Ref<AIBase>& attacker) override;
    void OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                   const Ref<IArrow>& arrow) override;
    void OnRoleRebirth(const Ref<IRole>& role) override;
    void Dispose() override;

protected:
    void Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) override;
    /// The player raises the block knife in place of the bow, and keeps it up until the block has ended.
    std::string PlayerClip() const override { return "Dao_GD1"; }
    bool EndsWithCast() const override { return false; }
    void OnClipStart() override { isNotExit = true; }
    void FinishCast() override;
    void ShowProp(bool shown) override;

private:
    void OnRemoveState(const Ref<IRole>& role, const Ref<ISpecialState>& state);
    /// A hit that the player's block turned away strikes a spark off it.
    void OnBlocked(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                   const Ref<IArrow>& arrow);
    /// Puts the knife away for the bow, now that the block is over.
    static Routine ExitBlock(Ref<PVPBlockElement> self);
    /// Ends a block that the player's death or rebirth cut short.
    void DropBlock();

    /// Where the sparks fly is only a look, and takes nothing from the match's chance.
    RandomStream sparks{0x5bd1e995};
};

/// Stamps every enemy with a bomb, and sets off the stamps already on them.
class PVPBombElement : public PlayerCastSkill {
public:
    float percent = 0;
    List<Ref<IRole>> allRoles;
    /// The damage that the player's last detonation dealt.
    float bombHP = 0;

    std::string NPCSkillName() const override { return "BP_YB"; }
    void OnNPCUseStart(const Ref<AIBase>& attacker) override;
    /// Sets off the owner's stamps and stamps every enemy anew.
    void HurtInfo();

protected:
    void Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) override;
    std::string PlayerClip() const override { return "Bomb"; }
    std::optional<float> FinishSeconds() const override { return 2; }
    bool UsesWhenDead() const override { return true; }
    void OnCastStart() override;
    /// The player's detonation, at the end of the clip.
    void OnClipEnd() override;
    void ShowProp(bool shown) override;

private:
    void RoleHurt(const Ref<IRole>& role);
};

/// A cast that primes the owner's next arrows with a state, and shows a buff while they last: until `count` arrows
/// have flown, or the owner is born again.
class PrimedArrowsSkill : public PlayerCastSkill {
public:
    /// The arrows that the effect lasts.
    int count = 0;

    void OnRoleRebirth(const Ref<IRole>& role) override;
    void Dispose() override;

protected:
    void Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) override;
    /// The state that the arrows carry, and the buff shown while they do.
    virtual SpecialStateID Primed() const = 0;
    virtual BuffID Shown() const = 0;
    /// Primes the next `arrows` arrows with the state at `value`.
    void Prime(int arrows, float value);

private:
    void OnArrowFired(const Ref<IArrow>& arrow);
    void End();
};

/// Primes the next few arrows for a critical head hit.
class PVPCriticalElement : public PrimedArrowsSkill {
public:
    float percent = 0;

    std::string NPCSkillName() const override { return "fumo"; }
    /// A bot holds up its prop.
    void OnNPCUseStart(const Ref<AIBase>& attacker) override;
    void Use() override;

protected:
    void Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) override;
    std::string PlayerClip() const override { return "fumo"; }
    void OnCastStart() override;
    void OnClipStart() override;
    void ShowProp(bool shown) override;
    SpecialStateID Primed() const override;
    BuffID Shown() const override;
};

/// Marks every enemy by the owner's eagle.
class PVPEagleSkillElement : public PlayerCastSkill {
public:
    std::string NPCSkillName() const override { return "laoying"; }
    /// A bot's eagle flies up from its arm, and the bow is back in its hands as the clip ends.
    void OnNPCUseStart(const Ref<AIBase>& attacker) override;
    void OnNPCUseEnd(const Ref<AIBase>& attacker) override;
    void Use() override;

protected:
    /// The eagle flies off with the bow back in hand; the scan takes a while longer.
    std::string PlayerClip() const override { return "laoying_player"; }
    std::optional<float> ClipAtSeconds() const override { return 0.4f; }
    std::optional<float> FinishSeconds() const override { return 2.6f; }
    float UseAfterFinishSeconds() const override { return 1.8f; }
    int WeaponBackFrames() const override { return 0; }
    void OnClipStart() override;
    void OnFinish() override;
    /// The eagle companion, which flies up at the clip's start.
    void ShowProp(bool shown) override;
};

/// Makes the next arrow pierce its victim's defence.
class PVPIgnoreDefenseElement : public PrimedArrowsSkill {
public:
    int percent = 1;

    std::string NPCSkillName() const override { return "modaoshi"; }
    /// A bot holds up its prop.
    void OnNPCUseStart(const Ref<AIBase>& attacker) override;
    void Use() override;

protected:
    void Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) override;
    std::string PlayerClip() const override { return "modaoshi"; }
    int WeaponBackFrames() const override { return 0; }
    void OnCastStart() override;
    void OnClipStart() override;
    void ShowProp(bool shown) override;
    SpecialStateID Primed() const override;
    BuffID Shown() const override;
};

/// Turns away the next hits, until as many have struck.
class PVPIgnoreHurtElement : public PlayerCastSkill {
public:
    int ignoreCount = 1;
    int ignoreMaxCount = 100;

    std::string NPCSkillName() const override { return "zhentong"; }
    /// A bot holds up its prop.
    void OnNPCUseStart(const Ref<AIBase>& attacker) override;
    void Use() override;
    void Dispose() override;

protected:
    void Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) override;
    std::string PlayerClip() const override { return "zhentong"; }
    int WeaponBackFrames() const override { return 0; }
    void OnClipStart() override;
    void ShowProp(bool shown) override;

private:
    void OnPreRoleHurt(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                       const Ref<IArrow>& arrow);
};

/// Throws a blade that cuts whoever it passes.
class PVPKnifeChopElement : public PlayerCastSkill {
public:
    /// The blade's damage.
    float percent = 0;

    std::string NPCSkillName() const override { return "knifeChop"; }
    /// Shows the blade in the bot's hand, and throws it a moment later unless the bot has fallen by then.
    void OnNPCUseStart(const Ref<AIBase>& attacker) override;
    void Dispose() override;

protected:
    void Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) override;
    std::string PlayerClip() const override { return "knifeChop"; }
    /// The throw's follow-through, after the blade has left the hand.
    std::optional<float> FinishSeconds() const override { return 2.75f; }
    bool UsesWhenDead() const override { return true; }
    /// The blade leaves the hand a while into the cast.
    void OnCastStart() override;
    void ShowProp(bool shown) override;
    void FinishCast() override {}

private:
    /// Throws the blade named by its path in the effect from the owner's view, starting at the hand; the effect.
    Ref<Entity> Throw(const Ref<Entity>& hand, std::string_view blade) const;
    void ThrowFromBot();
    void ThrowFromPlayer();

    RoutineHandle throwing;
};

/// Deepens the owner's poisons for a time.
class PVPPoisonElement : public PlayerCastSkill {
public:
    float percent = 0;
    float times = 0;

    std::string NPCSkillName() const override { return "judu"; }
    void Use() override;
    /// A bot holds up its grenade.
    void OnNPCUseStart(const Ref<AIBase>& attacker) override;
    /// What the owner's poisons deal more, as a share, while deepened.
    float GethurtPercent() const;
    void OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                   const Ref<IArrow>& arrow) override;

protected:
    void Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) override;
    std::string PlayerClip() const override { return "judu"; }
    /// The grenade bursts into the poison's haze round the player.
    void OnFinish() override;
    void ShowProp(bool shown) override;
};

/// Raises a shield of a share of the owner's hit points. The player's HUD glows with it from late in the cast until a
/// while after the shield is up.
class PVPShieldSkillElement : public PlayerCastSkill {
public:
    float percent = 0;

    std::string NPCSkillName() const override { return "TB_HD"; }
    void Use() override;
    /// A bot holds up its buckler while its clip plays.
    void OnNPCUseStart(const Ref<AIBase>& attacker) override;
    void OnNPCUseEnd(const Ref<AIBase>& attacker) override;
    /// Shows or hides the HUD's shield glow, its sparks started afresh or stopped.
    void SetHudShieldEffect(bool active);
    void OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                   const Ref<IArrow>& arrow) override;
    void Dispose() override;

protected:
    void Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) override;
    std::string PlayerClip() const override { return "TB_HD"; }
    std::optional<float> ClipAtSeconds() const override { return 0.4f; }
    std::optional<float> FinishSeconds() const override { return 2.4f; }
    int WeaponBackFrames() const override { return 1; }
    void OnCastStart() override;
    /// The glow comes a moment before the buckler is lowered.
    void OnClipStart() override;
    /// The glow lasts a while after the shield is up.
    void OnFinish() override;
    void ShowProp(bool shown) override;

private:
    RoutineHandle glowEnd;
};

/// Moves the owner elsewhere and hides it until it shoots.
class PVPTeleportingElement : public PlayerCastSkill {
public:
    float percent = 0;

    std::string NPCSkillName() const override { return "SG_YS"; }
    /// The seconds of invisibility, the seals' included.
    float Percent() const;
    void OnNPCUseStart(const Ref<AIBase>& attacker) override;
    /// The player vanishes two seconds into the cast; its end makes him see-through and marks the enemies.
    void PlayerUseSkill() override;
    void OnRoleRebirth(const Ref<IRole>& role) override;
    void OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                   const Ref<IArrow>& arrow) override;
    void Dispose() override;

protected:
    void Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) override;
    std::string PlayerClip() const override { return "SG_YS"; }
    std::optional<float> FinishSeconds() const override { return 2.5f; }
    void OnCastStart() override;
    void ShowProp(bool shown) override;
    void FinishCast() override;

private:
    /// Hides the owner and moves it.
    void Vanish();
    void VanishBot();
    void OnAfterRoleHurt(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>&);
    void OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state);
    void OnReload();

    RoutineHandle vanishing;
};

/// A volley of hand-crossbow bolts at every marked enemy, each dealing less than an arrow.
class PVPUseHandCrossbowElement : public PVPSkillElementBase {
public:
    bool onUse = false;
    int bulletCount = 0;
    int maxArrowCount = 0;
    float damagePercent = 0;
    Ref<WeaponInfo> equipWeaponInfo;
    Ref<WeaponInfo> hcWeaponInfo;

    std::string NPCSkillName() const override { return ""; }
    void Use() override;
    void PlayerUseSkill() override;
    /// An opponent takes up the crossbows and fights with them until its bolts are spent.
    void OnNPCUseStart(const Ref<AIBase>& attacker) override;
    /// A bolt of an opponent's volley.
    void OnAISNShot(const Ref<PVPAttacker>& attacker);
    void OnRoleRebirth(const Ref<IRole>& role) override;
    void OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                   const Ref<IArrow>& arrow) override;
    void Dispose() override;
    /// Ends the volley: the player's on its last bolt.
    void CancelUse();
    void OnPlayerShot();

protected:
    void Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) override;

private:
    void PlayerCancelSkillImmediately();
    void AICancelSkillImmediately();
    static Routine PlayerUse(Ref<PVPUseHandCrossbowElement> self);
    static Routine PlayerCancel(Ref<PVPUseHandCrossbowElement> self);
    /// Puts the player's weapon away with that clip and takes out the weapon of that id, once it is loaded and full.
    static Routine ChangeWeapon(Ref<PVPUseHandCrossbowElement> self, int weaponID, RoleAnimType clip,
                                std::string subClip);
    static Routine NPCUse(Ref<PVPUseHandCrossbowElement> self);
    static Routine NPCCancel(Ref<PVPUseHandCrossbowElement> self);

    RoutineHandle running;
};

}  // namespace game
