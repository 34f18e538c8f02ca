/*
 * Reads and writes text through SDL's clipboard while its video subsystem is initialised, and
 * through a process-wide string otherwise.
 */
#include "engine/input/Clipboard.h"

#include <memory>

#include <SDL.h>

namespace engine {
namespace {

std::string privateText;

bool HasSystemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Clipboard::GetText() {
    if (!HasSystemClipboard()) return privateText;
    // SDL allocates this text, so SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    privateText = text;
    if (HasSystemClipboard()) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
