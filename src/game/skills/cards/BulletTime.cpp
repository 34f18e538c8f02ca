#include "game/skills/cards/BulletTime.h"

#include "game/ai/actor/view/AITransform.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/weapons/Weapon.h"
#include "game/skills/cards/CardSkill.h"

namespace game {

void BulletTime::OnInit() {
    timeScale = scale = Util::ToFloat(config->args);
    CardSkill::Log(*this, "timeScale", 0, timeScale);
}

void BulletTime::ShortenCoolDown(float seconds) {
    const float before = baseCD;
    baseCD = currentCD = nowCD = Max(baseCD - seconds, 0);
    CardSkill::Log(*this, "baseCD", before, baseCD);
}

void BulletTime::OnLevelInit(int level) {
    const float p0 = CardSkill::Param(*this, level);
    switch (level) {
        case 0: return ShortenCoolDown(p0 * GetLevel());
        case 5:
        case 20: {
            const float before = baseDuration;
            baseDuration = currentDuration = baseDuration + CardSkill::IntParam(*this, level);
            return CardSkill::Log(*this, "baseDuration", before, baseDuration);
        }
        case 15: {
            const float before = scale;
            timeScale = scale = scale + p0;
            return CardSkill::Log(*this, "timeScale", before, scale);
        }
        case 25: return ShortenCoolDown(p0);
        case 10:
        case 30: return CardSkill::Log(*this, skillLevels[level / 5].des());
        default: return;
    }
}

void BulletTime::OnEnter() {
    if (GetLevel() >= 10) {
        if (const Ref<Weapon> weapon = CardSkill::PlayerWeapon()) weapon->MakeContainerFull();
    }
    if (GetLevel() >= 30) Events::Event_AiDead.Register({this, &BulletTime::OnAiDead});
    // The shared values start afresh with each attempt.
    timeScale = scale;
    isBulletTime = true;
    AITransform::WakeAll();
    AudioController::Instance().Play(AudioName::sfx_skill_bulletTimeLoop, AudioType::BulletTime, true);
}

void BulletTime::OnAiDead(const Ref<AIBase>&, const Ref<IHitObject>&, const List<Ref<KillWayInfo>>&) {
    if (!isActive) return;
    const float before = nowDuration;
    nowDuration += CardSkill::Param(*this, 30);
    CardSkill::Log(*this, "nowDuration", before, nowDuration);
}

void BulletTime::OnExit() {
    Events::Event_AiDead.Unregister({this, &BulletTime::OnAiDead});
    ResetSpeed();
    AudioController::Instance().Stop(AudioType::BulletTime);
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_bulletTimeOver);
}

void BulletTime::OnBreak(const Ref<SkillBehavior>&) { AudioController::Instance().Stop(AudioType::BulletTime); }

void BulletTime::OnRestart() {
    SkillBehavior::OnRestart();
    Events::Event_AiDead.Unregister({this, &BulletTime::OnAiDead});
    ResetSpeed();
    AudioController::Instance().Stop(AudioType::BulletTime);
}

void BulletTime::OnDispose() {
    Events::Event_AiDead.Unregister({this, &BulletTime::OnAiDead});
    ResetSpeed();
    AudioController::Instance().Stop(AudioType::BulletTime);
}

REGISTER_CLASS(BulletTime);

}  // namespace game
