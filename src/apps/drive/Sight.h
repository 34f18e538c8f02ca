#pragma once

#include <optional>
#include <string>

#include "engine/ui/Widget.h"

// A player's eyes. A widget is named by its own name, optionally after those of any of its ancestors ("Shop/Buy").
// "(Clone)" may be left out, and "Cell[2]" is the second visible Cell.
namespace drive {

/// In tree order, the widgets with a graphic on or below them that is not faded, shrunk or masked away or off the
/// screen.
engine::List<engine::Ref<engine::Widget>> VisibleWidgets();
engine::List<engine::Ref<engine::Widget>> FindVisible(const std::string& name);
/// Throws when there is none.
engine::List<engine::Ref<engine::Widget>> RequireVisible(const std::string& name);
bool IsVisible(const std::string& name);
/// Whether the window of that `WinName` has finished opening. Throws for any other name.
bool IsWindowOpen(const std::string& name);

/// The visible texts on and below the widgets of that name, without tags and joined by spaces.
std::string TextOf(const std::string& name);
/// Whether the text is there, and not as a part of a longer word or number.
bool ShowsText(const std::string& name, const std::string& text);

/// A screen point at which a press gets to the widget, unless it is wholly covered.
std::optional<engine::Vec2> ReachablePoint(const engine::Ref<engine::Widget>& widget);

/// The visible widgets as an indented list, with their texts and states.
std::string DescribeScreen();

}  // namespace drive
