#pragma once

#include "game/catalog/ui/common/PlayButtonView.h"
#include "game/player/model/MainEpisodePageInfo.h"
#include "game/player/model/Progress.h"

namespace Taleon {

class BookService;
class GameBookOfferService;
class PlayerProfileService;
class ProgressService;
class ReadingService;

/// A book's page, between its tile and the story: the cover, the next chapter with its price, the reader's story
/// properties, and the buttons to play, replay, dress up and mark the book as a favourite.
class ChapterSelectDialog final : public PlayButtonView {
public:
    static void Describe(Describer<ChapterSelectDialog>& d);

    void Init(const MainEpisodePageInfo& pageInfo);
    const MainEpisodePageInfo& PageInfo() const { return _pageInfo; }
    int BookId() const { return _pageInfo.Book->Id; }
    const Ref<Taleon::Chapter>& Chapter() const { return _pageInfo.Chapter; }

private:
    bool CanReadAnnounced() const;
    /// The chapter is the last one that is planned.
    bool IsFinished() const { return Chapter()->Index == _pageInfo.Book->ChaptersPlanned; }
    bool IsChapterInProgress() const { return _pageInfo.ChapterStatus == ChapterProgress::IN_PROGRESS; }
    bool CanShowPrice() const { return Chapter()->Price >= 1 && !IsChapterInProgress(); }

    Task<> UpdateCover();
    Task<> UpdateTitleImage();
    Task<> UpdateTags();
    void UpdateBookTitle();
    void UpdateChapterCount();
    void UpdateBottomArea();
    Task<> UpdatePlayButton();
    Task<> UpdateBookProgress();
    /// Another device of the account may have read on since this one last asked: the chapter, its caption and its
    /// price follow where the server stands.
    Task<> FollowServerProgress();
    /// The reader's story properties as far as the device knows them; rows are made again only for other values.
    void FillPropertyValues();
    void UpdateFavouriteButton();
    Task<> ReplaceDialogToOverview();

    void OnPlayButtonClick();
    Task<> OnFavorite();
    void OnClose() { _dialogs->Hide(this); }

    Ref<ProgressService> _progressService;
    Ref<ReadingService> _readingService;
    Ref<BookService> _bookService;
    Ref<UIService> _uiService;
    Ref<DialogManager> _dialogs;
    Ref<ScreenStructureManager> _screenStructure;
    Ref<PlayerProfileService> _profileService;
    Ref<GameBookOfferService> _bookOfferService;

    Ref<Image> _coverImage;
    Ref<Image> _storyLogo;
    Ref<UILabel> _storyName;
    Ref<SceneObject> _tagsContainer;
    Ref<SceneObject> _bonusText;
    Ref<UILabel> _episodeTitle;
    Ref<UILabel> _episodeDescription;
    Ref<UILabel> _episodeNumber;
    Ref<SceneObject> _propertiesContainer;
    Ref<SceneObject> _bottomContainer;
    Ref<SceneObject> _comingSoonContainer;
    Ref<SceneObject> _playButton;
    Ref<SceneObject> _episodesEnd;
    Ref<UILabel> _episodesEndText;
    Ref<SceneObject> _normalFavourite;
    Ref<SceneObject> _selectFavourite;

    MainEpisodePageInfo _pageInfo;
    bool _isChangingFavourite = false;
    QString _shownProperties;
    bool _replayButtonShown = false;
};

} // namespace Taleon
