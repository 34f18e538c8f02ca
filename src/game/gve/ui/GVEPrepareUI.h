#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class PlayerMagicka;
class Timer;
class UIAnimationBase;
class UIBtnBase;
struct GVEMatchDefenderInfo;

/// One fighter's card on the preparation screen: picture, name, weapon with its damage, and the magicka in its slots.
class GVETargetItem : public Component {
public:
    Weak<Image> iconImage, weaponImage;
    Weak<Label> nameText, weaponDamage;
    /// One child for each magicka slot.
    Weak<Entity> magicka;

    void Describe(Fields& fields) override { FIELDS(iconImage, weaponImage, nameText, weaponDamage, magicka); }
    /// The player's card.
    void Init();
    /// A matched defender's card.
    void Init(const Ref<GVEMatchDefenderInfo>& data);
};

/// One kind of monster of the level, with the souls that killing it earns.
class GVEMonsterItem : public Component {
public:
    Weak<Image> aiImage;
    Weak<Label> soulNum;

    void Describe(Fields& fields) override { FIELDS(aiImage, soulNum); }
    void Init(int aiID);
};

/// Shown while the camera flies over a defence level: who defends (the player and the two matched defenders) and what
/// attacks (the level's kinds of monster), then the seconds left before the fight. The battle's start-up opens it,
/// turns it to the countdown with its own timer and closes it. The back key does nothing here.
class GVEPrepareUI : public UIViewBase {
public:
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kPopScale = 2;

    Weak<UIBtnBase> playerBtn, MonsterBtn;
    Weak<Image> playerBtnImage, monsterBtnImage;
    Weak<Entity> playerBtnLight, monsterBtnLight;
    /// The player tab holds the player's card, then the two defenders'.
    Weak<Entity> playerContent, monsterContent, monsterParent, aiObj;
    Weak<Entity> settingContent, targetContent, TimerContent;
    Weak<Label> remainTime;
    Weak<UIAnimationBase> tipAnimation, contentAnimation;
    Curve animationCurve;
    Color selectedColor = Color::FromBytes(170, 118, 27), idleColor = Color::FromBytes(97, 67, 23);

    Ref<Timer> timer;
    /// The last whole second shown; -1 for none.
    int lastValue = -1;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void OnPhysicalBack() override {}

    void OnClickPlyerBtn() { ShowTab(true); }
    void OnClickMonsterBtn() { ShowTab(false); }
    void SetToSetting();
    void SetToTimer(const Ref<Timer>& countdown);
    void InitPlayerContent();
    void InitAICount();

private:
    void ShowTab(bool players);
    void OnUpdate();
    void Detach();

    /// The monster tab is built once for the window's life, which is one battle.
    bool monstersListed = false;
};

}  // namespace game
