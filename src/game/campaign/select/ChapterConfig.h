#pragma once

#include "game/data/enums/CampaignEnums.h"

namespace game {

/// Where a mode's entry stands on a chapter's map, and how it is labelled.
struct MissionInfo {
    static constexpr int kPips = 1;
    static constexpr int kSingleBar = 2;
    /// The `nameKey` of the weapon try-out's record.
    static constexpr std::string_view kTryOut = "WeaponTryOutItem";

    std::string nameKey;
    ModeType mode{};
    Vec2 position{0};
    int bar = 0;

    void Describe(Fields& fields) { FIELDS(nameKey, mode, position, bar); }
};

struct ChapterInfo {
    int ChapterIndex = 0;
    List<MissionInfo> missionInfo;

    void Describe(Fields& fields) { FIELDS(ChapterIndex, missionInfo); }
};

/// The entries of every chapter's map.
class ChapterConfig : public Asset {
public:
    List<ChapterInfo> Info;

    void Describe(Fields& fields) override { FIELDS(Info); }

    const MissionInfo* Find(int chapterIndex, auto test) const {
        const MissionInfo* found = nullptr;
        for (const ChapterInfo& chapter : Info) {
            const int at = chapter.ChapterIndex == chapterIndex ? chapter.missionInfo.FindIndex(test) : -1;
            if (at >= 0) found = &chapter.missionInfo[at];
        }
        return found;
    }
};

}  // namespace game
