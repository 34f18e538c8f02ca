#pragma once

#include <optional>

#include "game/player/Role.h"
#include "game/skills/SkillManager.h"
#include "game/skills/throwing/Throwing.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "support/Battle.h"
#include "support/Frames.h"

namespace support {

/// A card of the shipped table that throws, equipped in the first slot and used from its button in the first mission.
class ThrowingCardTest : public BattleTest {
protected:
    /// Raises the card to that level, equips it, and starts the first mission's fight with it on the first button.
    template <class T>
    engine::Ref<T> Equip(int id, int level) {
        game::SkillManager& cards = game::SkillManager::Instance();
        cards.AddSkillByGm(id, level - cards.allSkillBehaviors[id]->GetLevel());
        cards.EquipSkill(id, 1);
        Enter(100101);
        StartFight();
        hud = game::UIController::Instance().ViewOf<game::UIHud>(game::WinName::HudUI);
        button = hud->skillButtons.First().Lock();
        const engine::Ref<game::SkillBehavior> card = cards.allSkillBehaviors[id];
        EXPECT_EQ(button->skillBehavior.Lock(), card);
        controller = role->throwingController.Lock();
        return card.As<T>();
    }

    void Press() {
        button->button->onClick();
        RunFrames();
    }

    /// Aims, as a player does, until the preview lands as near a point on the ground as it can.
    void AimAtGround(engine::Vec3 point) {
        float best = engine::kInfinity, bestLift = 0;
        for (float lift = -6; lift <= 12; lift += 0.5f) {
            AimAt(point + engine::Vec3(0, lift, 0));
            RunFrames(1);
            const std::optional<engine::Vec3> aimed = game::ThrowingController::AimedPoint();
            if (aimed && engine::Distance(*aimed, point) < best) {
                best = engine::Distance(*aimed, point);
                bestLift = lift;
            }
        }
        AimAt(point + engine::Vec3(0, bestLift, 0));
        RunFrames(1);
    }

    engine::Ref<game::UIHud> hud;
    engine::Ref<game::SkillButton> button;
    engine::Ref<game::ThrowingController> controller;
};

}  // namespace support
