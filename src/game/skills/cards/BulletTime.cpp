/*
 * Slows the battle while the skill runs, by publishing a share and a flag that all code can read.
 * OnInit takes the share from the config, the level steps adjust this card's own copy, and OnEnter
 * publishes it. OnExit, OnRestart and OnDispose each drop the kill listener, clear the flag and
 * stop the loop sound.
 */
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

void BulletTime::OnLevelInit(int level) {
    const float p0 = CardSkill::Param(*this, level);
    switch (level) {
        // The step's value counts once per card level: 0.1 at level 12 takes 1.2 seconds off.
        case 0: return CardSkill::ShortenCD(*this, p0 * GetLevel());
        case 5:
        case 20:
            // Read as a whole number: "2" turns 6 seconds into 8, while "2.5" reads as 0 and adds
            // nothing.
            return CardSkill::ChangeDuration(*this, "baseDuration", baseDuration + CardSkill::IntParam(*this, level));
        case 15:
            CardSkill::Change(*this, "timeScale", scale, scale + p0);
            timeScale = scale;
            return;
        case 25: return CardSkill::ShortenCD(*this, p0);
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
    // Share and flag are both set before WakeAll, so a view that reads them on waking finds this
    // run's values.
    isBulletTime = true;
    AITransform::WakeAll();
    AudioController::Instance().Play(AudioName::sfx_skill_bulletTimeLoop, AudioType::BulletTime, true);
}

void BulletTime::OnAiDead(const Ref<AIBase>&, const Ref<IHitObject>&, const List<Ref<KillWayInfo>>&) {
    if (!isActive) return;
    CardSkill::Change(*this, "nowDuration", nowDuration, nowDuration + CardSkill::Param(*this, 30));
}

void BulletTime::OnExit() {
    // Runs at every level, also below 30, where OnEnter registered nothing.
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
