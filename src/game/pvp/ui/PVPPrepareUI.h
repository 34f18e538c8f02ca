#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class LocalizedLabel;
class PVPBattleRoleInfo;
class Timer;
class UIAnimationBase;

/// One opponent on the preparation screen: portrait and name.
class PVPTargetItem : public Component {
public:
    Weak<Image> iconImage;
    Weak<Label> nameText;

    void Describe(Fields& fields) override { FIELDS(iconImage, nameText); }
    void Init(const Ref<PVPBattleRoleInfo>& battleRoleInfo);
    void Init(const Ref<Sprite>& sprite, const std::string& name);
};

/// Shown while a match starts: the map, the opponents (or both camps) and a countdown that pulses at each second. The
/// match's start-up opens it, switches it to the countdown with a timer of its own and closes it. The back key does
/// nothing here.
class PVPPrepareUI : public UIViewBase {
public:
    ENUM(PanelType, Setting, Timer);

    Weak<Entity> targetContent, campTargetContent, TimerContent, settingContent;
    Weak<Image> levelIcon;
    Weak<Label> levelName, remainTime;
    List<Weak<PVPTargetItem>> targetItems;
    /// Seven opponents, then the player.
    List<Weak<PVPTargetItem>> campTargetItems;
    Weak<UIAnimationBase> tipAnimation, contentAnimation, campAnimation;
    Curve animationCurve;
    Weak<Image> ZLImage, LieYingImage;
    Ref<Sprite> ZLSprite, LieYingSprite;
    Weak<Label> TeamAText, TeamBText;
    Ref<Timer> timer;
    /// The last whole second shown; -1 for none.
    int lastValue = -1;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void SetToTimer(const Ref<Timer>& countdown);
    void SetToSetting();
    void OnCloseComplete() override;
    void OnPhysicalBack() override {}

private:
    void OnTimerUpdate();
    void FillCamps(bool playerCampZL);
    void FillSingle();
    bool CampMode() const;
};

}  // namespace game
