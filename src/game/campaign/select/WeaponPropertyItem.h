#pragma once

#include "game/campaign/select/SelectCommon.h"

namespace game {

/// One requirement of the current mission, marked by how the equipped weapon meets it.
class WeaponPropertyItem : public Component {
public:
    Weak<Image> Warning, BorderImage;
    Weak<Entity> Check, ORObj;
    Weak<Label> ValueText, TitleText;
    Color Green, Yellow, Red;

    void Describe(Fields& fields) override {
        FIELDS(Warning, BorderImage, Check, ORObj, ValueText, TitleText, Green, Yellow, Red);
    }

    /// Fills a container of these rows: one for each entry, and for the weapon entry one for each accepted type.
    static void ShowAll(const Ref<Entity>& container, const List<ModeResult>& results);

    void SetValue(const ModeResult& entry);
    void SetWeaponValue(const ModeResult& entry, WeaponType type, int index, int total);

private:
    void SetChecked(ModeEnterType type);
    void SetSprite(std::string_view name);
};

}  // namespace game
