/*
 * Builds a value tree from the events of yaml-cpp. A start event pushes an open container, an end
 * event pops it, and every finished value passes through Finish, which puts it into the container
 * then on top or makes it the document. Within a map, finished values are by turns a key and its
 * value. Parse drives one Builder through one document and then takes the result.
 */
#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "apps/pack/source/Yaml.h"

namespace pack {
namespace {

/// Assembles a Yaml from the parser's events.
class Builder : public YAML::EventHandler {
public:
    explicit Builder(Place file) : file_(file), document_(Yaml::Null(file)) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Finish(Yaml::Null(ValuePlace(mark)), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // Finish records an anchor only once its value is complete, so an alias within it finds
        // nothing. Any other alias becomes a copy that keeps the place where the anchored value
        // was written.
        if (!anchors_.contains(anchor)) throw ContentError(At(mark), "an alias may not be inside its own anchor");
        Finish(anchors_.at(anchor), YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // yaml-cpp reports a quoted scalar without a tag of its own as tagged `!`, so a quoted 12
        // stays a text while a plain 12 can become a number.
        Finish(Yaml(text, At(mark), tag == "!"), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({Yaml::List(ValuePlace(mark)), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({Yaml::Map(ValuePlace(mark)), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Yaml TakeDocument() { return std::move(document_); }
    // Marks count lines from 0, places from 1.
    Place At(const YAML::Mark& mark) const { return file_.AtLine(mark.line + 1); }

private:
    struct Container {
        Yaml value;
        YAML::anchor_t anchor;
        std::optional<Yaml> key;
    };

    /// A block starts on the line after its key, and an empty value wherever the next thing does; a reader looks for
    /// either at the key.
    Place ValuePlace(const YAML::Mark& mark) const {
        return !open_.empty() && open_.back().key ? open_.back().key->Where() : At(mark);
    }

    void Close() {
        // Taken off the stack before Finish runs, which looks for the parent on top.
        Container container = std::move(open_.back());
        open_.pop_back();
        Finish(std::move(container.value), container.anchor);
    }

    void Finish(Yaml value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors_[anchor] = value;
        if (open_.empty()) {
            document_ = std::move(value);
            return;
        }
        Container& parent = open_.back();
        if (parent.value.IsList()) {
            parent.value.Add(std::move(value));
        } else if (parent.key) {
            parent.value.Set(parent.key->Text(), std::move(value), parent.key->Where());
            parent.key.reset();
        } else {
            // The value is a key here, and Text refuses a list, a map or null as one. Duplicates
            // must be caught now, since Set would silently replace the first.
            if (parent.value.Find(value.Text())) value.Fail(fmt::format("the key \"{}\" occurs twice", value.Text()));
            parent.key = std::move(value);
        }
    }

    Place file_;
    std::vector<Container> open_;
    std::map<YAML::anchor_t, Yaml> anchors_;
    Yaml document_;
};

}  // namespace

Yaml Yaml::Parse(std::string_view text, std::string_view file) {
    std::istringstream stream{std::string(text)};
    Builder builder{Place(file)};
    try {
        // Only the first document is read. When there is none, the null from the constructor is
        // the result.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(builder.At(error.mark), "bad YAML: " + error.msg);
    }
    return builder.TakeDocument();
}

}  // namespace pack
