#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

class AddScoreInfo;
class BattleSealItem;
class IArrow;
class IRole;
class ISpecialState;
class PVPBattleRoleInfo;
class PVPShieldElement;
class RoleScoreInfo;
class ScoreItem;
class Timer;
enum class HitMaterial : int;

/// What the HUD's parts of a match ask alike.
namespace PVPHudShared {

bool InMatch();
bool CampMode();
/// The role is the player's own.
bool IsPlayer(const Ref<IRole>& role);
Ref<PVPBattleRoleInfo> InfoOf(const Ref<IRole>& role);
using UIParts::SetText;
/// A number in its shortest form: 1250.5, 12.
std::string General(float value);

}  // namespace PVPHudShared

/// The HUD's rules for a match that need no widgets.
namespace PVPHudRules {

/// A row's place in the small list at a rank counted from 0.
Vec2 SmallRankPos(int rank);
/// The small list's size while the player lives (three rows show) and while they are dead (all do).
Vec2 SmallRankSize(bool dead);
/// A small row's background: friends blue, the player's killer red in single mode, the rest by the mode.
Color SmallRankColour(bool campMode, bool target, bool isFriend);
/// Remaining seconds as shown: up to the next whole second, a whole number unchanged.
int WholeSeconds(float remaining);
/// A kill in the feed: killer, verb and victim in their camps' colours, and the points.
std::string KillLine(const std::string& killer, const std::string& victim, int points, const Color& killerColour,
                     const Color& victimColour);

}  // namespace PVPHudRules

/// One row of the small rank list, bound to one fighter's standing; it glides to the row of a new rank.
class PVPSmallRankItem : public WidgetComponent {
public:
    Weak<Label> rankText, scoreText, nameText;
    Weak<Image> iconImage, bg1, bg2;
    Weak<Entity> fuChou;
    Ref<RoleScoreInfo> info;

    void Describe(Fields& fields) override { FIELDS(rankText, iconImage, scoreText, nameText, bg1, bg2, fuChou); }
    void SetData(const Ref<RoleScoreInfo>& record);
    void SetTarget(bool target, bool isFriend);
    void OnScoreChanged(int before, int after);
    void OnRankChanged(int before, int after);
    void Dispose();
    static std::string GetName(const Ref<IRole>& role);

private:
    void OnDestroy() override { Dispose(); }
    void Listen(const Ref<RoleScoreInfo>& record);
    void Unlisten();
    Tween move;
};

/// The standing of all eight: the first three while the player lives, all of them while they are dead, with the
/// player's killer marked until they live again.
class UIPVPSmallRank : public UIViewPartBase {
public:
    Weak<Widget> rankContent;
    Weak<PVPSmallRankItem> target;

    void Describe(Fields& fields) override { FIELDS(rankContent); }
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void OnIsDeadChanged(bool dead);
    void OnPVPPlayerDie(const Ref<IRole>& killer, HitMaterial part, const Ref<IArrow>& arrow);

private:
    List<Ref<PVPSmallRankItem>> Rows() const;
    OrderedMap<IRole*, Weak<PVPSmallRankItem>> dic;
};

/// The line of kills: each fades in, and out two seconds later; a full feed drops its oldest line at once.
class UIPVPKillScore : public UIViewPartBase {
public:
    Weak<Widget> content;

    void Describe(Fields& fields) override { FIELDS(content); }
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void OnBattleAddScore(const Ref<AddScoreInfo>& info);

private:
    struct Line {
        Weak<Entity> item;
        Tween fade, slide;
        RoutineHandle later;
    };
    void Remove(int index);
    void Place();

    List<Line> inUse;
    List<Weak<Entity>> notUse;
};

/// In camps: both camps' totals, counting up, over a bar split in proportion.
class UIPVPCampScore : public UIViewPartBase {
public:
    Weak<Entity> content;
    Weak<Label> AScoreText, BScoreText;
    Weak<Widget> AScoreImage, BScoreImage;
    Weak<Image> ZLImage, LieYingImage;
    Ref<Sprite> ZLSprite, LieYingSprite;
    /// Camp A's share of the bar.
    float progress = 0.5f;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void OnBattleAddScore(const Ref<AddScoreInfo>& info);
    void ChangeProgress(float endValue);

private:
    void ShowScore(int& shown, Tween& tween, const Weak<Label>& text, int endValue);
    void DrawBar();
    int scoreA = 0, scoreB = 0;
    Tween tweenA, tweenB, tweener;
    float countA = 0, countB = 0;
};

/// The player's own scoring, part by part: each part flips in, holds and flips out before the next.
class UIPVPPlayerAddScore : public UIViewPartBase {
public:
    Weak<Label> scoreText;
    Weak<Entity> scoreContent;

    void Describe(Fields& fields) override { FIELDS(scoreText, scoreContent); }
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void OnBattleAddScore(const Ref<AddScoreInfo>& info);
    void StartPlay(const List<Ref<ScoreItem>>& list);

private:
    Routine PlayScoreAnim(List<Ref<ScoreItem>> items);
    RoutineHandle play;
    Tween flip;
};

/// The player's health with its trailing bar and their shield, the marks of blood anger and of a bomb on them, and
/// each poison's stacks and seconds left.
class UIPVPHp : public UIViewPartBase {
public:
    Weak<Image> HpFromImage, HpToImage, HuDunImage;
    Weak<Label> HpText, ShieldText;
    Weak<Widget> content;
    Curve animationCurve;
    Weak<Entity> bloodAngerObj, bombObj, HuDunHpObj;
    List<Weak<Entity>> poisonList;
    List<Weak<Label>> countTextList, timeTextList;
    Weak<PVPShieldElement> pvpShieldElement;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void OnPlayerHpChanged(float from, float to);
    void OnIsDeadChanged(bool dead);
    void GameUpdate();
    void OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state);
    void RefSpecialState();
    void SetPoison();

private:
    Tween hpTween, hpScaleTween;
};

/// While the player is dead: who killed them, with the killer's weapon, health, defence, suit and seals.
class UIRevengeInfo : public UIViewPartBase {
public:
    Weak<Entity> content, talentObj;
    Weak<Label> roleNameText, chapterText, weaponNameText, hpText, defenceText, suitLevel, weaponDamage, skillName,
        talentLevelText;
    Weak<Image> weaponImage, iconImage, skillImage;
    List<Weak<BattleSealItem>> sealItems;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void OnIsDeadChanged(bool dead);
    void OnPVPPlayerDie(const Ref<IRole>& killer, HitMaterial part, const Ref<IArrow>& arrow);
};

/// The match's countdown, which turns red, ticks and changes the music in its last twenty seconds.
class UIPVPVTimer : public UIViewPartBase {
public:
    Curve animationCurve;
    Weak<Label> timerText;
    Weak<Image> bg, fill;
    Weak<Entity> content;
    Ref<Timer> timer;
    int currentTimer = -1;
    bool playAudio = false;

    void Describe(Fields& fields) override { FIELDS(animationCurve, timerText, bg, content, fill); }
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void OnUpdate();
    void ChangeTime(int value);
};

}  // namespace game
