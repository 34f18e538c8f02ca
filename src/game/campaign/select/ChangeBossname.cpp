/*
 * Writes the texts of a boss title card once, when the card starts. `OKCGConfig` is an asset of
 * records keyed by level; `ChangeBossname` looks up the record of the current mission's level and
 * writes its keys, translated, to the labels. Without a mission, a config or a matching record,
 * the card keeps its authored texts.
 */
#include "engine/ui/WorldText.h"
#include "game/campaign/select/BattleLink.h"
#include "game/core/language/LanguageController.h"

namespace game {

/// The text keys on a level's boss title card.
struct OKCGinfo {
    std::string ID, Bosstitle, Bossname, SecondBosstitle, SecondBossName;

    void Describe(Fields& fields) { FIELDS(ID, Bosstitle, Bossname, SecondBosstitle, SecondBossName); }
};

class OKCGConfig : public Asset {
public:
    List<OKCGinfo> Info;

    void Describe(Fields& fields) override { FIELDS(Info); }
    const OKCGinfo* FindConfig(const std::string& id) const {
        // If two records share an ID, the first one wins. The result points into `Info`, so it
        // must not be kept across a change to that list.
        const int at = Info.FindIndex([&](const OKCGinfo& info) { return info.ID == id; });
        return at < 0 ? nullptr : &Info[at];
    }
};
REGISTER_CLASS(OKCGConfig);

/// Fills a boss's title card for the level being played. A card may lack any of the texts.
class ChangeBossname : public Component {
public:
    Ref<OKCGConfig> config;
    Weak<WorldText> title, title_bg, name, name_bg, playerName, playerName_bg, AreaText, AreaText_bg;
    Weak<WorldText> NewText, NewText_bg, SecondBosstitle, SecondBossName;

    void Describe(Fields& fields) override {
        FIELDS(config);
        OPTIONAL_FIELDS(title, title_bg, name, name_bg, playerName, playerName_bg, AreaText, AreaText_bg);
        OPTIONAL_FIELDS(NewText, NewText_bg, SecondBosstitle, SecondBossName);
    }

private:
    void Start() override {
        const Ref<Mission> mission = BattleLink::CurrentMission();
        // The records hold their IDs as text, so the level's ID is converted before the search.
        const OKCGinfo* record = mission && config ? config->FindConfig(ToText(mission->LevelData()->ID)) : nullptr;
        if (!record) return;
        // This key, "New006" and "Unlock03" are the same on every card; the others come from the
        // record.
        Write({AreaText, AreaText_bg}, "New007");
        Write({title, title_bg}, record->Bosstitle);
        Write({name, name_bg}, record->Bossname);
        Write({playerName, playerName_bg}, "New006");
        Write({NewText, NewText_bg}, "Unlock03");
        Write({SecondBosstitle}, record->SecondBosstitle);
        Write({SecondBossName}, record->SecondBossName);
    }

    static void Write(std::initializer_list<Weak<WorldText>> texts, const std::string& key) {
        for (const Weak<WorldText>& text : texts) {
            // An unset optional label is skipped, and the labels of a pair get the same text.
            if (text) text->SetText(Tr(key));
        }
    }
};
REGISTER_CLASS(ChangeBossname);

}  // namespace game
