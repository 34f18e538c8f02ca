/*
 * Checks text from markup to drawn glyphs: parsing of tags, shaping, line breaking, shrinking to
 * fit, carets, typing out and the shared glyph atlas. Widths are mostly taken from other labels
 * rather than written as numbers, so the tests do not hang on the exact measures of a font.
 */
#include "engine/ui/Label.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "support/Frames.h"
#include "support/Widgets.h"

namespace engine {
namespace {

Ref<Label> MakeLabel(std::string text, Vec2 size = {1000, 200}) {
    const auto label = support::AddWidget(support::MakeCanvas())->AddComponent<Label>();
    label->GetWidget()->SetSize(size);
    label->SetText(std::move(text));
    return label;
}

TEST(RichText, TagsNestAndAnythingElseStaysText) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a<i>b</b>c</i>", "abc"}, {"1 < 2 > 0", "1 < 2 > 0"},      {"<name>x</color>", "<name>x</color>"},
        {"<size=9>open", "open"},     {"<<color=red>a</color>", "<a"}, {"<color=", "<color="}};
    for (const auto& [markup, text] : cases) EXPECT_EQ(RichText::Parse(markup, {}).text, text);

    const RichText nested = RichText::Parse("<size=28>a<size=50>b</size>c</size>d", {});
    ASSERT_EQ(nested.spans.size(), 4u);
    EXPECT_EQ(nested.spans[1].style.size, 50);
    EXPECT_EQ(nested.spans[2].style.size, 28);
    // Outside any size tag the span carries no size at all, while closing the inner tag goes back
    // to 28.
    EXPECT_FALSE(nested.spans[3].style.size);

    for (const char* color : {"#FF0000", "'#ff0000'", "\"#f00\"", "FF0000FF", "red"}) {
        EXPECT_EQ(RichText::Parse(fmt::format("<color={}>a", color), {}).spans[0].style.color, Color::kRed) << color;
    }
}

TEST(ShapedText, EveryScriptHasItsGlyphs) {
    for (bool bold : {false, true}) {
        const ShapedText text(
            RichText::Plain("Şığ Größe Стрела 弓箭手 射擊 アーチャー 궁수 तीरंदाज़ ★→✓€₹×", {.bold = bold}));
        for (const ShapedGlyph& glyph : text.Glyphs()) EXPECT_NE(glyph.id, 0u) << "at byte " << glyph.cluster;
    }
    EXPECT_EQ(ShapedText(RichText::Plain("क्ष", {})).Glyphs().size(), 1u) << "three characters form one conjunct";
    // Neither byte is valid UTF-8 here: FF never occurs in it, and C3 lacks the byte that should
    // follow. The label must still lay out.
    EXPECT_GT(MakeLabel("a\xFF\xC3")->PreferredWidth(), 0);
}

TEST(Label, BreaksLinesWhereEachScriptAllows) {
    const std::tuple<const char*, const char*, int> cases[] = {{"arrow arrow arrow", "arrow arrow", 2},
                                                               {"arrow arrow", "arrow arrow", 1},
                                                               {"a\n\nb\n", "arrow", 4},
                                                               {"弓箭手弓箭手", "弓箭", 3},
                                                               {"弓箭。弓", "弓箭", 3},
                                                               {"mmmmmm", "mm", 3}};
    for (const auto& [text, asWideAs, lines] : cases) {
        // The third text has four lines because the empty line and the one after the last newline
        // count. In the fifth, the full stop may not begin a line, so it takes the character
        // before it along: 弓, 箭。, 弓.
        const auto label = MakeLabel(text, {MakeLabel(asWideAs)->PreferredWidth(), 500});
        EXPECT_EQ(label->LineCount(), lines) << text;
        EXPECT_FLOAT_EQ(label->PreferredHeight(), float(lines) * MakeLabel("a")->PreferredHeight()) << text;
    }
}

TEST(Label, ShrinksRatherThanSplitAWordButNotBelowItsMinimum) {
    const auto label = MakeLabel("Bogenschütze", {180, 200});
    EXPECT_TRUE(label->Overflows());
    label->SetMinSize(12);
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_FALSE(label->Overflows());
    // The preferred width is that of the unshrunk text at size 36, so the fitting size is in
    // proportion to the width available.
    EXPECT_NEAR(label->FittedFontSize(), 36 * 180 / label->PreferredWidth(), 2);

    label->GetWidget()->SetSize({20, 20});
    EXPECT_FLOAT_EQ(label->FittedFontSize(), 12);
    EXPECT_TRUE(label->Overflows());
}

TEST(Label, CaretsAndPointsLeadToEachOther) {
    const auto label = MakeLabel("aя弓\nb");
    // These are the byte offsets where characters start, plus the end: я takes two bytes and 弓
    // three.
    for (int byte : {0, 1, 3, 6, 7, 8}) EXPECT_EQ(label->ByteIndexAt(label->CaretRect(byte).Center()), byte);
    EXPECT_LT(label->CaretRect(7).y, label->CaretRect(6).y);
}

TEST(Label, TypesItsTextOutAndFadesTaggedColoursWithItself) {
    const auto label = MakeLabel("");
    label->color = Color::kBlue.WithAlpha(0.5f);
    label->TweenText("<color=red>ab</color>cd", 1).SetEase(Ease::Linear);
    // At 0.6 of the time 2.4 of the four visible characters are due, so two are shown, with four
    // vertices each. Tags do not count as characters.
    support::RunSeconds(0.6f);
    ASSERT_EQ(label->Geometry().vertices.size(), 8u);
    EXPECT_EQ(label->Geometry().vertices[0].color, VertexColor(Color::kRed.WithAlpha(0.5f)));
    support::RunSeconds(0.6f);
    EXPECT_EQ(label->Geometry().vertices.size(), 16u);
}

TEST(Label, IsRebuiltWhenTheGlyphAtlasStartsAfresh) {
    const auto label = MakeLabel("A");
    const Vec2 before = Overlay::Collect().Geometry().vertices[0].uv;
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const int version = atlas.Version();
    // Large bold glyphs are requested until the atlas runs full and begins a new version, which
    // makes the label's old texture coordinates stale.
    for (uint32_t glyph = 0; atlas.Version() == version; ++glyph) atlas.Find(Font::For('A', true), glyph, 400, 0);

    const Overlay overlay = Overlay::Collect();
    EXPECT_EQ(overlay.Runs()[0].style.texture, atlas.GetTexture());
    EXPECT_NE(overlay.Geometry().vertices[0].uv, before);
}

}  // namespace
}  // namespace engine
