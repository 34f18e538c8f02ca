/*
 * Checks how SVG files under sprites/ turn into sprites, and what is reported when one is faulty.
 * The first test adds three files as content, then loads sprites by path and inspects size, border
 * and atlas pixels. The second wraps faulty markup in an svg element and expects a single problem
 * for each case.
 */
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "support/Content.h"

namespace engine {
namespace {

/// The atlas pixel at an offset from the sprite's bottom left corner.
std::string PixelOf(const Ref<Sprite>& sprite, int x, int y) {
    // Row 0 is the sprite's lowest row. Offsets may be negative or past the size, which is how the
    // tests reach the padding.
    return sprite->texture->Pixels().Pixel(int(sprite->rect.x) + x, int(sprite->rect.y) + y).HexRgba();
}

TEST(SpriteImporter, SymbolsBecomeSpritesThatInheritFromTheRootAndBorrowFromOtherFiles) {
    support::AddContent({{"sprites/test/base.svg", R"(
        <svg viewBox="0 0 8 8" fill="#00f"><symbol id="top"><rect width="8" height="4"/></symbol></svg>)"},
                         {"sprites/test/set.svg", R"(
        <svg viewBox="0 0 8 8" width="16" height="16" fill="#f00" data-folder="Things" data-scale="2">
          <symbol id="red" data-border="1 2 3 4" data-alias="crimson"><rect width="8" height="8"/></symbol>
          <symbol id="borrowed"><use href="#test/base/top" width="8" height="8"/></symbol>
        </svg>)"},
                         {"sprites/test/whole.svg", R"(
        <svg viewBox="0 0 6 4"><rect width="6" height="4" fill="$color.accent"/></svg>)"}});

    const auto red = Assets::Load<Sprite>("Things/crimson");
    // The 16 units of width at data-scale 2 take 32 pixels in the atlas, so Size and rect differ.
    EXPECT_EQ(red->Size(), Vec2(16));
    EXPECT_EQ(red->rect.Size(), Vec2(32));
    EXPECT_EQ(red->border, Vec4(1, 2, 3, 4));
    // Column -1 and row 32 both lie just outside the 32 pixel square.
    EXPECT_EQ(PixelOf(red, -1, 32), "FF0000FF") << "edges extend into the padding";

    const auto borrowed = Assets::Load<Sprite>("Things/borrowed");
    EXPECT_EQ(borrowed->texture, red->texture);
    // The borrowed rect covers the upper 4 of 8 units, rows 16 to 31 from the bottom: row 30 is
    // opaque blue, row 2 is clear.
    EXPECT_EQ(PixelOf(borrowed, 5, 30), "0000FFFF");
    EXPECT_EQ(PixelOf(borrowed, 5, 2), "0000FF00") << "clear pixels take the colour next to them";

    EXPECT_EQ(Assets::Load<Sprite>("test/whole")->Size(), Vec2(6, 4));
}

TEST(SpriteImporter, NamesTheLineOfWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<symbol/>)", "needs an id"},
        {R"(<symbol id="a"/><symbol id="a"/>)", "twice"},
        {R"(<symbol id="a" data-border="5"/>)", "data-border"},
        {R"(<symbol id="a" width="9000"/>)", "too large"},
        {R"(<symbol id="a"><use href="#b"/></symbol>)", "unknown id"},
        {R"(<symbol id="a"><use href="#nowhere/b"/></symbol>)", "nowhere.svg"},
        {R"(<symbol id="a"><g></symbol>)", "symbol"}};
    for (const auto& [markup, cause] : cases) {
        const std::string svg = fmt::format("<svg viewBox=\"0 0 8 8\">\n{} </svg>", markup);
        EXPECT_THAT(support::ContentProblems({{"sprites/bad.svg", svg}}),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("bad.svg:2"), testing::HasSubstr(cause))));
    }
}

}  // namespace
}  // namespace engine
