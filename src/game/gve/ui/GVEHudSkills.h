#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

class Buff;
class GVESkillElementBase;
class UIBtnBase;

/// The button of the player's defence skill: its charge as a ring and a percentage, then the button itself with a
/// glow once it is ready.
class GVESkillUI : public UIViewPartBase {
public:
    Weak<GVESkillElementBase> skill;
    Weak<Entity> SkillContent, ProgressContent, EffectLoop, fullParticle;
    Weak<UIBtnBase> skillButton;
    Weak<Image> progressImage, fullImage;
    Weak<Label> progressText;

    void Describe(Fields& fields) override {
        FIELDS(SkillContent, ProgressContent, EffectLoop, fullParticle, skillButton, progressImage, fullImage,
               progressText);
    }
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseComplete() override { Unbind(); }
    void OnUseSkill();
    void ProgressChange(float progress);
    void CanUseSwitch(bool value) { CanUseSwitch(value, true); }
    void CanUseSwitch(bool value, bool withAnim);
    /// The charge as the button writes it: cut down to a whole percentage.
    static std::string PercentText(float progress);

private:
    /// The skill's own notice: the particle plays each time it becomes ready.
    void OnCanUseChanged(bool value) { CanUseSwitch(value); }
    void Unbind();
};

/// The knife button, shown while the knife skill's buff lasts: the knives left of the most, and a reload mark while
/// they are away.
class GVEKnifeUI : public UIViewPartBase {
public:
    Weak<UIBtnBase> attackBtn;
    Weak<Entity> knifeContent, reload;
    Weak<Label> remainDaoText, maxDaoText;

    void Describe(Fields& fields) override { FIELDS(attackBtn, knifeContent, reload, remainDaoText, maxDaoText); }
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnAddBuff(const Ref<Buff>& buff);
    void OnRemoveBuff(const Ref<Buff>& buff);
    void OnPlayerKnifeCountChange(int count, int max);
    void OnClickAttackBtn();

private:
    void OnDestroy() override;
};

}  // namespace game
