/*
 * Works out a role's GVE skill from two tables: the skill row names curves and factors, and the
 * level's row supplies the curve values. Figures and descriptions are computed afresh from
 * gveLevel on each call, so raising that one field moves all of them together. A level-up runs
 * from the confirmation window to payment, then to the caller's callback, the new level, the save
 * and the event.
 */
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/MagickaTables.h"
#include "game/data/tables/MagickaUpData.h"
#include "game/data/tables/PVPTables.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/ui/SuitWindows.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

// The level must have a row, since the result is dereferenced; NextGveLevel stops at the skill's
// last level for that reason.
const MagickaUpData& CurvesAt(int level) {
    return *Table<MagickaUpData>().Where([level](const MagickaUpData& row) { return row.level == level; });
}

/// One of a skill's four numbers.
struct SkillProperty {
    // Selects which curve of the level's row to read; it is not a value itself.
    int curve;
    // Factor on the curve value; 0 marks a property that the skill does not have.
    float power;
    /// Scales the value for its description, as 100 does for a percentage.
    int describePower;
    std::string pattern;

    float At(int level) const { return RoleSuitInfo::Multiplication(CurvesAt(level).GetProperty(curve), power); }
    // With a value of 0.25 and a describePower of 100, the pattern receives 25.
    std::string TextAt(int level) const {
        return Format(pattern, RoleSuitInfo::Multiplication(At(level), static_cast<float>(describePower)));
    }
    std::string HighlightedAt(int level) const { return "<color=#FFCE49>" + TextAt(level) + "</color>"; }
};

// The order counts: GvePropertyAt finds property `number` at index number - 1.
List<SkillProperty> PropertiesOf(const MagickaSkillData& skill) {
    return {{skill.property1Type, skill.property1Power, skill.property1DescribePower, skill.property1Describe},
            {skill.property2Type, skill.property2Power, skill.property2DescribePower, skill.property2Describe},
            {skill.property3Type, skill.property3Power, skill.property3DescribePower, skill.property3Describe},
            {skill.property4Type, skill.property4Power, skill.property4DescribePower, skill.property4Describe}};
}

/// The skill's description, filled with a text for each property that it has.
std::string FillDescription(const MagickaSkillData& skill, auto textOf) {
    // Absent properties take no place, so if a skill has only properties 1 and 3, their texts are
    // the first and second arguments of the description.
    std::vector<Printable> texts;
    for (const SkillProperty& property : PropertiesOf(skill)) {
        if (property.power != 0) texts.emplace_back(textOf(property));
    }
    return FormatWith(Tr(skill.describe), texts);
}

}  // namespace

Ref<MagickaSkillData> RoleSuitInfo::Gveskill() const {
    return Table<MagickaSkillData>().WithID(roleData->MagickaSkill);
}

float RoleSuitInfo::Multiplication(float a, float b) {
    return Util::ToFloat(ToText(Util::ToDouble(ToText(a)) * Util::ToDouble(ToText(b))));
}

float RoleSuitInfo::GvePropertyAt(int number, int level) const {
    const SkillProperty property = PropertiesOf(*Gveskill())[number - 1];
    return property.power == 0 ? 0 : property.At(level);
}

// The skill's `quality` is a curve selector too; the quality itself stands in the level's row.
int RoleSuitInfo::RoleQuality() const { return CurvesAt(gveLevel).GetPropertyToInt(Gveskill()->quality); }

int RoleSuitInfo::NextLevelRoleQuality() const {
    return CurvesAt(NextGveLevel()).GetPropertyToInt(Gveskill()->quality);
}

bool RoleSuitInfo::GveIsBreak() const { return CurvesAt(gveLevel).GetPropertyToInt(Gveskill()->isBreak) != 0; }

bool RoleSuitInfo::GVEIsFullLevel() const { return gveLevel >= Gveskill()->maxLevel; }

int RoleSuitInfo::gveChapterLimit() const { return CurvesAt(gveLevel).GetPropertyToInt(Gveskill()->limitedChapter); }

// The limit itself is enough: with a limit of 5, chapter index 4 still blocks and 5 does not.
bool RoleSuitInfo::GVEChapterLimit() const {
    return ChapterController::Instance().GetNearestChapter()->index < gveChapterLimit();
}

// Priced from the row of the current level, not the next; the cast drops fractions, so 1.5 times
// 101 costs 151.
int64_t RoleSuitInfo::GVELevelUpCost() const {
    const Ref<MagickaSkillData> skill = Gveskill();
    return static_cast<int64_t>(skill->costPower *
                                static_cast<float>(CurvesAt(gveLevel).GetPropertyToLong(skill->costType)));
}

std::string RoleSuitInfo::DescribeAt(int level) const {
    return FillDescription(*Gveskill(),
                           [level](const SkillProperty& property) { return property.HighlightedAt(level); });
}

std::string RoleSuitInfo::GetDescribeNextLevel() const {
    return FillDescription(*Gveskill(), [this](const SkillProperty& property) {
        return property.HighlightedAt(gveLevel) + Tr("DevilWar_Skill16", property.TextAt(NextGveLevel()));
    });
}

void RoleSuitInfo::GVEPreLevelUp(Callback<> callback) {
    const Callback<> confirm{this, [this, callback] { GveLevelUp(callback); }};
    UIController::Instance().PopupWin(UPGVESkillWindowUIArgs{Ref(this), confirm});
}

// Currency and cost both depend on gveLevel, so they are read before it rises.
void RoleSuitInfo::GveLevelUp(Callback<> callback) {
    const Ref<Currency> currency =
        Player::player->CurrencyOf(GveIsBreak() ? PurchaseType::Diamond : PurchaseType::Gold);
    // The callback given to Spend starts this method over, which works out currency and cost
    // again.
    if (!currency->Spend(GVELevelUpCost(), {this, [this, callback] { GveLevelUp(callback); }})) return;
    callback();
    ++gveLevel;
    // Saving follows the increment so that the row gets the new level, and the event comes last so
    // that its listeners read it too.
    UpdataSql();
    Events::Event_GVE_RoleLevelUp.Dispatch();
}

}  // namespace game
