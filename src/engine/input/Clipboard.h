#pragma once

#include <string>

/// The system's clipboard, or a private one when there is no display.
namespace engine::Clipboard {

std::string GetText();
void SetText(const std::string& text);

}  // namespace engine::Clipboard
