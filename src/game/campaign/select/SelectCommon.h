#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/campaign/ChapterController.h"
#include "game/core/language/LanguageController.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"

namespace game {

// What the campaign's screens share.

inline const Color kStarEarned{0.99215686f, 0.6392157f, 0.003921569f, 1};
inline const Color kStarOpen{0.45882353f, 0.45882353f, 0.45882353f, 1};
inline const Color kArrowEnabled{0.28627452f, 0.2f, 0.59607846f, 1};
inline const Color kArrowDisabled{0.47058824f, 0.47058824f, 0.47058824f, 1};
inline const Color kUntinted{1, 1, 1, 1};

inline ChapterController& Campaign() { return ChapterController::Instance(); }
inline Ref<Chapter> CurrentChapter() { return Campaign().currentChapter; }
inline Ref<PlayMode> CurrentMode() { return CurrentChapter()->currentMode; }
/// The content of the current chapter and of those before it that is not on the disk yet. The landings come with their
/// own window, and no chapter waits on them.
List<std::string> MissingChapterPaths();
bool IsCurrentChapterNeedDownload();

using UIParts::SetShown;

/// Makes a container show exactly `count` children, copying its first where it has too few.
void ShowChildren(const Ref<Entity>& container, int count);
/// Writes a text letter by letter, in real time.
Tween TypeOut(const Ref<Label>& label, const std::string& text, float seconds);
void ShowFlyTip(const std::string& text);
void OpenTopBar(bool withButtons);
void CloseTopBar();

}  // namespace game
