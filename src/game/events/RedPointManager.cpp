/*
 * Dots register themselves for their kinds as they start, and NotifyAll makes the dots of a kind
 * test their conditions again.
 */
#include "game/events/RedPointManager.h"

#include "game/ui/cards/TalentTab.h"

namespace game {
namespace {

bool ShowRedPointsOrNot(RedDotType type) {
    // A new kind needs its own case here, or its dot stays hidden.
    switch (type) {
        case RedDotType::Talent: return RedDotTanlent::ShowRedPointsOrNot();
    }
    return false;
}

}  // namespace

REGISTER_CLASS(RedDotItem);

void RedDotItem::Start() {
    for (const RedDotType type : types) RedPointManager::Instance().Register(type, this);
    Refresh();
}

void RedDotItem::Refresh() { redPoint->SetActive(RedPointManager::Check(types)); }

bool RedPointManager::Check(const List<RedDotType>& types) { return types.Any(ShowRedPointsOrNot); }

void RedPointManager::NotifyAll(RedDotType type) {
    for (const Weak<RedDotItem>& item : RedDotObjDict[type].Snapshot()) {
        // Refresh tests all kinds of the item, so a dot stays lit while another kind still holds.
        // Items that are gone are skipped.
        if (item) item->Refresh();
    }
}

}  // namespace game
