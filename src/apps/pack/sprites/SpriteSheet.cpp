/*
 * Rewrites an SVG file, in one pass of GLib's markup parser, into markup that other sheets can
 * share a document with. Start handles each opening tag: it qualifies the references, collects the
 * pictures and makes the ids unique, then appends the changed tag to the definitions, while OnEnd
 * and OnText append the rest. A reader serves one file, since Read moves the finished sheet out of
 * it.
 */
#include "apps/pack/sprites/SpriteSheet.h"

#include <exception>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

#include <glib.h>

namespace pack {
namespace {

using Attributes = std::map<std::string, std::string>;

// Splits at white space and stops at the first word that is no T: "0 0 64 x" read as floats gives
// three numbers, which the callers notice by the count.
template <class T>
std::vector<T> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<T>(stream), std::istream_iterator<T>()};
}

// The parser hands over decoded text, so "&amp;" arrives as "&" and has to be escaped again before
// it is written as markup.
std::string Escape(std::string_view text) {
    const std::unique_ptr<char, decltype(&g_free)> escaped(g_markup_escape_text(text.data(), gssize(text.size())),
                                                           g_free);
    return escaped.get();
}

std::string OpeningTag(const std::string& element, const Attributes& attributes) {
    std::string tag = "<" + element;
    for (const auto& [name, value] : attributes) tag += fmt::format(" {}=\"{}\"", name, Escape(value));
    return tag + ">";
}

class SheetReader {
public:
    SheetReader(std::string name, Place file) : name_(std::move(name)), file_(file) {}

    SpriteSheet Read(const std::string& svg) {
        // The two callbacks left null are those for passed-through text and for errors, so
        // comments and processing instructions do not reach the definitions.
        const GMarkupParser callbacks{OnStart, OnEnd, OnText};
        const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
            g_markup_parse_context_new(&callbacks, G_MARKUP_TREAT_CDATA_AS_TEXT, this, nullptr),
            g_markup_parse_context_free);
        // Here() asks this context for the line, so it must be set before parsing starts.
        context_ = context.get();
        g_autoptr(GError) error = nullptr;
        // Ending the parse is what finds an element left open at the end of the file. A
        // ContentError from Start also arrives here, as the GError that OnStart made of it.
        if (!g_markup_parse_context_parse(context_, svg.data(), gssize(svg.size()), &error) ||
            !g_markup_parse_context_end_parse(context_, &error)) {
            throw ContentError(Here(), error->message);
        }
        if (sheet_.pictures.empty()) MakeWholeFileAPicture();
        return std::move(sheet_);
    }

private:
    static void OnStart(GMarkupParseContext*, const char* element, const char** names, const char** values,
                        void* reader, GError** error) {
        Attributes attributes;
        for (int i = 0; names[i]; ++i) attributes[names[i]] = values[i];
        // An exception must not travel through the C parser.
        try {
            static_cast<SheetReader*>(reader)->Start(element, std::move(attributes));
        } catch (const ContentError& problem) {
            g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, problem.what());
        }
    }

    static void OnEnd(GMarkupParseContext*, const char* element, void* data, GError**) {
        auto& reader = *static_cast<SheetReader*>(data);
        // The root's closing tag is left out, as Start leaves out its opening tag; the depth is 0
        // once the root closes.
        if (--reader.depth_ > 0) reader.sheet_.definitions += fmt::format("</{}>", element);
    }

    static void OnText(GMarkupParseContext*, const char* text, size_t length, void* reader, GError**) {
        static_cast<SheetReader*>(reader)->sheet_.definitions += Escape({text, length});
    }

    Place Here() const {
        int line = 0;
        g_markup_parse_context_get_position(context_, &line, nullptr);
        return file_.AtLine(line);
    }

    // The depth counts the open elements, this one included once it is raised: the root is at 1
    // and its children at 2.
    void Start(const std::string& element, Attributes attributes) {
        for (auto& [name, value] : attributes) QualifyReference(name, value);
        if (depth_++ == 0) {
            root_ = std::move(attributes);
            // Symbols inherit the root's attributes. With the id still among them, a symbol
            // without one would pass for a symbol named like the root.
            root_.erase("id");
            return;
        }
        // A symbol deeper in the file is kept as an ordinary definition and makes no picture.
        if (element == "symbol" && depth_ == 2) {
            // Insertion keeps what the symbol already has, so its own viewBox wins over the
            // root's. The rest, such as a fill, must be copied because the root's tag is not
            // written.
            attributes.insert(root_.begin(), root_.end());
            AddPicture(attributes);
        }
        // Runs after AddPicture, which needs the id as written in the file. In the sheet
        // "ui/icons", "star" becomes "ui/icons/star".
        if (attributes.contains("id")) {
            std::string& id = attributes["id"];
            id = name_ + "/" + id;
            if (!sheet_.ids.insert(id).second) throw ContentError(Here(), fmt::format("\"{}\" is defined twice", id));
        }
        sheet_.definitions += OpeningTag(element, attributes);
    }

    // In the sheet "ui/icons", "url(#star)" becomes "url(#ui/icons/star)" and "ui/icons/star" is
    // recorded. A value that has a slash already names its sheet and stays as it is. An href has
    // no closing bracket, so the recorded id runs to the end of the value.
    void QualifyReference(const std::string& attribute, std::string& value) {
        const bool isUrl = value.starts_with("url(#");
        if (!isUrl && !(attribute.ends_with("href") && value.starts_with('#'))) return;
        const size_t start = value.find('#') + 1;
        if (value.find('/') == std::string::npos) value.insert(start, name_ + "/");
        sheet_.references.push_back({value.substr(start, value.find(')') - start), Here()});
    }

    void AddPicture(Attributes& attributes) {
        const std::string id = Take(attributes, "id");
        if (id.empty()) throw ContentError(Here(), "a symbol needs an id");
        // Put back because Start still has to qualify it and write it into the tag.
        attributes["id"] = id;
        // An empty data-folder differs from a missing one: it puts the sprite at the top, while a
        // missing one means the sheet's name.
        const std::string folder = attributes.contains("data-folder") ? Take(attributes, "data-folder") : name_;
        const auto inFolder = [&](const std::string& name) { return folder.empty() ? name : folder + "/" + name; };
        SpriteSheet::Picture picture = Measure(attributes);
        picture.id = name_ + "/" + id;
        picture.paths = {inFolder(id)};
        for (const std::string& alias : Words<std::string>(Take(attributes, "data-alias"))) {
            picture.paths.push_back(inFolder(alias));
        }
        sheet_.pictures.push_back(std::move(picture));
    }

    // Wraps the definitions in a symbol that stands in for the root. Measure has to come first,
    // since it takes the size and the data attributes off the root before the tag is written. The
    // place is set to the file because parsing has already reached its end.
    void MakeWholeFileAPicture() {
        SpriteSheet::Picture picture = Measure(root_);
        picture.id = root_["id"] = name_;
        picture.paths = {name_};
        picture.place = file_;
        sheet_.pictures.push_back(std::move(picture));
        sheet_.definitions = OpeningTag("symbol", root_) + sheet_.definitions + "</symbol>";
    }

    /// Takes the size off the element, so that whatever uses the picture decides how large it is drawn.
    SpriteSheet::Picture Measure(Attributes& attributes) const {
        // A missing viewBox reads as empty text, gives no numbers and fails the count.
        const auto viewBox = Words<float>(attributes["viewBox"]);
        if (viewBox.size() != 4) throw ContentError(Here(), "a picture needs a viewBox of four numbers");
        SpriteSheet::Picture picture{.place = Here()};
        // With a viewBox of "0 0 64 32" and a width of 128 but no height, the size is 128 by 32.
        picture.size = {TakePositive(attributes, "width", viewBox[2]), TakePositive(attributes, "height", viewBox[3])};
        picture.density = TakePositive(attributes, "data-scale", 1);
        if (!attributes.contains("data-border")) return picture;
        auto border = Words<float>(Take(attributes, "data-border"));
        if (border.size() == 1) border.resize(4, float(border[0]));
        // Opposite borders must fit together: 40 on the left and 30 on the right are refused for a
        // width of 64.
        if (border.size() != 4 || border[0] + border[2] > picture.size.x || border[1] + border[3] > picture.size.y) {
            throw ContentError(Here(), "data-border is one number or four (left, bottom, right, top) within the size");
        }
        picture.border = {border[0], border[1], border[2], border[3]};
        return picture;
    }

    // Removes the attribute, so that it does not show up in the written tag; a missing one gives
    // empty text.
    static std::string Take(Attributes& attributes, const std::string& name) {
        auto attribute = attributes.extract(name);
        return attribute ? attribute.mapped() : "";
    }

    // The fallback serves a missing attribute, not an unreadable one, and must be above 0 too: a
    // viewBox of zero width fails here unless a width is given.
    float TakePositive(Attributes& attributes, const std::string& name, float fallback) const {
        const auto numbers = attributes.contains(name) ? Words<float>(Take(attributes, name)) : std::vector{fallback};
        if (numbers.size() != 1 || numbers[0] <= 0) throw ContentError(Here(), name + " must be a number above 0");
        return numbers[0];
    }

    std::string name_;
    Place file_;
    GMarkupParseContext* context_ = nullptr;
    int depth_ = 0;
    Attributes root_;
    SpriteSheet sheet_;
};

}  // namespace

SpriteSheet SpriteSheet::Parse(const std::string& name, const std::string& svg, Place file) {
    return SheetReader(name, file).Read(svg);
}

}  // namespace pack
