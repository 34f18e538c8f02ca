/*
 * Tries the pieces that windows are built from in small YAML scenes instead of real windows:
 * competing buttons, translated labels, fitting to the screen and panel animations. Build hangs a
 * scene under topParent of the running interface, where paths beginning with Test find it, and the
 * driver's frames move it on. Several tests change something global after the widget is built,
 * such as the language or the orientation, and expect the widget to follow by itself.
 */
#include "engine/input/Input.h"
#include "game/core/language/LanguageController.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/animation/UIAnimationBase.h"
#include "game/ui/framework/fitting/RootCanvas.h"
#include "game/ui/framework/fitting/SafeArea.h"
#include "support/Content.h"
#include "support/Game.h"

namespace {

using namespace game;

class FrameworkWidgets : public support::GameTest {
protected:
    static Ref<Entity> Build(const std::string& yaml) {
        return support::Build(yaml, UIController::commpont()->topParent);
    }
};

TEST_F(FrameworkWidgets, AHeldButtonCountsItsTimeAndSwallowsTheClicksOfItsRival) {
    const Ref<Entity> pad = Build(R"(
        class: Widget
        /Draw: {extends: Kit/Button, at: [-400, 0]}
        /Swap: {extends: Kit/Button, at: [400, 0], UIBtnBase: {rejectBtn: [Draw]}}
    )");
    float held = 0;
    int swaps = 0;
    pad->Find("Draw")->Get<UIBtnBase>()->AddPointing([&](float seconds) { held = seconds; });
    pad->Find("Swap")->Get<UIBtnBase>()->AddListener([&] { ++swaps; });

    // Draw is held by a pointer of its own, which leaves the one that Tap uses free to press Swap.
    constexpr int kSecondFinger = 1;
    const Vec2 draw = driver->Aim("Test/Draw");
    Input::PressPointer(kSecondFinger, draw);
    driver->Wait(0.5f);
    EXPECT_NEAR(held, 0.5f, 0.04f);
    Tap("Test/Swap");
    // Swap names Draw in rejectBtn, so its click is dropped while Draw is held and counts again
    // after the release.
    EXPECT_EQ(swaps, 0);
    Input::ReleasePointer(kSecondFinger, draw);
    Tap("Test/Swap");
    EXPECT_EQ(swaps, 1);
    // Left alone it counts nothing; pressed again it counts afresh from the press.
    held = -1;
    driver->Wait(0.3f);
    // A callback after the release would have overwritten the -1 with a time.
    EXPECT_EQ(held, -1);
    Input::PressPointer(kSecondFinger, draw);
    driver->Wait(0.25f);
    // A time carried over from the first press would give about 0.75 here.
    EXPECT_NEAR(held, 0.25f, 0.04f);
    Input::ReleasePointer(kSecondFinger, draw);
}

TEST_F(FrameworkWidgets, ALabelFollowsTheLanguage) {
    const Ref<Entity> label = Build("{extends: Kit/Body, $key: Weapon011, LocalizedLabel: {isUpper: true}}");
    EXPECT_EQ(label->Get<Label>()->GetText(), "CLOSE");
    LanguageController::Instance().ChangeLanguage(LanguageEnum::Russian);
    // The label changes with the language without being told, and isUpper applies to Cyrillic as
    // well.
    EXPECT_EQ(label->Get<Label>()->GetText(), "ЗАКРЫТЬ");
    // Keys are matched exactly: the trailing space makes this an unknown one, which shows the text
    // for a missing entry.
    label->Get<LocalizedLabel>()->SetKey("Weapon011 ");
    EXPECT_EQ(label->Get<Label>()->GetText(), "文本丢失了");
}

TEST_F(FrameworkWidgets, TheCanvasKeepsTheDesignsWidthOrHeight) {
    // The design is 2160 by 1080. Screens narrower than 2:1 keep the width, so 1920 by 1080 gives
    // a height of 2160 * 1080 / 1920 = 1215. Wider ones keep the height, so 1200 by 540 gives a
    // width of 1080 * 1200 / 540 = 2400.
    const std::pair<glm::ivec2, Vec2> cases[] = {
        {{1920, 1080}, {2160, 1215}}, {{1200, 540}, {2400, 1080}}, {{1600, 1200}, {2160, 1620}}};
    for (const auto& [screen, canvas] : cases) {
        engine::Screen::SetSize(screen.x, screen.y);
        driver->Wait(0.1f);
        EXPECT_EQ(Vec2(RootCanvas::Width, RootCanvas::Height), canvas);
        EXPECT_EQ(RootCanvas::SafeWidth, canvas.x);
        EXPECT_LT(Distance(UIController::commpont()->UIRoot->Size(), canvas), 0.1f);
    }
}

TEST_F(FrameworkWidgets, FittedWidgetsLeaveTheSideOfTheCutOut) {
    EXPECT_EQ(game::Screen::SafeAreaOf("1|0|80|0"), (Rect{80, 0, 1200, 640}));
    // With the fourth field absent the text is not used, and the area is the whole 1280 by 640
    // screen instead of one 80 narrower.
    EXPECT_EQ(game::Screen::SafeAreaOf("1|0|80"), (Rect{0, 0, 1280, 640}));

    RootCanvas::Width = 2400;
    // The canvas is 100 wider than its safe part, and half of that, 50, is what the widgets move
    // in by.
    RootCanvas::SafeWidth = 2300;
    const Ref<Widget> both = Build("{class: Widget, anchor: stretch, UIFitTools: Fit_Both}").As<Widget>();
    const Ref<Widget> left = Build("{class: Widget, size: 500, UIFitTools: Fit_Left}").As<Widget>();
    driver->Step();
    EXPECT_EQ(both->OffsetMin(), Vec2(50, 0));
    // The left widget moves in by 50 and also trades its own width of 500 for the safe width. It
    // must remember the 500, which returns once the screen is turned.
    EXPECT_EQ(Vec2(left->AnchoredPosition().x, left->Width()), Vec2(50, 2300));

    engine::Screen::orientation = ScreenOrientation::LandscapeRight;
    driver->Step();
    EXPECT_EQ(both->OffsetMin(), Vec2(0));
    // The cut-out is now on the right, where moving inwards is a negative offset.
    EXPECT_EQ(both->OffsetMax(), Vec2(-50, 0));
    EXPECT_EQ(Vec2(left->AnchoredPosition().x, left->Width()), Vec2(0, 500));
}

TEST_F(FrameworkWidgets, EveryAnimationBringsItsPartsBackAfterAClose) {
    const std::string framed =
        "ScaleContent: Main, ContentCanvasGroup: Main, ContentRect: Main, BGMaskImage: Mask_Black";
    const std::string kinds[] = {
        "FadeAnimation: {}",
        "ScaleAnimation: {Content: Main}",
        "OnlyScaleAnimation: {Content: Main}",
        "BlockAnimation: {}",
        "BlockPopupAnimation: {}",
        "WidthAnimation: {ScaleContent: Main, ContentRect: Main, MaskImage: Mask}",
        "BottomAnimation: {BottomCanvasGroup: Main}",
        "FileBottomAnimation: {Content: ., isShowBg: false}",
        "BuyWeaponPartAnimation: {" + framed + "}",
        "PopupAnimation: {" + framed + ", MaskImage: Mask}",
        "SilkItemAnimation: {" + framed + ", MaskImage: Mask}",
    };
    for (const std::string& kind : kinds) {
        const Ref<Entity> panel = Build("{class: Widget, /Main: {size: 300, Image: {}, CanvasGroup: {}}, " + kind +
                                        ", /Mask: {Image: {}}, /Mask_Black: {Image: {}}}");
        const Ref<IUIPanelAnimation> animation = panel->Get<IUIPanelAnimation>();
        // Closing comes first so that the parts are left faded, shrunk or moved, and the opening
        // has to undo it.
        animation->PlayCloseAnimation();
        driver->Wait(1);
        EXPECT_FALSE(drive::IsVisible("Test/Main")) << kind;
        animation->PlayOpenAnimation();
        driver->Wait(1);
        EXPECT_TRUE(drive::IsVisible("Test/Main")) << kind;
        // Size times scale must be 300 again, which catches a width left narrow as well as a scale
        // left at, say, 0.5, which would give 150.
        EXPECT_EQ(panel->Find("Main").As<Widget>()->Size() * panel->Find("Main")->LocalScale().x, Vec2(300)) << kind;
        // The next panel is found by the same Test path, so this one has to be gone at once.
        panel->DestroyNow();
    }
}

}  // namespace
