#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIViewBase.h"

namespace engine {
class VideoPlayer;
}

namespace game {

class DownloadUI;
class HttpDownloadItem;
class TalentSkillBase;
class TalentSkillGroup;
class TalentUI;
class Timer;
class UIBtnBase;

ENUM(TalentSkillState, Lock = 0, Unlock, Training, TraningMax);

/// A talent's cell in its chapter's row: locked until the row is revealed, then to buy, then owned.
class TalentSkillItem : public Component {
public:
    int index = 0;
    TalentSkillState skillState = TalentSkillState::Lock;
    Weak<Image> icon, iconOutline;
    Color lockColor{0.5f, 0.5f, 0.5f, 1};
    Weak<Entity> selectEffect, newTextObj;
    Weak<UIBtnBase> skillBtn, lockBtn;
    Ref<TalentSkillBase> m_skill;
    Weak<TalentSkillGroup> skillGroup;
    bool canTraining = false;
    /// The frame of each state.
    List<Ref<Sprite>> sprites;
    bool isSelect = false;
    Weak<Label> traningMaxText;
    int ownerChapter = 0;

    void Describe(Fields& fields) override;
    void Refresh();
    /// The frame pulses while it is chosen.
    void SetSelect(bool select);

private:
    void OnCreate() override;
    void OnClick();
    Tween pulse;
};

/// One chapter's row of three talents.
class TalentSkillGroup : public Component {
public:
    Weak<Label> groupID;
    int unlockChapter = 0;
    /// By the talent's column.
    List<Weak<TalentSkillItem>> items;
    List<Ref<TalentSkillBase>> hasTrainingSkill;
    Weak<TalentUI> talentUI;

    void Describe(Fields& fields) override { FIELDS(groupID, items); }
    bool isLock() const;
    void Refresh();
};

/// The note over a covered row: the chapter that reveals it.
class TalentUnlcok : public Component {
public:
    Weak<Label> text;

    void Describe(Fields& fields) override { FIELDS(text); }
};

/// Plays a talent's or a skill's preview, fetching it once from the content server first.
class SkillVideo : public Component {
public:
    Weak<VideoPlayer> videoPlayer;
    Weak<RawImage> picture;
    Weak<DownloadUI> downloadUI;
    std::string curSkillClip;
    OrderedMap<std::string, Ref<HttpDownloadItem>> VideoClipdir;

    void Describe(Fields& fields) override;
    void CheckVideo(const std::string& name);
    /// Only while it is still the current clip; playing starts half a second later.
    void PlayVideo(const std::string& name);
    /// A black picture.
    void Darken();
    /// Attaches the view to the clip's fetch, starting one unless it runs already; `arrived` follows its success.
    /// Points the player at the clip on the device, and starts it half a second later on the unscaled clock.
    static Ref<Timer> StartPreview(const Ref<VideoPlayer>& player, const std::string& name);
    static void FetchPreview(OrderedMap<std::string, Ref<HttpDownloadItem>>& running, const std::string& name,
                             const Weak<DownloadUI>& view, const Callback<Ref<HttpDownloadItem>>& arrived);

private:
    Ref<Timer> videoStart;
};

struct TalentPopUIArgs {
    static constexpr WinName window = WinName::TalentPopUI;
    Ref<TalentSkillItem> cell;

    Args Pack() const { return {cell}; }
};

/// The talent just bought.
class TalentPopUI : public UIViewBase {
public:
    Weak<Image> icon;
    Weak<Label> nameText;
    Weak<UIBtnBase> confirmBtn, cancelBtn;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
};

/// The dot of the talents: a chapter passed whose row has not been revealed yet.
class RedDotTanlent {
public:
    static bool ShowRedPointsOrNot(const List<Ref<Object>>& objs = {});
};

}  // namespace game
