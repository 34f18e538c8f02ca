/*
 * Keeps the icons over an enemy's head in step with its buffs and with thorn traps. Listen
 * subscribes to the unit that the view shows and to the global trap event, and Clear undoes both
 * and discards what is showing. Buff icons are held in a list paired with their buff, while the
 * trap's icon has a slot of its own. Both kinds are cloned from the view's prefab and leave
 * through Discard.
 */
#include "game/ai/actor/view/AIBuffIcons.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/BuffItem3D.h"
#include "game/core/events/Events.h"
#include "game/skills/status/BuffManager.h"

namespace game {

AIBuffIcons::AIBuffIcons(const Ref<AITransform>& view) : view(view) {}

// A view takes a new actor only through `AITransform::Init`, which listens again, so the icons hear the unit that the
// view shows.
void AIBuffIcons::Listen() {
    // Clearing first means that a second call neither subscribes twice nor leaves the former unit
    // subscribed.
    Clear();
    // A model without these parts shows no icons, and as nothing is subscribed, the other methods
    // need not check for them.
    if (!view->buffItem3D || !view->buffItemObj || !view->buffpt) return;
    heard = view->parent;
    if (const Ref<AIBase> unit = heard.Lock(); unit && unit->BuffManager) {
        unit->BuffManager->OnOwnEvent += {this, &AIBuffIcons::OnBuffEvent};
    }
    Events::Event_OnThrowableEnter.Register({this, &AIBuffIcons::OnThornTrapEnter});
}

void AIBuffIcons::Clear() {
    if (const Ref<AIBase> unit = std::exchange(heard, nullptr).Lock(); unit && unit->BuffManager) {
        unit->BuffManager->OnOwnEvent -= {this, &AIBuffIcons::OnBuffEvent};
    }
    Events::Event_OnThrowableEnter.Unregister({this, &AIBuffIcons::OnThornTrapEnter});
    for (const Icon& icon : std::exchange(buffItems, {})) Discard(icon.item);
    Discard(std::exchange(thornBuffItem, nullptr));
}

bool AIBuffIcons::Concerns(const Ref<AIBase>& enemy) const {
    return view && enemy && view->parent == enemy && !enemy->isDead;
}

void AIBuffIcons::OnBuffEvent(const Ref<BuffSystem::Buff>& buff, BuffEventType type) {
    if (!Concerns(heard.Lock())) return;
    if (type == BuffEventType::Added) Add(buff);
    if (type == BuffEventType::Removed || type == BuffEventType::Expired) Remove(buff);
}

void AIBuffIcons::Add(const Ref<BuffSystem::Buff>& buff) {
    // There is room for one icon at a time.
    const bool isTaken = (thornBuffItem && thornBuffItem->IsRunning()) || buffItems.Any([&](const Icon& icon) {
        // An icon that has stopped running still blocks a buff of its own effect type, but no
        // other.
        return icon.item && (icon.item->IsRunning() || icon.buff->effectType == buff->effectType);
    });
    if (isTaken) return;
    const Ref<BuffItem3D> item = Instantiate(view->buffItemObj, view->buffpt);
    item->entity->SetActive(true);
    item->Init(buff);
    view->buffItem3D->AddBuff(item);
    buffItems.Add({item, buff});
}

void AIBuffIcons::Remove(const Ref<BuffSystem::Buff>& buff) {
    // Matched by the buff itself, not its type: a second slow that got no icon leaves the first
    // one's icon alone when it expires.
    const int index = buffItems.FindIndex([&](const Icon& icon) { return icon.buff == buff; });
    if (index >= 0) Discard(buffItems.TakeAt(index).item);
}

void AIBuffIcons::OnThornTrapEnter(bool show, const Ref<AIBase>& enemy) {
    // The event is global, so each view picks out its own living unit.
    if (!Concerns(enemy)) return;
    if (!show) return Discard(std::exchange(thornBuffItem, nullptr));

    const auto isSlow = [](const Icon& icon) { return icon.buff->effectType == BuffEffectType::Slow; };
    if (thornBuffItem || buffItems.Any(isSlow)) return;
    thornBuffItem = Instantiate(view->buffItemObj, view->buffpt);
    thornBuffItem->entity->SetActive(true);
    thornBuffItem->SetThornTrapItem();
    view->buffItem3D->AddBuff(thornBuffItem);
}

void AIBuffIcons::Discard(const Ref<BuffItem3D>& item) {
    if (!item) return;
    view->buffItem3D->RemoveBuff(item);
    item->entity->Destroy();
}

}  // namespace game
