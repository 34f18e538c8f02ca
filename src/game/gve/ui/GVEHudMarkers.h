#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {

class AIBase;
class GVEDoorView;
class GVEObstacle;
class GVETarget;
class IRole;
class ISpecialState;

/// The tag over a computer defender: its name and picture from its match.
class GVEDefenderIcon : public Component {
public:
    Weak<Label> nameText;
    Weak<Image> iconImage;
    Weak<AIBase> ai;

    void Describe(Fields& fields) override { FIELDS(nameText, iconImage); }
    void Show(const Ref<AIBase>& defender);
    /// How far above the head point the tag stands for a camera's field of view: higher for a wider view.
    static float Lift(float fieldOfView) { return fieldOfView * 0.022f + 0.66f; }

private:
    void LateUpdate() override;
};

/// The bar over an obstacle that has been hit: its hit points, and its shield while it carries one.
class ObstacleHPIcon : public Component {
public:
    bool isShow = false;
    Weak<GVEObstacle> eagleTipProp;
    Weak<Slider> soulSlider, ShieldSlider;

    void Describe(Fields& fields) override { FIELDS(soulSlider, ShieldSlider); }
    void Show(const Ref<GVEObstacle>& obstacle);
    void OnTargetHpChangedShoield(const Ref<GVETarget>& target, float value);
    void OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state);
    void OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state);

private:
    void LateUpdate() override;
    void OnDestroy() override;
    void SetPos();
    bool IsMine(const Ref<IRole>& role) const;

    bool listening = false;
};

/// An arrow at the edge of the screen that points at a door out of sight.
class PointerIcon : public Component {
public:
    static constexpr int safeWidth = 50;

    Weak<Entity> enemyPos;
    Weak<GVEDoorView> DoorView;
    /// The middle of the frame, and its corners: lower left, lower right, upper right, upper left.
    Weak<Entity> origin, APoint, BPoint, CPoint, DPoint;

    void Describe(Fields& fields) override { FIELDS(enemyPos, origin, APoint, BPoint, CPoint, DPoint); }
    void Show(const Ref<GVEDoorView>& door) { DoorView = door; }
    /// Turns the arrow towards `pos` and puts it where the line from the middle leaves the frame.
    void CrossPoint(Vec3 pos, bool behind);
    /// Turns `ctrlObj` so that its up axis lies along `dir`, about the screen's axis only.
    static void UILookAt(const Ref<Entity>& ctrlObj, Vec3 dir, Vec3 lookAxis);
    /// Where the segments a-b and c-d cross; false when they do not, or only touch at an end.
    static bool TryGetIntersectPoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3& intersectPos);

private:
    void LateUpdate() override;
};

/// A layer of one kind of mark over the defence battle: one mark for each followed thing, from a pool.
template <class Key, class Marker>
class GVEMarkerLayer : public Object {
public:
    Ref<TemplatePool> pool;
    OrderedMap<Weak<Key>, Weak<Marker>> propIconDic;

    GVEMarkerLayer(const Ref<Entity>& pattern, const Ref<Entity>& parent) : pool(New<TemplatePool>(pattern, parent)) {}

    /// The key's mark, shown again for it when it has one.
    Ref<Marker> AddIcon(const Ref<Key>& key) {
        if (const Ref<Marker> known = propIconDic.GetOr(key).Lock()) {
            known->Show(key);
            return known;
        }
        const Ref<Entity> copy = pool->Spawn();
        const Ref<Marker> marker = copy ? copy->Get<Marker>() : nullptr;
        if (!marker) return nullptr;
        copy->SetActive(true);
        marker->Show(key);
        propIconDic.Set(key, marker);
        return marker;
    }

    void RemoveIcon(const Ref<Key>& key) {
        const Ref<Marker> marker = propIconDic.GetOr(key).Lock();
        if (!marker) return;
        pool->Remove(marker->entity);
        propIconDic.Remove(key);
    }

    void RemoveAll() {
        propIconDic.Clear();
        pool->RemoveAll();
    }
};

class GVEDedenderIconController : public GVEMarkerLayer<AIBase, GVEDefenderIcon> {
public:
    using GVEMarkerLayer::GVEMarkerLayer;
};

class GVEObstacleHPController : public GVEMarkerLayer<GVEObstacle, ObstacleHPIcon> {
public:
    using GVEMarkerLayer::GVEMarkerLayer;
};

class GVEIndicatorController : public GVEMarkerLayer<GVEDoorView, PointerIcon> {
public:
    using GVEMarkerLayer::GVEMarkerLayer;
};

}  // namespace game
