#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewBase.h"

namespace engine {
class VideoPlayer;
}  // namespace engine

namespace game {

class DownloadUI;
class HttpDownloadItem;
class SkillBehavior;
class SkillInfo;
class SkillWindowUI;
class SkillVideo;
class TalentSkillBase;
class TalentSkillGroup;
class TalentSkillItem;
class TalentUnlcok;
class TemplatePool;
class Timer;
class UIBtnBase;

/// One card in the bag: its picture, level, weapon and marks.
class SkillCardItem : public Component {
public:
    Color lightColor{1, 0.8f, 0.2f, 1}, darkColor{0.25f, 0.25f, 0.3f, 1};
    Ref<SkillBehavior> playerRoleSkillData;
    int index = 0;
    Weak<UIBtnBase> button;
    Weak<Label> levelText, nameText;
    Weak<Image> picture, weaponTypeImage, qualityImage;
    /// One pip for every five levels.
    List<Weak<Image>> paceList;
    /// For any weapon, the composite bow, the darts and the hand crossbow.
    List<Ref<Sprite>> weaponTypeSp;
    /// By level / 5.
    List<Ref<Sprite>> qualitySp;
    Weak<Entity> selectObj, equipedObj, unWeaponTypeCG, LevelBlackMask, newText, newGetTween;
    Callback<Ref<SkillCardItem>> onClick;

    void Init(const Ref<SkillBehavior>& skill, Callback<Ref<SkillCardItem>> clicked, int position);
    void RefreshEquiped();
    void SetSelected(bool selected);
    /// The marks of a card that does not fit the weapon in hand.
    void ShowWeaponFit(bool show);
    /// The flourish of a card just gained.
    void PlayNewGet();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Clicked();
};

/// One equip slot of the detail panel.
class SkillSlotItem : public Component {
public:
    /// From 1.
    int selfSlot = 1;
    Ref<SkillBehavior> skillData;
    Weak<SkillInfo> skillInfo;
    Weak<UIBtnBase> button;
    Weak<Image> picture;
    /// The picture of an empty slot.
    Ref<Sprite> normalSkillBtnSp;
    Weak<Entity> selectObj, blackMask, unEquipObj;

    void Init(const Ref<SkillBehavior>& skill);
    void SetSlotCanEquipEffect(bool isEquipping);
    void SetMarked(bool marked);
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
};

/// The detail panel of the chosen card, with the equip slots.
class SkillInfo : public Component {
public:
    Ref<SkillBehavior> curSkillData;
    int level = 0;
    bool isEquipping = false;
    List<Weak<SkillSlotItem>> equipItems;
    /// The labels of the level steps from the second on.
    List<std::string> levelFontStr{"SkillCardStep5",  "SkillCardStep10", "SkillCardStep15",
                                   "SkillCardStep20", "SkillCardStep25", "SkillCardStep30"};
    Color unlockColor{1, 1, 1, 1}, lockColor{0.5f, 0.5f, 0.55f, 1};
    /// The equip button while choosing a slot, for an equipped card and for one that is not.
    Ref<Sprite> graySp, purpleSp, orangeSp;
    /// The name of the preview that should play.
    std::string curSkillClip;
    /// The previews being fetched, by name.
    OrderedMap<std::string, Ref<HttpDownloadItem>> VideoClipdir;
    Weak<SkillSlotItem> curSelectSlotItem;
    /// The panel's show animation has played since it was last hidden.
    bool isShowInfo = false;
    Weak<TweenComponent> showTween;
    Weak<Label> nameText, levelText, cdText, desText, equipLabel;
    Weak<Image> btnIcon, equipImage;
    /// Shows what `videoPlayer` plays.
    Weak<RawImage> previewImage;
    Weak<VideoPlayer> videoPlayer;
    Weak<DownloadUI> downloadUI;
    Weak<Entity> entryRoot, slotRoot;
    Weak<UIBtnBase> equipBtn, hideBtn;
    Chain<> OnClickHideAction;
    Chain<bool> OnClickEquipAction;
    Chain<Ref<SkillSlotItem>> onSelectSoltItem;
    Chain<> onEquipSkill;

    void InfoInit(const Ref<SkillBehavior>& skill);
    void SetSkillBtnRootTrans();
    void OnClickEquipBtn();
    void OnSlotClicked(const Ref<SkillSlotItem>& slot);
    void FillSlots();
    /// Plays the preview of that name from the device, or fetches it first, once however often it is asked for.
    void CheckVideo(const std::string& VideoName);
    /// Only while it is still `curSkillClip`; playing starts half a second later.
    void PlayVideo(const std::string& videoName);
    /// Where a preview is kept on the device.
    static std::string VideoPath(const std::string& videoName);
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void StopVideo();
    void OnEnable() override { isShowInfo = false; }
    void OnClickHideBtn();
    void SetEntryText();
    void RefreshEquipButton();
    void MarkSlotOfShownCard();

    Ref<Timer> videoStart;
};

/// The skill tab: the bag of cards, the pack buttons with their count, and the detail panel.
class SkillWindowUI : public Component {
public:
    static constexpr float minBagWidth = 640;
    static constexpr int singleDraw = 1, tenDraw = 10;
    float openTime = 2.5f;
    float regionBagWidth = 1025;
    float regoinPaddTop = 78, regoinPaddBottom = 34;
    List<Ref<SkillCardItem>> cacheItem;
    Ref<SkillCardItem> curSelectItem;
    Chain<Ref<SkillCardItem>> onClickSkillBtn;
    /// The first card of the bag, which the first draw's tutorial points at.
    Weak<SkillCardItem> guideCardItem;

    Weak<Entity> bag, bagContent, cardTemplate, packIcon, openAnim, mask, redDot;
    Weak<Label> packText, weaponText, redDotText;
    Weak<Image> weaponImage;
    Weak<UIBtnBase> openOneBtn, openTenBtn, shopBtn;
    Weak<SkillInfo> skillInfo;

    void PanelInit();
    void InitSkillBagRect(float width);
    void HideAllItemUnEquipObj(bool isHide);
    bool IsHaveUnBidSkillSlot() const;
    bool isHaveWeaponUnUseSkill() const;
    void OnOpenBtn(int count);
    void SetPanelInfo();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void SpawnItem();
    void OnCardClicked(const Ref<SkillCardItem>& item);
    void OnHide();
    void OnSlotSelected(const Ref<SkillSlotItem>& slot);
    void RefreshEquipMarks();
    void OnRefreshPackUpdate();
    void ChangeBagRectSize(bool isSingle);
    void ScrollToItem(int index);
    Routine ShowDraw(Value cards, bool isGuide);
    void AfterDraw();

    Ref<TemplatePool> pool;
    Tween bagWidthTween, hidePanel;
};

/// The window of the player's skills, in two tabs: the chapters' talents, revealed three at a time and bought with
/// diamonds, and the skill cards.
class TalentUI : public UIViewBase {
public:
    Weak<SkillWindowUI> skillWindow;
    Weak<UIBtnBase> backBtn;

    // The talent tab
    List<Ref<TalentSkillGroup>> skillGroups;
    /// The talents of each chapter that has some.
    OrderedMap<int, List<Ref<TalentSkillBase>>> skillInfo;
    float skillGroupHight = 300;
    /// The rows revealed, as the stored chapter count.
    int unlockChapterID = 0;
    Weak<TalentSkillItem> currentSkillIItem;
    std::string curSkillClip;
    bool isSelectTalent = false;
    bool isOpen = false;
    /// The price of the reset last offered.
    int resetMoney = 0;
    List<Ref<TalentSkillItem>> traningMaxSkill;
    /// Talents being trained: buying is immediate, so it stays empty.
    List<Ref<TalentSkillItem>> traningSkill;
    Weak<TalentSkillItem> firstSkillItem;
    Weak<Entity> talentTab, groupContent, groupTemplate, lockMask;
    List<Weak<TalentUnlcok>> lockTexts;
    Weak<Label> titleText, descText, priceText, skillPointText;
    Weak<UIBtnBase> buyBtn, resetBtn, talentTabBtn, skillTabBtn;
    Weak<Image> skillTabIcon;
    Weak<SkillVideo> skillVideo;
    Color selectBtnColor{1, 0.78f, 0.25f, 1}, unSelectBtnColor{1, 1, 1, 1};

    void SelectSkill(const Ref<TalentSkillItem>& item);
    void OnClickTrainingBtn();
    void OnClickResetSkillBtn();
    void ResetSkill();
    void OnClickTalentBtn();
    void OnClickSkillBtn();
    /// Reveals the rows of the chapters passed, and shows the prices and the points.
    void RefreshValue(bool ignore);
    void CheckVideo(const std::string& name);
    void PlayVideo(const std::string& name);
    void OnPanelCloseSetSkillPanel();
    /// The price of the next talent: the base, plus the step for every talent bought; the first is free.
    static int64_t TrainingPrice();
    static int TalentBuyBaseGold() { return 0; }
    /// Read once, on first use.
    static int TalentBuyAddGold();
    /// The price of the next reset: the first is free.
    static int64_t ResetPrice();
    /// The rows that a stored chapter count reveals.
    static int GroupsOf(int stored);

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    /// Closes a chosen card's panel, or else does what the back button does.
    void OnPhysicalBack() override;
    /// Asks first when a card that fits the weapon could still fill an empty slot.
    void OnBackButton();
    bool AsksBeforeLeaving() const;

    void OnCloseStart() override;
    void OnCloseComplete() override;

private:
    /// The wide bag takes two columns of cards, with the packs beside it.
    void FitSkillBag();
    void Leave();
    void BuildTalents();
    void ShowTalents();
    void ShowTab();
    void LayOutLocks(int groups);
    void GrowMask(int groups);
    Callback<> buyStep;
    Tween maskTween;
};

}  // namespace game
