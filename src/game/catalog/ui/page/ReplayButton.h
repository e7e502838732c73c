#pragma once

#include "game/player/model/MainEpisodePageInfo.h"
#include "ui/Controller.h"

namespace Taleon {

class BookService;

/// On the page of a book that was started: opens the restart dialog for the chapter that was read last.
class ReplayButton final : public Component {
public:
    static void Describe(Describer<ReplayButton>& d);

    void Init(const MainEpisodePageInfo& pageInfo, bool hasDailyPass);

private:
    Ref<Chapter> FindChapterForReplay() const;
    void OnClick();

    Ref<DialogManager> _dialogs;
    Ref<BookService> _bookService;
    MainEpisodePageInfo _pageInfo;
    bool _hasDailyPass = false;
};

} // namespace Taleon
