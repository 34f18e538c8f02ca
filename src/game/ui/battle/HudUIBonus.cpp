/*
 * Shows one title for a kill; a critical strike reported beforehand outranks the bonuses.
 */
#include "game/ui/battle/HudUIBonus.h"

#include "game/ai/actor/AIBase.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"

namespace game {

REGISTER_CLASS(HudUIBonus);

void HudUIBonus::OnCreate() {
    Events::Event_CriticalStrike.Register({this, [this](const Ref<AIBase>&) { isCriticalStrike = true; }});
}

void HudUIBonus::OnAddBonus(const List<Bonus>& bonuses, float, const List<Ref<KillWayInfo>>&) {
    std::optional<Bonus> best;
    for (const Bonus& bonus : bonuses) {
        // Of equal orders the later wins: 2, 5, 5 gives the third.
        if (!best || bonus.order >= best->order) best = bonus;
    }
    // Read and cleared together, so one strike names one kill, even with no bonuses.
    if (std::exchange(isCriticalStrike, false)) best = Bonus{.name = "killway17"};
    if (!best) return;

    TitleText->SetText(Tr(best->name));
    Title->SetActive(true);
    for (const Ref<TweenComponent>& animation : Title->GetAllInChildren<TweenComponent>()) animation->Restart();
}

}  // namespace game
