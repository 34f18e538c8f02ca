#pragma once

#include "game/ui/framework/UIViewPartBase.h"

namespace game {

class AIBase;
class EagleIcon;
class IBuffReceiver;
class MonsterIndicator;
class NpcIconController;
class BreakableTipIconController;
class PropIconController;
class TemplatePool;
enum class BuffEventType : int;
namespace BuffSystem {
class Buff;
}

/// The layer of the HUD that answers to the world: icons over characters and props, arrows towards what is out of
/// sight, and flying texts. It listens to the battle's events by itself.
class HudMarkers : public UIViewPartBase {
public:
    static inline Weak<HudMarkers> instance;

    /// Templates.
    Weak<Entity> npcIcon, propIcon, breakableTip, monsterIndicator, damageIndicator, flyText, addGold, flyBuffText;
    /// Containers.
    Weak<Entity> icons, flyTextPt, killAddGoldPt, buffTextPt;
    Weak<EagleIcon> eagleIcon;

    Ref<PropIconController> propIconController;

    /// Clears the marks of an attempt; it needs no HUD.
    static void ReturnAllIcon();

    void Refresh(const Args& args) override;
    void OnCloseStart() override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ListenForIcons();
    void ListenForIndicators();
    void ListenForTexts();
    void ToggleIndicator(const Ref<AIBase>& enemy);
    void AddIndicator(const Ref<AIBase>& enemy);
    void OnBuffEvent(const Ref<IBuffReceiver>& receiver, const Ref<BuffSystem::Buff>& buff, BuffEventType type);

    Ref<NpcIconController> npcIconController;
    Ref<BreakableTipIconController> breakableTipIconController;
    Ref<TemplatePool> monsterPool, damagePool, flyTextPool, goldPool, buffTextPool;
    OrderedMap<Weak<AIBase>, Weak<MonsterIndicator>> monsters;
    Weak<MonsterIndicator> thowItemObj;
};

}  // namespace game
