#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextMesh.h"

namespace engine {

/// Shows text, with `<b>`, `<i>`, `<color>` and `<size>` tags. Text that does not fit shrinks as far as `minSize`
/// allows and then overflows; it is never cut off.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text_; }
    virtual void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    /// The smallest size that the text shrinks to; 0 never shrinks it.
    void SetMinSize(float size);
    void SetBold(bool bold);
    void SetWrap(bool wrap);
    void SetRichText(bool richText);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment);
    void SetOutline(float width, Color outlineColor);

    /// The width at full size without wrapping.
    float PreferredWidth() const override;
    /// The height at full size when wrapped to the present width.
    float PreferredHeight() const override;
    /// The font size after shrinking to fit.
    float FittedFontSize() const;
    int LineCount() const;
    /// Whether the text, shrunk as far as it may, still reaches outside the rectangle.
    bool Overflows() const;

    /// For editing plain text: a line-high rectangle of no width before the character at a byte, in the widget's space.
    Rect CaretRect(int byteIndex) const;
    /// The byte whose caret is nearest to a point in the widget's space.
    int ByteIndexAt(Vec2 localPoint) const;

    /// Sets the text and reveals it letter by letter.
    Tween TweenText(std::string to, float seconds);

    void Draw(Overlay& overlay, const DrawState& state) override;

protected:
    void FillMesh(Triangles& mesh) override;
    Ref<Texture> MainTexture() const override;

private:
    struct Caret {
        int byte = 0;
        Rect rect;
    };

    template <class T>
    void Change(T& property, T value);
    const ShapedText& Shaped() const;
    TextBlock Arrange(float size) const;
    TextBlock Fit() const;
    bool Fits(const TextBlock& block) const;
    std::vector<Caret> Carets() const;

    std::string text_;
    float fontSize_ = 36;
    float minSize_ = 0;
    float lineSpacing_ = 1;
    bool bold_ = false;
    bool wrap_ = true;
    bool richText_ = true;
    Alignment alignment_ = Alignment::Center;
    TextEffects effects_;

    mutable std::optional<ShapedText> shaped_;
    float shownShare_ = 1;
    float meshPixelsPerUnit_ = 1;
    int meshAtlasVersion_ = 0;
};

}  // namespace engine
