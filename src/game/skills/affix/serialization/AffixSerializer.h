#pragma once

#include <optional>
#include <string>

#include "engine/base/Classes.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/Serialization.h"
#include "game/skills/affix/core/AffixManager.h"
#include "game/skills/affix/core/Containers.h"

/// Plain save records of affixes, containers and slot groups, and the serializer that fills and reads them.
namespace game::AffixSystem::Core::Serialization {

struct AffixSaveData {
    std::string AffixId;
    /// The registered class name, by which the affix is made again when its id is no longer registered.
    std::string AffixType;
    bool IsActive = false;
    int32_t Tier = 0;
    List<std::string> Tags;
    /// JSON text of the affix's own state, when it keeps any.
    std::optional<std::string> CustomData;

    void Describe(Fields& fields) { FIELDS(AffixId, AffixType, IsActive, Tier, Tags, CustomData); }
    bool operator==(const AffixSaveData&) const = default;
};

struct AffixContainerSaveData {
    int32_t Capacity = -1;
    List<AffixSaveData> Affixes;

    void Describe(Fields& fields) { FIELDS(Capacity, Affixes); }
    bool operator==(const AffixContainerSaveData&) const = default;
};

struct AffixSlotSaveData {
    int32_t Index = 0;
    std::string Name;
    bool IsLocked = false;
    List<std::string> AllowedTags;
    std::optional<AffixSaveData> EquippedAffix;

    void Describe(Fields& fields) { FIELDS(Index, Name, IsLocked, AllowedTags, EquippedAffix); }
    bool operator==(const AffixSlotSaveData&) const = default;
};

struct AffixSlotGroupSaveData {
    List<AffixSlotSaveData> Slots;

    void Describe(Fields& fields) { FIELDS(Slots); }
    bool operator==(const AffixSlotGroupSaveData&) const = default;
};

/// An affix that keeps state of its own puts it into the record it returns, and takes it back from one.
class IAffixSerializable {
public:
    virtual ~IAffixSerializable() = default;
    virtual AffixSaveData Serialize() = 0;
    virtual void Deserialize(const AffixSaveData& data) = 0;
};

template <class TContext>
class AffixSerializer {
public:
    using AffixRef = Ref<IAffix<TContext>>;

    explicit AffixSerializer(AffixManager<TContext>* manager = nullptr)
        : manager_(manager ? *manager : AffixManager<TContext>::Instance()) {}

    std::optional<AffixSaveData> SerializeAffix(const AffixRef& affix) const {
        if (!affix) return std::nullopt;
        AffixSaveData data;
        data.AffixId = affix->Id();
        data.AffixType = Classes::NameOf(*affix.Identity());
        data.IsActive = affix->IsActive();
        data.Tier = affix->Tier();
        data.Tags = affix->Tags();
        if (const Ref<IAffixSerializable> own = affix.template As<IAffixSerializable>()) {
            data.CustomData = ToJson(own->Serialize()).Dump();
        }
        return data;
    }

    /// Made by id, or else by class name; none when neither knows it. The record's tier and tags are not applied:
    /// the affix keeps what it was made with.
    AffixRef DeserializeAffix(const AffixSaveData& data) const {
        AffixRef affix = manager_.Create(data.AffixId);
        if (!affix) {
            const Ref<Object> made = Classes::Create<Object>(data.AffixType);
            affix = made ? made.As<IAffix<TContext>>() : nullptr;
            if (!affix) return nullptr;
        }
        if (data.IsActive) affix->Activate();
        const Ref<IAffixSerializable> own = affix.template As<IAffixSerializable>();
        if (own && data.CustomData && !data.CustomData->empty()) {
            own->Deserialize(FromJson<AffixSaveData>(Json::Parse(*data.CustomData, "affix state")));
        }
        return affix;
    }

    std::optional<AffixContainerSaveData> SerializeContainer(const Ref<AffixContainer<TContext>>& container) const {
        if (!container) return std::nullopt;
        AffixContainerSaveData data;
        data.Capacity = container->Capacity();
        for (const AffixRef& affix : container->Affixes()) data.Affixes.Add(*SerializeAffix(affix));
        return data;
    }

    /// Every affix taken in is active; those the container refuses are dropped.
    Ref<AffixContainer<TContext>> DeserializeContainer(const AffixContainerSaveData& data) const {
        const Ref<AffixContainer<TContext>> container = New<AffixContainer<TContext>>(data.Capacity);
        for (const AffixSaveData& record : data.Affixes) {
            if (const AffixRef affix = DeserializeAffix(record)) container->Add(affix);
        }
        return container;
    }

    std::optional<AffixSlotGroupSaveData> SerializeSlotGroup(const Ref<AffixSlotGroup<TContext>>& slotGroup) const {
        if (!slotGroup) return std::nullopt;
        AffixSlotGroupSaveData data;
        for (const Ref<AffixSlot<TContext>>& slot : slotGroup->Slots()) {
            AffixSlotSaveData record;
            record.Index = slot->Index();
            record.Name = slot->Name();
            record.IsLocked = slot->IsLocked();
            record.AllowedTags = slot->AllowedTags();
            if (!slot->IsEmpty()) record.EquippedAffix = SerializeAffix(slot->Affix());
            data.Slots.Add(std::move(record));
        }
        return data;
    }

    /// Restores into a group that already has its slots, matched by position. The names stay as they are, and a
    /// slot saved empty keeps what it holds.
    void DeserializeSlotGroup(const AffixSlotGroupSaveData& data,
                              const Ref<AffixSlotGroup<TContext>>& slotGroup) const {
        if (!slotGroup) return;
        for (const AffixSlotSaveData& record : data.Slots) {
            const Ref<AffixSlot<TContext>> slot = slotGroup->GetSlot(record.Index);
            if (!slot) continue;
            slot->SetAllowedTags(record.AllowedTags);
            if (record.EquippedAffix) {
                const AffixRef affix = DeserializeAffix(*record.EquippedAffix);
                // Locked or not, but only where its tags fit.
                if (affix && slot->FitsAllowedTags(affix)) slot->Place(affix);
            }
            slot->SetLocked(record.IsLocked);
        }
    }

private:
    AffixManager<TContext>& manager_;
};

}  // namespace game::AffixSystem::Core::Serialization
