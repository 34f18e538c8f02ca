#pragma once

#include "game/core/BattleStatic.h"
#include "game/ui/battle/icons/NpcIcon.h"

namespace game {

class TemplatePool;

/// A HUD's marks over characters. Registrations need no HUD: their icons appear as soon as there is one.
class NpcIconController : public Object {
public:
    static inline Weak<NpcIconController> instance;

    /// The first registration of a character is the one that counts.
    static void RegistTipIcon(const Ref<AIBase>& aiBase, NPCIconType npcIconType, bool showTarget);
    static void RemoveIcon(const Ref<AIBase>& aiBase);
    static void RemoveAll();

    NpcIconController(const Ref<Entity>& pattern, const Ref<Entity>& container);

    Ref<NpcIcon> AddIcon(NPCIconType type, const Ref<AIBase>& aiBase, bool showTarget);
    void AIBackNormal(const Ref<AIBase>& aiBase);
    Ref<NpcIcon> OnNpcWillHrenade(const Ref<AIBase>& aiBase, GrenadeName grenade, float timer);
    /// Empty for a character without one.
    Ref<NpcIcon> IconOf(const Ref<AIBase>& aiBase);

private:
    struct NPCIconParam {
        NPCIconType npcIconType{};
        bool showTarget = false;
    };

    void Construct() override;
    Ref<NpcIcon> AddIcon(const Ref<AIBase>& aiBase, bool showTarget);

    /// No parameters for one who got an icon without being registered.
    static inline AttemptStatic<OrderedMap<Weak<AIBase>, std::optional<NPCIconParam>>> itemParam;

    const Ref<TemplatePool> pool;
    OrderedMap<Weak<AIBase>, Weak<NpcIcon>> npcIconDic;
};

}  // namespace game
