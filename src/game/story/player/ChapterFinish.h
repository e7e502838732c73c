#pragma once

#include "core/ioc/Injection.h"
#include "game/story/player/StoryStage.h"
#include "platform/async/Task.h"

namespace Taleon {

class BookService;
class DialogManager;
class GameConfig;
class IL10nService;
class KeptAwardService;
class PlayerService;
class ProgressService;
class RateService;
class ReadingService;
class UIService;
struct FinishChapterResponse;

/// The road from a chapter's last line to the home screen: the closing picture, the finish request, the award, the
/// rating and the alerts.
class ChapterFinish final : public StoryControllerPart {
public:
    static constexpr float FINISH_CHAPTER_COVER_FADE_TIME = 0.5F;

    using StoryControllerPart::StoryControllerPart;

    static void Describe(Injections<ChapterFinish>& d);

    Task<> Run();

private:
    void Awake() override;
    Task<> ShowChapterImage();
    /// Null when the server refuses it or the reader gives up.
    Task<Ref<FinishChapterResponse>> TryFinish();
    Task<> ShowAwardDialog(Ref<FinishChapterResponse> response);
    Task<> RateChapter();
    Task<> ShowBookFinishedAlert();
    Task<> InviteToSocialNetwork();
    bool CanInviteToSocialNet() const;
    QString FinishedTitle() const;
    int BookId() const;

    Ref<BookService> _bookService;
    Ref<ReadingService> _readingService;
    Ref<ProgressService> _progressService;
    Ref<PlayerService> _playerService;
    Ref<RateService> _rateService;
    Ref<GameConfig> _gameConfig;
    Ref<IL10nService> _translator;
    Ref<UIService> _uiService;
    Ref<DialogManager> _dialogManager;
    Ref<KeptAwardService> _keptAwards;
    /// Another device has read on in the book: the finish was not sent.
    bool _readOnElsewhere = false;
};

} // namespace Taleon
