/*
 * Opens the restart dialog from the page data that Init stored. Init has to run before the first
 * click, because OnClick reads the book and the chapter straight from that data.
 */
#include "game/catalog/ui/page/ReplayButton.h"

#include "game/books/service/BookService.h"
#include "game/catalog/ui/restart/RestartDialogs.h"
#include "game/player/model/Progress.h"

namespace Taleon {

void ReplayButton::Describe(Describer<ReplayButton>& d) {
    d.Template("UI/Dialog/Home/ChapterSelect/pfReplayButton@embededsync");
    d.Inject(&ReplayButton::_dialogs, &ReplayButton::_bookService);
    d.OnClick("", &ReplayButton::OnClick);
    d.Created(&ReplayButton::Init);
}

void ReplayButton::Init(const MainEpisodePageInfo& pageInfo, bool hasDailyPass) {
    _pageInfo = pageInfo;
    _hasDailyPass = hasDailyPass;
}

// A chapter that is NEW or ABANDONED gives way to the one before it: a page at index 5 with status
// NEW offers the chapter before 5. Without a previous chapter the page's own is used.
Ref<Chapter> ReplayButton::FindChapterForReplay() const {
    const bool isUnread =
        _pageInfo.ChapterStatus == ChapterProgress::ABANDONED || _pageInfo.ChapterStatus == ChapterProgress::NEW;
    const Ref<Chapter> previous =
        isUnread ? _bookService->GetPrevChapter(_pageInfo.Book->Id, _pageInfo.Chapter->Index) : nullptr;
    return previous ? previous : _pageInfo.Chapter;
}

void ReplayButton::OnClick() {
    _dialogs->ShowModal<RestartDialog>(_pageInfo.Book->Id, FindChapterForReplay(), _pageInfo.Book->ChaptersPlanned,
                                       _hasDailyPass);
}

} // namespace Taleon
