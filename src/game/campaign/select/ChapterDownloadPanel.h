#pragma once

#include "game/campaign/select/SelectCommon.h"
#include "game/resources/download/ChapterHotLandDownloadQueue.h"

namespace game {

/// Offers the download of the current chapter's content, and shows how far it has come.
class ChapterDownloadPanel : public Component {
public:
    Weak<UIBtnBase> downLoadBtn;
    Weak<Entity> downloadingObj;
    Weak<Image> fillImage;
    Weak<Label> sizeText, countText;
    /// The current chapter's content has arrived.
    Chain<> onComplete;

    void Describe(Fields& fields) override { FIELDS(downLoadBtn, downloadingObj, fillImage, sizeText, countText); }
    /// Hides the panel when nothing is missing.
    void Refresh();

private:
    void OnCreate() override;
    void OnClickDownLoadBtn();
    void OnPackageDone();
    void OnPackageFailed();

    Ref<ChapterHotLandDownloadQueue::Listener> listener;
    /// The packages that the last request asked for.
    int requested = 0;
};

}  // namespace game
