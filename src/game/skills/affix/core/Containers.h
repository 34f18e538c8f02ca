#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "game/skills/affix/core/Affix.h"

namespace game::AffixSystem::Core {

template <class TContext>
class IAffixContainer {
public:
    using AffixRef = Ref<IAffix<TContext>>;
    using Predicate = std::function<bool(const AffixRef&)>;

    virtual ~IAffixContainer() = default;
    virtual const List<AffixRef>& Affixes() const = 0;
    virtual int32_t Capacity() const = 0;
    virtual int Count() const = 0;
    virtual bool IsFull() const = 0;
    virtual bool Add(const AffixRef& affix) = 0;
    virtual bool Remove(const AffixRef& affix) = 0;
    virtual bool RemoveById(const std::string& affixId) = 0;
    virtual void Clear() = 0;
    virtual AffixRef GetById(const std::string& affixId) const = 0;
    virtual Sequence<AffixRef> GetByTag(const std::string& tag) const = 0;
    virtual Sequence<AffixRef> Where(Predicate predicate) const = 0;
    /// Each told the affix.
    virtual Chain<AffixRef>& OnAffixAdded() = 0;
    virtual Chain<AffixRef>& OnAffixRemoved() = 0;
};

/// Affixes in the order added, one to an id, up to a capacity (negative: no limit). An affix is active while held.
template <class TContext>
class AffixContainer : public Object, public IAffixContainer<TContext> {
public:
    using AffixRef = Ref<IAffix<TContext>>;
    using Predicate = std::function<bool(const AffixRef&)>;

    explicit AffixContainer(int32_t capacity = -1) : capacity_(capacity) {}

    const List<AffixRef>& Affixes() const override { return affixes_.Items(); }
    int32_t Capacity() const override { return capacity_; }
    int Count() const override { return affixes_.Count(); }
    bool IsFull() const override { return capacity_ >= 0 && Count() >= capacity_; }
    /// A smaller capacity keeps the affixes beyond it; the container is then full.
    void SetCapacity(int32_t capacity) { capacity_ = capacity; }

    bool Add(const AffixRef& affix) override {
        if (!affix || IsFull() || lookup_.Contains(affix->Id()) || !CanAdd(affix)) return false;
        affixes_.Change([&](List<AffixRef>& affixes) { affixes.Add(affix); });
        // An affix with an empty id is held, but lookups by id never find it.
        lookup_.Set(affix->Id(), affix);
        affix->Activate();
        onAffixAdded_(affix);
        return true;
    }

    /// Removes the held affix with the same id, which need not be this object.
    bool Remove(const AffixRef& affix) override { return affix && RemoveById(affix->Id()); }

    bool RemoveById(const std::string& affixId) override {
        const AffixRef affix = GetById(affixId);
        if (!affix) return false;
        affixes_.Change([&](List<AffixRef>& affixes) { affixes.Remove(affix); });
        lookup_.Remove(affixId);
        affix->Deactivate();
        onAffixRemoved_(affix);
        return true;
    }

    /// Handlers may change the container; when one fails, the container is left holding its affixes.
    void Clear() override {
        for (const AffixRef& affix : affixes_.Items().Snapshot()) {
            affix->Deactivate();
            onAffixRemoved_(affix);
        }
        affixes_.Change([](List<AffixRef>& affixes) { affixes.Clear(); });
        lookup_.Clear();
    }

    AffixRef GetById(const std::string& affixId) const override {
        if (affixId.empty()) return nullptr;
        return lookup_.GetOr(affixId, nullptr);
    }

    Sequence<AffixRef> GetByTag(const std::string& tag) const override {
        if (tag.empty()) return {};
        return Sequence<AffixRef>::Filter(
            &affixes_.Items(), [tag](const AffixRef& affix) { return affix->Tags().Contains(tag); }, this);
    }

    Sequence<AffixRef> Where(Predicate predicate) const override {
        if (!predicate) return {};
        return Sequence<AffixRef>::Filter(&affixes_.Items(), std::move(predicate), this);
    }

    /// Executes each affix that is active when its turn comes. The affixes must not add or remove affixes here.
    void TriggerAll(const Ref<TContext>& context) {
        affixes_.Walk([&](const AffixRef& affix) {
            if (affix->IsActive()) affix->Execute(context);
        });
    }

    Chain<AffixRef>& OnAffixAdded() override { return onAffixAdded_; }
    Chain<AffixRef>& OnAffixRemoved() override { return onAffixRemoved_; }

protected:
    virtual bool CanAdd(const AffixRef& affix) { return true; }

private:
    WatchedList<AffixRef> affixes_;
    OrderedMap<std::string, AffixRef> lookup_;
    int32_t capacity_;
    Chain<AffixRef> onAffixAdded_;
    Chain<AffixRef> onAffixRemoved_;
};

template <class TContext>
class IAffixSlot {
public:
    using AffixRef = Ref<IAffix<TContext>>;

    virtual ~IAffixSlot() = default;
    virtual int32_t Index() const = 0;
    virtual const std::string& Name() const = 0;
    virtual bool IsLocked() const = 0;
    virtual void SetLocked(bool locked) = 0;
    virtual bool IsEmpty() const = 0;
    virtual AffixRef Affix() const = 0;
    virtual const List<std::string>& AllowedTags() const = 0;
    virtual bool CanEquip(const AffixRef& affix) const = 0;
    virtual AffixRef Equip(const AffixRef& affix) = 0;
    virtual AffixRef Unequip() = 0;
    /// Told the slot, the affix that left and the one that came.
    virtual Chain<Ref<IAffixSlot>, AffixRef, AffixRef>& OnSlotChanged() = 0;
};

/// Holds one affix at a time, can be locked, and may take only affixes with one of its allowed tags.
template <class TContext>
class AffixSlot : public Object, public IAffixSlot<TContext> {
public:
    using AffixRef = Ref<IAffix<TContext>>;

    explicit AffixSlot(int32_t index, std::optional<std::string> name = std::nullopt)
        : index_(index), name_(name ? std::move(*name) : "Slot_" + std::to_string(index)) {}

    int32_t Index() const override { return index_; }
    const std::string& Name() const override { return name_; }
    bool IsLocked() const override { return locked_; }
    void SetLocked(bool locked) override { locked_ = locked; }
    bool IsEmpty() const override { return !affix_; }
    AffixRef Affix() const override { return affix_; }
    const List<std::string>& AllowedTags() const override { return allowedTags_; }

    void SetAllowedTags(const List<std::string>& tags) {
        allowedTags_.Clear();
        for (const std::string& tag : tags) {
            if (!tag.empty()) allowedTags_.Add(tag);
        }
    }

    bool CanEquip(const AffixRef& affix) const override { return affix && !locked_ && FitsAllowedTags(affix); }

    /// True when the slot allows any tag or one of the affix's tags; the lock is not looked at.
    bool FitsAllowedTags(const AffixRef& affix) const {
        return allowedTags_.IsEmpty() ||
               affix->Tags().Any([&](const std::string& tag) { return allowedTags_.Contains(tag); });
    }

    /// Returns the affix it displaced, deactivated; none when the affix does not fit.
    AffixRef Equip(const AffixRef& affix) override {
        if (!CanEquip(affix)) return nullptr;
        return Place(affix);
    }

    AffixRef Unequip() override {
        if (locked_ || !affix_) return nullptr;
        const AffixRef old = affix_;
        old->Deactivate();
        affix_ = nullptr;
        onSlotChanged_(this, old, nullptr);
        return old;
    }

    Chain<Ref<IAffixSlot<TContext>>, AffixRef, AffixRef>& OnSlotChanged() override { return onSlotChanged_; }

    /// Equips whatever the lock says, as restoring a save does.
    AffixRef Place(const AffixRef& affix) {
        const AffixRef old = affix_;
        if (old) old->Deactivate();
        affix_ = affix;
        affix->Activate();
        onSlotChanged_(this, old, affix);
        return old;
    }

private:
    List<std::string> allowedTags_;
    AffixRef affix_;
    int32_t index_;
    std::string name_;
    bool locked_ = false;
    Chain<Ref<IAffixSlot<TContext>>, AffixRef, AffixRef> onSlotChanged_;
};

/// A numbered row of slots.
template <class TContext>
class AffixSlotGroup : public Object {
public:
    using AffixRef = Ref<IAffix<TContext>>;
    using Slot = Ref<AffixSlot<TContext>>;

    Chain<Ref<IAffixSlot<TContext>>, AffixRef, AffixRef> OnAnySlotChanged;

    /// Appends slots numbered from 0 and named prefix_number; a second call numbers its slots from 0 again.
    void CreateSlots(int count, const std::string& namePrefix = "Slot") {
        for (int index = 0; index < count; ++index) {
            const Slot slot = New<AffixSlot<TContext>>(index, namePrefix + "_" + std::to_string(index));
            slot->OnSlotChanged().Add({this, [this](Ref<IAffixSlot<TContext>> changed, AffixRef old, AffixRef now) {
                                           OnAnySlotChanged(changed, old, now);
                                       }});
            slots_.Change([&](List<Slot>& slots) { slots.Add(slot); });
        }
    }

    const List<Slot>& Slots() const { return slots_.Items(); }
    int SlotCount() const { return slots_.Count(); }
    /// By position in the row; none outside it.
    Slot GetSlot(int index) const { return slots_.Items().HasIndex(index) ? slots_[index] : nullptr; }

    Sequence<AffixRef> GetEquippedAffixes() const {
        const Ref<AffixSlotGroup> self(const_cast<AffixSlotGroup*>(this));
        return Sequence<AffixRef>([self] {
            return typename Sequence<AffixRef>::Next([self, index = 0](AffixRef& affix) mutable {
                while (index < self->SlotCount()) {
                    const Slot& slot = self->slots_[index++];
                    if (!slot->IsEmpty()) {
                        affix = slot->Affix();
                        return true;
                    }
                }
                return false;
            });
        });
    }

    Sequence<Slot> GetEmptySlots() const {
        return Sequence<Slot>::Filter(
            &slots_.Items(), [](const Slot& slot) { return slot->IsEmpty() && !slot->IsLocked(); }, this);
    }

    /// Equips in the first empty slot that takes the affix; slotIndex is that slot's index, or -1.
    bool TryEquip(const AffixRef& affix, int& slotIndex) {
        slotIndex = -1;
        bool equipped = false;
        slots_.Walk([&](const Slot& slot) {
            if (equipped || !slot->IsEmpty() || !slot->CanEquip(affix)) return;
            slot->Equip(affix);
            slotIndex = slot->Index();
            equipped = true;
        });
        return equipped;
    }

    void TriggerAll(const Ref<TContext>& context) {
        slots_.Walk([&](const Slot& slot) {
            const AffixRef affix = slot->Affix();
            if (affix && affix->IsActive()) affix->Execute(context);
        });
    }

    /// Empties every slot but the locked ones.
    void ClearAll() {
        slots_.Walk([](const Slot& slot) { slot->Unequip(); });
    }

private:
    WatchedList<Slot> slots_;
};

/// An owner of affixes.
template <class TContext>
class IAffixable {
public:
    virtual ~IAffixable() = default;
    virtual Ref<IAffixContainer<TContext>> AffixContainer() const = 0;
    virtual Chain<Ref<IAffix<TContext>>>& OnAffixAdded() = 0;
    virtual Chain<Ref<IAffix<TContext>>>& OnAffixRemoved() = 0;
    virtual void TriggerAffixes(const Ref<TContext>& context) = 0;
};

}  // namespace game::AffixSystem::Core
