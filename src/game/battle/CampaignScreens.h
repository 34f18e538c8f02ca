#pragma once

#include "game/battle/BattleScreens.h"

namespace game {

class KillWayInfo;
class Mission;
class QTEInfo;
class RebirthResult;
struct Bonus;
enum class OutGameStation : int;

/// What a fallen player is offered, and where the offer's window answers.
struct RevivalOffer {
    Ref<RebirthResult> result;
    /// The player fell to a blade, which has a cut-scene of its own.
    bool melee = false;
    int revivesLeft = 0;
    Ref<Entity> player;
    Ref<AIBase> killer;
    Ref<Entity> killerView;
};

/// What the campaign alone asks of the screens, beside `BattleScreens()`: the briefing, a kill's bonuses, the
/// quick-time events, the revival offer, the clearing before a closing scene and the way out to what follows a
/// mission. `BattleWindows` answers it; without screens every request is dropped.
class ICampaignScreens {
public:
    virtual ~ICampaignScreens() = default;

    /// The briefing, whose start button raises `Events::StartTask`.
    virtual void ShowBriefing() {}
    /// The bonuses of a kill, as they fly up, with the battle's running sum and the kill's ways.
    virtual void ShowBonuses(const List<Bonus>& bonuses, float sum, const List<Ref<KillWayInfo>>& ways) {}
    /// The quick-time window, which reads the swipe that `info` asks for and answers its timeline.
    virtual void ShowQTE(const Ref<QTEInfo>& info) {}
    virtual void CloseQTE() {}
    /// The reaction time is over: the open quick-time window takes it as a wrong swipe.
    virtual void TimeOutQTE() {}
    /// The failure window after a missed quick-time event.
    virtual void ShowQTEFailure(Completion<> onShown) {}
    virtual void OfferRevival(const RevivalOffer& offer) {}
    /// Before a closing cut-scene: the top bar and the victory window go.
    virtual void ClearForKnockOut() {}
    /// The battle is left for `station`: the HUD's last work, then the window that follows, or the hub of `mission`.
    /// `beatenBoss` says that a boss was beaten for the first time, which its exhibition shows.
    virtual void LeaveBattle(OutGameStation station, const Ref<Mission>& mission, bool beatenBoss) {}
};

inline ICampaignScreens& CampaignScreens() { return InstalledScreens<ICampaignScreens>::Get(); }
inline void InstallCampaignScreens(const Ref<ICampaignScreens>& answer) {
    InstalledScreens<ICampaignScreens>::Install(answer);
}

}  // namespace game
