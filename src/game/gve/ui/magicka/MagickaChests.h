#pragma once

#include "engine/base/DateTime.h"
#include "engine/ui/Forward.h"
#include "game/pvp/ui/ChestRevealWindow.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

class AnimatorObject;
class MagickaCell;
class PlayerMagicka;
class TemplatePool;
struct MagickaChestData;

/// One chest on offer: opened for a video a few times a day, bought with diamonds (the first one free), or taken once a
/// day with the premium subscription.
class MagickaChestItem : public UIViewPartBase {
public:
    static constexpr float kAdsRetrySeconds = 5;

    Ref<MagickaChestData> data;
    bool free = false;
    /// The next midnight, while the premium chest of today has been taken.
    DateTime time;
    Weak<Label> nameText, countText, price, adsText, vipText;
    Weak<Image> icon;
    Weak<UIBtnBase> buyBtn, adsBtn, vipBtn, vipOfferBtn;
    Weak<Entity> soldOut, payType, vipMark, redPoint;
    List<Weak<Entity>> lights;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;
    /// The window refreshes its parts without arguments; a chest keeps its row then.
    void Refresh(const Args& args) override { Refresh(args.IsEmpty() ? data : args[0].As<Ref<MagickaChestData>>()); }
    void Refresh(const Ref<MagickaChestData>& row);
    void Refresh() { Refresh(data); }
    void ReSetLight();
    void RefreshButton();

    /// Whether the diamond chest's first opening, which costs nothing, is still to come.
    bool RefreshFree();
    void Buy();
    /// Pays the diamond chest's price and opens it; false, with nothing spent, when the diamonds fall short.
    bool PayAndOpen();
    void BuyFromVideo();
    void VIPPlusBuyChest();
    void JumpBuyVIPPlus();

    /// The device's next midnight, when the premium chest can be taken again.
    static DateTime GetTime();

private:
    void GetMagickas();
    List<Ref<PlayerMagicka>> GetFreeMagickas();
    void ShowGained(const List<Ref<PlayerMagicka>>& gained);
    /// The ad chest's button counts the ads left today and, while no ad can play, tries again shortly.
    void ShowAdButton();
    void ShowDiamondButton();
    /// The premium chest is taken once a day by a holder of the premium pass; until then it counts down.
    void ShowPremiumButton();
    void RefreshTime();
    void StopCountdown();
    RoutineHandle retry;
};

/// The chests, side by side.
class MagickaChestPopWin : public UIViewBase {
public:
    static constexpr float kChestWidth = 545, kChestPadding = 51;

    Weak<Entity> item, content, parentContet, parentContet_two;
    List<Weak<MagickaChestItem>> items;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnOpenComplete() override;
    void OnPhysicalBack() override;

    static float ContainerWidth(int chests) { return chests * kChestWidth + kChestPadding; }

private:
    Ref<TemplatePool> pool;
};

struct ShowGetMagickaPopWinArgs {
    static constexpr WinName window = WinName::ShowGetMagickaPopWin;
    List<Ref<PlayerMagicka>> stones;
    /// False shows the stones without the chest's opening.
    bool opens = true;
    Ref<MagickaChestData> chest = {};

    Args Pack() const { return {stones, opens, chest}; }
};

/// What a chest brought: its opening, then the stones one after another.
class ShowGetMagickaPopWin : public ChestRevealWindow {
public:
    static constexpr float kRevealSeconds = 0.4f;

    List<Ref<PlayerMagicka>> infos;
    bool showTimeLine = true;
    std::string Treasure;

    void OnChildStart() override;
    /// The stones gained, whether the chest opens first, and the chest.
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;

    void ShowTimeLine();

private:
    Routine RefreshMagickas();
    void StartReveal();
    void StopTimeLine();
    Ref<TemplatePool> pool;
};

}  // namespace game
