/*
 * Small helpers the campaign's screens call for chapter downloads, rows of repeated items,
 * typed-out text, tips and the top bar. They keep no state of their own: chapters come from the
 * campaign controller, and tips and the bar go straight to their singletons.
 */
#include "game/campaign/select/SelectCommon.h"

#include "game/resources/download/ChapterHotLandDownloadQueue.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

List<std::string> MissingChapterPaths() {
    using Queue = ChapterHotLandDownloadQueue;
    List<std::string> missing;
    // Chapter 1 is not looked at. With chapter 4 current the loop checks 2, 3 and 4; with chapter
    // 1 current the list is empty.
    for (int chapter = 2; chapter <= CurrentChapter()->index; ++chapter) {
        const std::string path = Queue::GetChapterPath(chapter);
        if (!Queue::IsPathDownloaded(path)) missing.Add(path);
    }
    return missing;
}

bool IsCurrentChapterNeedDownload() { return !MissingChapterPaths().IsEmpty(); }

// The first child is the template, so the container needs one child whenever `count` is above 0.
// Surplus children are switched off, not destroyed.
void ShowChildren(const Ref<Entity>& container, int count) {
    while (container->Children().Count() < count) Instantiate(container->Children().First(), container);
    for (int i = 0; i < container->Children().Count(); ++i) container->Children()[i]->SetActive(i < count);
}

Tween TypeOut(const Ref<Label>& label, const std::string& text, float seconds) {
    const auto show = [label = Weak<Label>(label), text](float share) {
        // Counts bytes: for "aé", 3 bytes long, a share of 0.7 gives 2, which falls inside the é,
        // so the loop moves on to 3.
        auto end = static_cast<size_t>(share * static_cast<float>(text.size()));
        while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;  // Never cut inside a UTF-8 character.
        label->SetText(text.substr(0, end));
    };
    // Blanks the label now, since a caller may delay the returned tween.
    show(0);
    return Tween::Between(label, 0.f, 1.f, seconds, show).SetEase(Ease::Linear).SetUnscaled();
}

void ShowFlyTip(const std::string& text) { BlackFlyTipSpawner::SpawnBlackTip(Vec3(0), text); }

void OpenTopBar(bool withButtons) {
    TopMenu::Instance().Open(true, withButtons ? TopMenuRetureState::Return : TopMenuRetureState::None,
                             withButtons ? TopMenuInfoButtonState::All : TopMenuInfoButtonState::None);
}

void CloseTopBar() { TopMenu::Instance().Close(true); }

}  // namespace game
