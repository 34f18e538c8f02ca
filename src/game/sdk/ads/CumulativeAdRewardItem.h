#pragma once

#include "engine/ui/Forward.h"
#include "game/campaign/settlement/WatchAdRewardSystem.h"

namespace game {

class UIBtnBase;

/// The way from the tier before to this one.
class CumulativeAdProgress : public Component {
public:
    Weak<Slider> slider;
    Weak<Label> args;

    void Describe(Fields& fields) override;
    /// The three are counts of ads: the previous tier's need, the player's, and this tier's need.
    void SetValue(int fore, int now, int max);
};

/// One tier of the weekly ad rewards: its two prizes, its progress and the button that claims it.
class CumulativeAdRewardItem : public Component {
public:
    Ref<Sprite> diamondSp;
    Ref<Sprite> goldSp;
    Ref<Sprite> cardSp;
    Weak<UIBtnBase> rewardBtn;
    Weak<Label> diamondText;
    Weak<Label> goldText;
    Weak<Image> upCardImage;
    Weak<Image> bottomCardImage;
    Weak<CumulativeAdProgress> progress;
    /// Shown once the tier is claimed.
    List<Weak<Entity>> getEndObj;
    /// Shown while it can be.
    List<Weak<Entity>> canRewardObj;
    /// Runs after a claim.
    Callback<> callBack;

    void Describe(Fields& fields) override;
    void Show(const WatchAdReward& tier);

private:
    void OnCreate() override;
    void Claim();

    WatchAdReward watchAdReward;
};

}  // namespace game
