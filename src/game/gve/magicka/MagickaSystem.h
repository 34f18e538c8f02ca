#pragma once

#include "game/gve/magicka/PlayerMagicka.h"

namespace game {

/// The player's magicka: five slots, the bag, and the chests that bring more.
class MagickaSystem : public Object {
public:
    using Magickas = List<Ref<PlayerMagicka>>;

    List<Ref<MagickaInfo>> AllMagickaInfo;
    /// All five slots, in order; a free one is empty.
    OrderedMap<MagickaEquipEnum, Ref<PlayerMagicka>> EquipedDir;
    /// Those with a copy that is not worn, and those with any copy. Permanent kinds come first.
    Magickas BagList;
    Magickas PlayerOwnedList;

    static MagickaSystem& Instance();

    Ref<MagickaInfo> GetMagickaInfo(int ID) const;
    Ref<PlayerMagicka> GetPlayerMagicka(int ID) const;
    /// The worn ones, in slot order.
    Magickas GetMagickaList() const;
    bool CheckEquip(int ID) const;

    /// Grants one, and returns the record that took it in.
    Ref<PlayerMagicka> GetNewMagicka(const Ref<MagickaInfo>& info, int Level);
    /// These grant a chest's contents and return copies to show.
    Magickas GetChest(const Ref<MagickaChestData>& data);
    Magickas GetFreeChest();
    /// How many stones the free first chest holds.
    static int FreeChestCount();

    /// Whether the bag holds something that the player has not looked at.
    bool CheckPoint() const { return BagList.Any(&CheckPointFromBag); }
    static bool CheckPointFromBag(const Ref<PlayerMagicka>& pm);

    // For PlayerMagicka

    /// Fills the slot, and takes off what was there.
    void Equip(const Ref<PlayerMagicka>& pm, MagickaEquipEnum pos);
    /// Brings the two lists in line with the record's counts.
    void CheckPlayerMagickaInBagAndOwned(const Ref<PlayerMagicka>& pm);

private:
    void Construct() override;
};

}  // namespace game
