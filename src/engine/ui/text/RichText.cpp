/*
 * Turns markup into plain text plus spans that carry a style each. The parser walks the markup
 * once, keeps a stack of open tags, and closes the current span whenever that stack is about to
 * change. A span's style is worked out afresh from the base style and the open tags, so closing a
 * tag needs no undo.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr int kLargestSize = 500;

struct Tag {
    std::string_view name;
    std::string_view value;
};

Tag SplitTag(std::string_view inside) {
    const size_t equals = inside.find('=');
    if (equals == std::string_view::npos) return {inside, {}};
    std::string_view value = inside.substr(equals + 1);
    // The length check keeps a lone quote from counting as both its opening and its closing one.
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return {inside.substr(0, equals), quoted ? value.substr(1, value.size() - 2) : value};
}

std::optional<Color> ParseColor(std::string_view value) {
    const auto color = Color::TryParse(value);
    // A second try with the hash sign lets a value such as ff0000 pass as well.
    return color ? color : Color::TryParse("#" + std::string(value));
}

/// Returns false for a tag that we do not know. A value that makes no sense leaves the style as it is.
bool Apply(const Tag& tag, SpanStyle& style) {
    if (tag.name == "b") {
        style.bold = true;
    } else if (tag.name == "i") {
        style.italic = true;
    } else if (tag.name == "color") {
        if (const auto color = ParseColor(tag.value)) style.color = color;
    } else if (tag.name == "size") {
        int size = 0;
        // Reading stops at the first character that is no digit, so "40px" gives 40. Words and
        // numbers too large for an int leave 0, which is ignored below.
        std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), size);
        if (size > 0) style.size = float(std::min(size, kLargestSize));
    } else {
        return false;
    }
    return true;
}

class Parser {
public:
    explicit Parser(const SpanStyle& base) : base_(base) {}

    RichText Run(std::string_view markup) {
        while (!markup.empty()) {
            const size_t close = markup[0] == '<' ? markup.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ReadTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
            } else {
                // One byte moves over, not the whole would-be tag, so in "<b<i>" the "<b" stays
                // text and "<i>" still counts.
                result_.text += markup[0];
                markup.remove_prefix(1);
            }
        }
        EndSpan();
        return std::move(result_);
    }

private:
    bool ReadTag(std::string_view inside) {
        if (inside.starts_with('/')) return Close(inside.substr(1));
        const Tag tag = SplitTag(inside);
        // A trial on a throwaway style tells whether the name is known. A known tag with a
        // senseless value is opened all the same, so that its closing tag finds a partner.
        if (SpanStyle ignored; !Apply(tag, ignored)) return false;
        EndSpan();
        // The tag holds views into the markup, which must outlive the parser's run.
        open_.push_back(tag);
        return true;
    }

    bool Close(std::string_view name) {
        // The innermost tag of that name is closed, even across others: after "<b><i></b>" the
        // italics stay open.
        const auto tag = std::ranges::find(open_.rbegin(), open_.rend(), name, &Tag::name);
        if (tag == open_.rend()) return false;
        EndSpan();
        open_.erase(std::next(tag).base());
        return true;
    }

    void EndSpan() {
        const int end = int(result_.text.size());
        // Tags with no text between them make no span, and empty text ends up with none.
        if (end == (result_.spans.empty() ? 0 : result_.spans.back().end)) return;
        SpanStyle style = base_;
        // Outermost first, so that an inner colour or size overrides the outer one.
        for (const Tag& tag : open_) Apply(tag, style);
        result_.spans.push_back({end, style});
    }

    SpanStyle base_;
    std::vector<Tag> open_;
    RichText result_;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, const SpanStyle& base) { return Parser(base).Run(markup); }

RichText RichText::Plain(std::string_view text, const SpanStyle& style) {
    return {std::string(text), {{int(text.size()), style}}};
}

}  // namespace engine
