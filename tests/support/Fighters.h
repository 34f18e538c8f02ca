#pragma once

#include <gtest/gtest.h>

#include "game/app/GameHooks.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/pvp/combat/CombatModifiers.h"
#include "game/battle/kinds/pvp/combat/PVPShieldElement.h"
#include "game/battle/kinds/pvp/combat/PVPTalentElement.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/battle/kinds/pvp/skills/PVPSkills.h"
#include "game/core/events/Events.h"
#include "game/data/enums/CombatEnums.h"
#include "game/data/tables/RoleTables.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/seals/SealInfo.h"
#include "support/Frames.h"
#include "support/Profile.h"

namespace support {

/// A match skill tried by its element's name and numbers, and the prop of `Holder` (the player's role or a bot's view)
/// that it shows while it is cast.
template <class Holder>
struct SkillWithProp {
    const char* element;
    const char* numbers;
    engine::Weak<engine::Entity> Holder::* prop;
};

/// A PVP combatant with no view: its stats, states, suit, shield, eagle and talents, and what its seals, passive and
/// skill bring. It takes a hit as a bot does: a full block or a shield of the ignore-hurt skill turns it away, a
/// record of fixed damage deals that, anything else is priced by its stats; its shield is spent first.
class Fighter : public engine::Object, public game::IRole {
public:
    engine::Ref<game::PVPBattleRoleInfo> stats;

    void Construct() override {
        using namespace game;
        stats = engine::New<PVPBattleRoleInfo>(this);
        stats->weaponInfo = WeaponSystem::Instance().GetWeapon(130101);
        stats->rote = 1;
        for (const engine::Ref<EquipmentInfo>& piece : EquipmentSystem::Instance().GetRoleEquipmentList(1)) {
            stats->equipedInfoDir.Set(piece->type, piece);
        }
        battleRoleInfo = stats;
        for (const engine::Ref<IElement>& element : engine::List<engine::Ref<IElement>>{
                 engine::New<SpecialStateElement>(this), engine::New<EquipmentElement>(this),
                 engine::New<PVPShieldElement>(this), PVPSkillElement::Create("PVPEagleElement", this),
                 engine::New<PVPTalentElement>(this)}) {
            elements.Add(element);
        }
        hp = stats->GetMaxHp();
        hitPipeline.Join(HitStage::Defence, {this, [this](Hit& hit) {
                                                 if (!hit.Arrow().Is<HitRecord>() && hit.attacker) stats->Price(hit);
                                             }});
        hitPipeline.Join(HitStage::Health, {this, [this](Hit& hit) { Take(hit); }});
        combat::Combatants::Join(this);
    }

    /// Wears seals of these effects and numbers, "Seal_HeadShot" and "0.3_-0.1".
    void WearSeal(const std::string& effects, const std::string& numbers) {
        using namespace game;
        const auto data = engine::New<Seal>();
        data->battleSeal = effects;
        data->attributeValue = numbers;
        stats->equipedSeal.Add(engine::New<SealInfo>(data));
        Refit<SealElement>();
    }
    void WearPassive(const std::string& element, const std::string& numbers) {
        stats->passiveSkill.Add(Skill(element, numbers));
        Refit<game::PassiveSkillElement>();
    }
    /// Carries the active skill of that class.
    engine::Ref<game::PVPSkillElementBase> Carry(const std::string& element, const std::string& numbers,
                                                 float maxValue = 100, float speed = 10, float killValue = 20) {
        const auto skill =
            game::PVPSkillElement::Create(element, this, Skill(element, numbers, maxValue, speed, killValue))
                .As<game::PVPSkillElementBase>();
        elements.Add(skill);
        return skill;
    }
    static engine::Ref<game::EquipmentSkillInfo> Skill(const std::string& element, const std::string& numbers,
                                                       float maxValue = 100, float speed = 10, float killValue = 20) {
        game::EquipmentSkillData row;
        row.element = element;
        row.attributes = numbers;
        row.maxValue = maxValue;
        row.speed = speed;
        row.killValue = killValue;
        return engine::New<game::EquipmentSkillInfo>(row);
    }

    game::SpecialStateElement& States() const { return *GetElement<game::SpecialStateElement>(); }
    game::PVPShieldElement& Shield() const { return *GetElement<game::PVPShieldElement>(); }
    game::PVPEagleElement& Eagle() const { return *GetElement<game::PVPEagleElement>(); }
    float MaxHp() const { return stats->GetMaxHp(); }

    void ChangeHp(float value) override {
        const float change = value > 0 ? Shield().Absorb(std::ceil(value)) : value;
        hp = engine::Clamp(hp - change, 0.0f, MaxHp());
        if (hp <= 0) isDead = true;
    }
    void AddHp(int value) override { hp = engine::Min(hp + static_cast<float>(value), MaxHp()); }
    /// A blow as it lands, after whatever its stages decided.
    void Take(game::Hit& hit) {
        using namespace game;
        const engine::Ref<IRole> attacker = hit.attacker;
        const HitMaterial hitMaterial = hit.material;
        const engine::Ref<IArrow> arrow = hit.Arrow();
        const bool fixed = arrow.Is<HitRecord>();
        if (States().ContentState(SpecialStateID::FullBlock) && !arrow.Is<DamageArrow>()) {
            Events::Event_PVP_BlockFullSuccess.Dispatch(this, attacker, hitMaterial, arrow);
            return Events::Event_PVP_OnHitRole.Dispatch(this, attacker, hitMaterial, arrow);
        }
        const bool ignoring = States().ContentState(SpecialStateID::NextHurtIgnore);
        Events::Event_PVP_OnPreRoleHurt.Dispatch(this, attacker, hitMaterial, arrow);
        if (ignoring || isDead) return Events::Event_PVP_OnHitRole.Dispatch(this, attacker, hitMaterial, arrow);
        ChangeHp(fixed ? arrow.As<HitRecord>()->damage : stats->Land(hit));
        Events::Event_PVP_OnAfterRoleHurt.Dispatch(this, attacker, hitMaterial, arrow);
        Events::Event_PVP_OnHitRoleSkill.Dispatch(this, attacker, hitMaterial, arrow);
        Events::Event_PVP_OnHitRole.Dispatch(this, attacker, hitMaterial, arrow);
        if (isDead) Events::Event_PVP_OnRoleDie.Dispatch(this, attacker, hitMaterial, arrow);
    }
    /// Dies by that hand, as a kill does.
    void Kill(const engine::Ref<game::IRole>& killer, game::HitMaterial hitMaterial = game::HitMaterial::Body,
              const engine::Ref<game::IArrow>& arrow = {}) {
        hp = 0;
        isDead = true;
        game::Events::Event_PVP_OnRoleDie.Dispatch(this, killer, hitMaterial, arrow);
    }
    void Reborn() {
        isDead = false;
        hp = MaxHp();
        game::Events::Event_PVP_OnRoleRebirth.Dispatch(this);
    }
    /// An arrow that takes the fighter's arrow states with it, as a shot does, and is fired.
    engine::Ref<game::ArrowBase> Shoot() {
        const auto arrow = engine::New<game::ArrowBase>();
        arrow->owner = this;
        for (const auto& state : States().GetArrowState()) arrow->buffInfo.arrowSpecialState.Add(state);
        game::Events::Event_PVP_AfterArrowFire.Dispatch(arrow);
        return arrow;
    }

    void InitBirthProperty() override {}
    engine::Ref<engine::Entity> view() const override { return nullptr; }
    engine::Ref<game::IRoleView> roleView() override { return nullptr; }
    void Dispose() override {
        game::combat::Combatants::Leave(this);
        for (const engine::Ref<game::IElement>& element : elements.Snapshot()) element->Dispose();
    }

private:
    template <class Element>
    void Refit() {
        if (const auto old = GetElement<Element>()) {
            old->Dispose();
            elements.Remove(old);
        }
        elements.Add(engine::New<Element>(this));
    }
};

/// Fighters on a profile, with the frames that the match's clocks and hooks run on.
class FighterTest : public testing::Test {
protected:
    void SetUp() override {
        StartProfile();
        game::EquipmentSkillSystem::Instance().Init(engine::New<game::AsyncLoadProcess>());
        game::EquipmentSystem::Instance().Init();
    }
    void TearDown() override {
        for (const auto& fighter : fighters) fighter->Dispose();
        engine::Random::SetSource({});
    }

    engine::Ref<Fighter> Enter() {
        fighters.Add(engine::New<Fighter>());
        return fighters.Last();
    }
    static void Draws(double fraction) {
        engine::Random::SetSource([fraction] { return fraction; });
    }
    /// Frames of the match, with the game's own hook that the battle's hooks hang on.
    static void Play(float seconds) {
        for (float elapsed = 0; elapsed < seconds - 1e-4f; elapsed += kFrameSeconds) {
            RunFrames();
            game::GameHooks::OnGameUpdate.CallGuarded("OnGameUpdate");
        }
    }

    engine::List<engine::Ref<Fighter>> fighters;
};

}  // namespace support
