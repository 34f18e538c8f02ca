#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace engine {

/// What tags make of a stretch of text. A colour or size that is not set is the label's own.
struct SpanStyle {
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    std::optional<float> size;
};

/// Text with its `<b>`, `<i>`, `<color=...>` and `<size=...>` tags taken out and turned into spans.
struct RichText {
    /// Runs from the end of the span before it up to the byte `end`.
    struct Span {
        int end = 0;
        SpanStyle style;
    };

    std::string text;
    std::vector<Span> spans;

    /// Whatever is not a tag of ours, or closes nothing, stays in the text.
    static RichText Parse(std::string_view markup, const SpanStyle& base);
    static RichText Plain(std::string_view text, const SpanStyle& style);
};

}  // namespace engine
