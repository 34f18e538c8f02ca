/*
 * Fills the rows that list what the current mission asks of the weapon and the player. ShowAll
 * walks the check results and takes a row for each, or a row per accepted type for a weapon entry.
 * SetValue and SetWeaponValue then write icon, title and value, and share SetChecked for the mark
 * and its colour. Rows are reused between calls, so both setters must write each part of a row,
 * even the parts they leave blank or hidden.
 */
#include "game/campaign/select/WeaponPropertyItem.h"

#include "game/core/util/Entities.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {

REGISTER_CLASS(WeaponPropertyItem);

namespace {

struct StatLook {
    const char* format;
    const char* icon;
    const char* title;
};

StatLook LookOf(WeaponPropertyType stat, WeaponType weapon) {
    const bool thrown = weapon == WeaponType::Hidden;
    switch (stat) {
        case WeaponPropertyType::Damage: return {"Equip025", "damage", "Equip007"};
        case WeaponPropertyType::Range: return {"Equip026", "range", "Equip008"};
        case WeaponPropertyType::Stability: return {"Equip027", "stability", "Equip009"};
        case WeaponPropertyType::ReloadTime:
            return {"Equip030", thrown ? "reloadTime_h" : "reloadTime_c", thrown ? "Equip016" : "Equip014"};
        case WeaponPropertyType::FullBowTime: return {"Equip030", "fullBowTime", "Equip011"};
        case WeaponPropertyType::ArrowSpeed: return {"Equip028", "arrowSpeed", "Equip012"};
        case WeaponPropertyType::MaxArrow:
            return {"Equip029", thrown ? "maxArrow_h" : "maxArrow_c",
                    weapon == WeaponType::CompositeArch ? "nameIndex1601" : "Equip015"};
        case WeaponPropertyType::ShotInterval: break;
    }
    // ShotInterval ends up here, as does a value outside the enum, so the caller gets a usable
    // look in either case.
    return {"Equip030", "shotInterval", "Equip010"};
}

}  // namespace

void WeaponPropertyItem::ShowAll(const Ref<Entity>& container, const List<ModeResult>& results) {
    int used = 0;
    const auto nextRow = [&] {
        // Shows one row more and returns it: the third call raises `used` to 3 and hands out child
        // 2, copied from the first if it did not exist.
        ShowChildren(container, ++used);
        return container->Children()[used - 1]->Get<WeaponPropertyItem>();
    };
    // Hides rows left from an earlier, longer list; with no results the container stays empty.
    ShowChildren(container, 0);
    for (const ModeResult& entry : results) {
        if (entry.modeResultType != ModeResultType::Weapon) {
            nextRow()->SetValue(entry);
            continue;
        }
        const List<WeaponType> types = Campaign().CurrentMission()->needWeapon;
        // An empty needWeapon adds no row for the weapon entry.
        for (int i = 0; i < types.Count(); ++i) nextRow()->SetWeaponValue(entry, types[i], i, types.Count());
    }
}

void WeaponPropertyItem::SetValue(const ModeResult& entry) {
    SetShown(ORObj, false);
    SetChecked(entry.type);
    // The level is not a weapon stat, so it must leave before the cast below.
    if (entry.modeResultType == ModeResultType::Level) {
        SetSprite("level");
        TitleText->SetText(Tr("mp27"));
        ValueText->SetText(ToText(Campaign().GetNearestChapter()->index));
        return;
    }
    // Relies on the stat entries of ModeResultType having the same numbers as in
    // WeaponPropertyType. Renumbering one enum alone would show the wrong stat.
    const auto stat = static_cast<WeaponPropertyType>(entry.modeResultType);
    float limit = CurrentMode()->GetLimitProperty(stat);
    // Range is cut to a whole number, 35.8 becoming 35, and stability goes from a fraction to a
    // percentage, 0.5 becoming 50.
    if (stat == WeaponPropertyType::Range) limit = std::floor(limit);
    if (stat == WeaponPropertyType::Stability) limit *= 100;

    // The equipped weapon's type matters just for reload time and arrow count, whose icons or
    // titles differ by type.
    const StatLook look = LookOf(stat, WeaponSystem::Instance().currentWeapon->type);
    SetSprite(look.icon);
    TitleText->SetText(Tr(look.title));
    ValueText->SetText(Tr(look.format, limit));
}

void WeaponPropertyItem::SetWeaponValue(const ModeResult& entry, WeaponType type, int index, int total) {
    // The mark goes on the last of several accepted types: with 3 types on index 2, and with a
    // single type nowhere.
    SetShown(ORObj, total > 1 && index == total - 1);
    SetChecked(entry.type);
    SetSprite(ToString(type));
    TitleText->SetText(Tr(WeaponSystem::GetWeaponTypeName(type)));
    // A reused row may still hold a stat's number.
    ValueText->SetText("");
}

void WeaponPropertyItem::SetChecked(ModeEnterType type) {
    const bool met = type == ModeEnterType::Green;
    SetShown(Check, met);
    SetShown(Warning, !met);
    // Warning takes the text's colour too, though it is hidden when the requirement is met.
    // Whatever is neither Green nor Yellow counts as Red.
    ValueText->color = Warning->color = met ? Green : type == ModeEnterType::Yellow ? Yellow : Red;
}

void WeaponPropertyItem::SetSprite(std::string_view name) {
    BorderImage->SetSprite(Assets::Find<Sprite>(Format("UI/Requirement/{0}", name)));
}

}  // namespace game
