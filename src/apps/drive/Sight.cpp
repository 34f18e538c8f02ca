/*
 * Works out what a player could see, and lets widgets be found by path, read as text, aimed at and
 * listed. Everything starts from the graphics in draw order: those that pass the visibility test
 * mark themselves and their ancestors, and a walk from the root canvases turns the marks into a
 * list in tree order. Name lookups filter that list step by step along the path. Only the
 * explanation of a failed lookup goes through hidden widgets as well. Nothing is cached, so each
 * call reflects the scene as it stands.
 */
#include "apps/drive/Sight.h"

#include <cctype>
#include <unordered_set>

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/PointerDispatch.h"
#include "engine/ui/text/RichText.h"
#include "game/ui/framework/UIController.h"

namespace drive {

using namespace engine;

namespace {

/// Where a widget is tried, as shares of its size: the middle first.
constexpr float kAimShares[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

Rect OnScreen(const Rect& rect) { return rect.Intersection(Rect::FromMinMax(Vec2(0), Screen::Size())); }

// A scale of zero on either x or y leaves no area to draw, while z does not matter. A label at
// (100, 100) with no size is tested as the square from (99, 99) to (101, 101), so its text still
// counts.
bool CanBeSeen(const ShownGraphic& shown) {
    const Ref<Widget> widget = shown.graphic->GetWidget();
    const Vec3 scale = widget->WorldScale();
    if (shown.state.alpha <= 0 || scale.x * scale.y == 0) return false;
    // Text overflows its rectangle, even one of no size.
    const Vec2 margin(shown.graphic.Is<Label>() ? 1 : 0);
    const Rect bounds = widget->ScreenRect();
    const Rect rect = OnScreen(Rect::FromMinMax(bounds.Min() - margin, bounds.Max() + margin));
    // Without a clip the rectangle is compared with itself, which leaves only the question whether
    // any of it remained on the screen.
    return rect.Overlaps(shown.state.clip.value_or(rect));
}

// Stopping at the first entity outside `seen` loses nothing, because `VisibleWidgets` marks the
// whole chain of ancestors above each visible graphic. Entities that are no widgets are walked
// through but not listed.
void CollectSeen(const Ref<Entity>& entity, const std::unordered_set<Entity*>& seen, List<Ref<Widget>>& widgets) {
    if (!seen.contains(entity.Get())) return;
    if (const Ref<Widget> widget = entity.As<Widget>()) widgets.Add(widget);
    for (const Ref<Entity>& child : entity->Children()) CollectSeen(child, seen, widgets);
}

std::string PlainName(const Entity& entity) { return Replace(entity.Name(), "(Clone)", ""); }

/// Every widget below a canvas, shown or not, in tree order.
List<Ref<Widget>> AllWidgets() {
    List<Ref<Entity>> roots;
    for (const Ref<Canvas>& canvas : Scene::FindComponents<Canvas>(Hidden::Include)) roots.Add(canvas->entity);
    List<Ref<Widget>> widgets;
    for (const Ref<Entity>& root : roots) {
        // A nested canvas is already reached from the one above it, so starting there too would
        // list its widgets twice.
        const bool isNested =
            roots.Any([&](const Ref<Entity>& other) { return other != root && root->IsWithin(other); });
        if (isNested) continue;
        for (const Ref<Widget>& widget : root->GetAllInChildren<Widget>(Hidden::Include)) widgets.Add(widget);
    }
    return widgets;
}

/// The candidates that one step of a path ("Cell" or "Cell[2]") names.
List<Ref<Widget>> Named(const List<Ref<Widget>>& candidates, const std::string& step) {
    // "Cell[2]" is trimmed to "Cell[2" and split into "Cell" and "2", which becomes index 1. The
    // number counts through all matching candidates in tree order, not afresh under each parent.
    const List<std::string> parts = Split(TrimEnd(Replace(step, "(Clone)", ""), "]"), '[');
    const auto named = candidates.Where([&](const Ref<Widget>& widget) { return PlainName(*widget) == parts.First(); });
    if (parts.Count() == 1) return named;
    const int index = ParseInt(parts.Last()) - 1;
    // A number beyond the matches names nothing, which callers treat like an unknown name.
    return named.HasIndex(index) ? List<Ref<Widget>>{named[index]} : List<Ref<Widget>>{};
}

// Line breaks become spaces, so a text can be matched across lines and a description stays on one
// line. A label that is not running counts as having no text.
std::string OwnText(const Ref<Widget>& widget) {
    const Ref<Label> label = widget->Get<Label>();
    return label && label->IsRunning() ? Replace(RichText::Parse(label->GetText(), {}).text, "\n", " ") : "";
}

// The cast is needed because `std::isalnum` is undefined for negative values, which a plain `char`
// can hold.
bool IsWordCharacter(char character) { return std::isalnum(static_cast<unsigned char>(character)); }

bool Reaches(Vec2 point, const Ref<Widget>& widget) {
    const Ref<Entity> hit = PointerDispatch::HitAt(point);
    if (!hit) return false;
    // A caption takes no pointers itself, but is as good a place as any to press its button.
    const Ref<Control> owner = widget->GetInParents<Control>();
    return hit->IsWithin(widget) || (owner && PointerDispatch::PressTargetAt(point) == owner->entity);
}

// A line may read `Buy "Get it" [Control, covered]`. Only controls are probed for a reachable
// point, as that can take a hit test at every aim point.
std::string Describe(const Ref<Widget>& widget) {
    std::string line = PlainName(*widget);
    if (const std::string text = OwnText(widget); !text.empty()) line += fmt::format(" \"{}\"", text);
    if (const Ref<Control> control = widget->Get<Control>()) {
        line += fmt::format(" [{}{}{}]", Classes::NameOf(*control), control->IsUsable() ? "" : ", disabled",
                            ReachablePoint(widget) ? "" : ", covered");
    }
    return line;
}

}  // namespace

List<Ref<Widget>> VisibleWidgets() {
    std::unordered_set<Entity*> seen;
    for (const ShownGraphic& shown : GraphicsInDrawOrder()) {
        if (!CanBeSeen(shown)) continue;
        // The climb ends at the first entity that was already marked, since its ancestors were
        // marked along with it.
        Ref<Entity> entity = shown.graphic->entity;
        while (entity && seen.insert(entity.Get()).second) entity = entity->Parent();
    }
    List<Ref<Widget>> widgets;
    for (const Ref<Canvas>& root : Canvas::Roots()) CollectSeen(root->entity, seen, widgets);
    return widgets;
}

/// The widgets among `candidates` that the path names.
List<Ref<Widget>> FollowPath(const List<Ref<Widget>>& candidates, const std::string& name) {
    const List<std::string> steps = Split(name, '/');
    List<Ref<Widget>> found = Named(candidates, steps.First());
    for (int step = 1; step < steps.Count(); ++step) {
        // A step matches at any depth below the last one, so "Shop/Buy" also finds a Buy inside a
        // panel of Shop. The widget itself must be ruled out because `IsWithin` holds for it too.
        const auto isBelowFound = [&](const Ref<Widget>& widget) {
            return found.Any([&](const Ref<Widget>& above) { return widget != above && widget->IsWithin(above); });
        };
        found = Named(candidates.Where(isBelowFound), steps[step]);
    }
    return found;
}

/// Why no widget of that name can be seen: there is none, or what hides the first.
std::string WhyNotVisible(const std::string& name) {
    const List<Ref<Widget>> named = FollowPath(AllWidgets(), name);
    if (named.IsEmpty()) return fmt::format("there is no widget {}", name);
    const Ref<Widget>& widget = named.First();
    if (!widget->IsActive()) {
        // The loop runs up to the root without stopping, so the outermost inactive ancestor is the
        // one reported: as long as that is off, switching on anything below it shows nothing.
        Ref<Entity> switchedOff = widget;
        for (Ref<Entity> above = widget; above; above = above->Parent()) {
            if (!above->IsActiveSelf()) switchedOff = above;
        }
        return fmt::format("{} is hidden: {} is inactive", widget->Path(), switchedOff->Path());
    }
    if (!widget->ScreenRect().Overlaps(Rect::FromMinMax(Vec2(0), Screen::Size()))) {
        return fmt::format("{} is hidden: it is off the screen", widget->Path());
    }
    return fmt::format("{} is hidden: nothing on or below it is drawn, or it is faded, shrunk or masked away",
                       widget->Path());
}

List<Ref<Widget>> FindVisible(const std::string& name) { return FollowPath(VisibleWidgets(), name); }

List<Ref<Widget>> RequireVisible(const std::string& name) {
    List<Ref<Widget>> found = FindVisible(name);
    if (found.IsEmpty()) throw Error(WhyNotVisible(name));
    return found;
}

bool IsVisible(const std::string& name) { return !FindVisible(name).IsEmpty(); }

bool IsWindowOpen(const std::string& name) {
    return game::UIController::Instance().IsOpen(ParseEnum<game::WinName>(name));
}

std::string TextOf(const std::string& name) {
    const List<Ref<Widget>> named = RequireVisible(name);
    List<std::string> texts;
    for (const Ref<Widget>& widget : VisibleWidgets()) {
        // Testing each visible widget once against all the named ones keeps a text from being
        // repeated when one named widget lies inside another.
        if (named.Any([&](const Ref<Widget>& above) { return widget->IsWithin(above); })) texts.Add(OwnText(widget));
    }
    // Widgets without text would otherwise leave runs of spaces in the joined result.
    std::erase(texts, "");
    return Join(texts, " ");
}

bool ShowsText(const std::string& name, const std::string& text) {
    // An empty text asks whether nothing is written there. The widget must still be visible, or
    // `TextOf` throws.
    if (text.empty()) return TextOf(name).empty();
    // The added spaces give each match a neighbour on both sides. Looking for "1" in "12 1"
    // searches " 12 1 ": the match at 1 is followed by "2" and rejected, the one at 4 stands
    // between spaces and counts.
    const std::string shown = " " + TextOf(name) + " ";
    for (size_t at = shown.find(text, 1); at != std::string::npos; at = shown.find(text, at + 1)) {
        const bool runsOnBefore = IsWordCharacter(text.front()) && IsWordCharacter(shown[at - 1]);
        const bool runsOnAfter = IsWordCharacter(text.back()) && IsWordCharacter(shown[at + text.size()]);
        if (!runsOnBefore && !runsOnAfter) return true;
    }
    return false;
}

std::optional<Vec2> ReachablePoint(const Ref<Widget>& widget) {
    // Clipping first keeps every aim point on the screen, even for a widget that is half outside
    // it. For a rectangle at (100, 200) of size 40 by 20 the first points are (120, 210), (110,
    // 210) and (130, 210).
    const Rect rect = OnScreen(widget->ScreenRect());
    const bool isControl = widget->Get<Control>() != nullptr;
    std::optional<Vec2> onInnerControl;
    for (float y : kAimShares) {
        for (float x : kAimShares) {
            const Vec2 point = rect.Min() + rect.Size() * Vec2(x, y);
            if (!Reaches(point, widget)) continue;
            // A control may hold others, which would take the press for themselves.
            if (!isControl || PointerDispatch::PressTargetAt(point) == widget) return point;
            if (!onInnerControl) onInnerControl = point;
        }
    }
    // Reached when no point pressed the control itself. This is then the first point that landed
    // on something inside it, or nothing when all were covered.
    return onInnerControl;
}

std::string DescribeScreen() {
    std::string description;
    List<Ref<Widget>> ancestors;
    for (const Ref<Widget>& widget : VisibleWidgets()) {
        // Tree order puts a widget after its ancestors, so whatever does not contain the current
        // one is finished with. The number left is the depth: Shop gets no indent, and Buy and
        // Close below it get two spaces each.
        ancestors.RemoveIf([&](const Ref<Widget>& above) { return !widget->IsWithin(above); });
        description += std::string(2 * ancestors.size(), ' ') + Describe(widget) + "\n";
        ancestors.Add(widget);
    }
    return description;
}

}  // namespace drive
