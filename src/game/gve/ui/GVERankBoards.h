#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

class GVERoleScore;
class IRole;
class UIBtnBase;

/// Where a row of a rank board stands for its rank, from 1.
namespace GVERankPlaces {
inline Vec2 Small(int rank) { return {203.2f, static_cast<float>(rank - 1) * -61.7f - 28.3f}; }
inline Vec2 Detailed(int rank) { return {0, static_cast<float>(rank - 1) * -285.0f - 120.7f}; }
/// A weapon's damage as the detailed board writes it: to the nearest whole number, halves to the even one.
int Damage(float damage);
/// The name of a fighter on the boards: the player is "you".
std::string NameOf(const Ref<IRole>& role);
}  // namespace GVERankPlaces

/// A row of the small rank board: place, picture, name and score of one fighter, following its record.
class GVESmallRankItem : public WidgetComponent {
public:
    static constexpr float kSlideSeconds = 0.8f;

    Weak<Label> rankText, scoreText, nameText;
    Weak<Image> iconImage, bg1, bg2;
    Ref<GVERoleScore> info;

    void Describe(Fields& fields) override { FIELDS(rankText, scoreText, nameText, iconImage, bg1, bg2); }
    void SetData(const Ref<GVERoleScore>& record);
    void SetTarget(bool target);
    void Dispose();
    void OnRankChanged(int old, int now);
    void OnScoreChanged(int old, int now);

private:
    void OnDestroy() override { Dispose(); }
    Tween slide;
};

/// A row of the detailed board: it adds the kills, the weapon with its damage and the equipped magicka.
class GVEDetailRankItem : public WidgetComponent {
public:
    Weak<Label> rankText, nameText, soulText, killText, weaponDamage;
    Weak<Image> iconImage, weaponImage, bg1;
    Weak<Entity> magickaContent;
    Ref<GVERoleScore> info;

    void Describe(Fields& fields) override {
        FIELDS(rankText, nameText, soulText, killText, weaponDamage, iconImage, weaponImage, bg1, magickaContent);
    }
    void SetData(const Ref<GVERoleScore>& record);
    void Dispose();
    void OnRankChanged(int old, int now);
    void OnScoreChanged(int old, int now);
    void OnKillChanged(int old, int now);

private:
    void OnDestroy() override { Dispose(); }
    Tween slide;
};

/// The small board that the defence HUD always shows: the player and the two defenders by score.
class GVESmallRank : public UIViewPartBase {
public:
    Weak<Entity> rankContent;
    OrderedMap<Weak<IRole>, Weak<GVESmallRankItem>> dic;

    void Describe(Fields& fields) override { FIELDS(rankContent); }
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
};

/// The detailed board, shown instead of the small one while the detail button is held.
class GVEDetailRank : public UIViewPartBase {
public:
    Weak<Entity> rankContent, rankItemContent, SmallContent;
    Weak<UIBtnBase> detailButton;
    OrderedMap<Weak<IRole>, Weak<GVEDetailRankItem>> dic;

    void Describe(Fields& fields) override { FIELDS(rankContent, rankItemContent, SmallContent, detailButton); }
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseComplete() override { dic.Clear(); }
    void SwitchSmallDetail(bool detail);
    void OnDetailButtonDown() { SwitchSmallDetail(true); }
    void OnDetailButtonUp() { SwitchSmallDetail(false); }
};

/// Fills a row of magicka slots: an "empty" mark for each slot beyond the list, the icon on its ground for the others.
void ShowMagickaSlots(const Ref<Entity>& slots, const List<Ref<class PlayerMagicka>>& magicka);

}  // namespace game
