#pragma once

#include "engine/characters/model/CharacterEnums.h"
#include "ui/Controller.h"

#include <optional>

namespace Taleon::Editor {

class BookService;
class ChapterPanel;
class ChapterService;
class EditorCharacterService;
class ITranslationGpt;
struct TranslationEpisodeStartInfo;
class UserService;
struct Book;
struct Chapter;

/// The chapters tab: a row per chapter in the server's order, the creation of a chapter for those who may change the
/// book, and the selection modes of the translation tools. For a translated book each row gets the original chapter
/// of the same season and series.
class ChaptersPanel final : public Component {
public:
    static constexpr auto CHAPTERS_SCROLL_POSITION = "chaptersScrollPosition";

    static void Describe(Describer<ChaptersPanel>& d);
    void Init(int bookId, QList<Ref<Chapter>> chapters, const QString& bookTitle);

    const std::vector<Ref<ChapterPanel>>& ChapterPanels() const { return _chapterPanels; }
    /// The season of the book's last chapters and the number after the highest one in it; 1 and 1 for a new book.
    std::pair<int, int> NextFreeEpisode() const;
    const Ref<Book>& OriginalBook() const { return _originalBook; }
    bool BooksLoaded() const { return _loadBooks.IsCompleted(); }
    static float GetScrollPosition();

private:
    void Start() override;
    /// With `offset`, the rows made again stand where the list stood; else the list goes where it was left last time.
    Task<> CreateChapterPanels(QList<Ref<Chapter>> chapters, std::optional<Vector2> offset = std::nullopt);
    /// A book without chapters says so, and to those who may add one, how.
    void UpdateEmptyHint();
    Task<> CreateChapterPanel(Ref<Chapter> chapter);
    Ref<Chapter> TryGetOriginalChapter(const Chapter& chapter) const;
    Task<> UpdateBookInfo();
    Task<> LoadBookInfo();
    void SaveScrollPosition();
    Task<> UpdateScrollPosition(float position);

    void CloseSelectionMode();
    void OnCreateClick();
    Task<> CreateChapter(QString title, QString description, int season, int serie, PriceType priceType);
    Task<> OnRemoveChapter();
    Task<> OnTranslateClick();
    void OnCheckClick();
    Task<> OnCheckStartClick();
    Task<> StartCheckChapters();
    void OnCleanCheckResultsClick();
    void ShowWaitDialog(const QString& message);
    /// Waits a second, then closes the open wait dialog.
    Task<> HideWaitDialog();
    void OnToTranslateClick();
    void OnToTranslateStartClick();
    Task<> StartTranslateChapters(TranslationEpisodeStartInfo info);
    void CheckClick(bool isOpen);
    void ToTranslateClick(bool isOpen);
    void ShowSelectPlace(bool isShow);
    void OnSelectCancelClick();
    void OnSelectAllClick();
    void OnUnselectAllClick();

    Ref<UserService> _userService;
    Ref<UIService> _uiService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<ChapterService> _chapterService;
    Ref<BookService> _bookService;
    Ref<ITranslationGpt> _translationGpt;
    Ref<EditorCharacterService> _characterService;

    Ref<SceneObject> _content;
    Ref<ScrollView> _scrollView;
    Ref<SceneObject> _createChapterPanel;
    Ref<SceneObject> _selectChapterBlock;
    Ref<SceneObject> _checkButton;
    Ref<SceneObject> _checkStartButton;
    Ref<SceneObject> _cleanResults;
    Ref<SceneObject> _toTranslateButton;
    Ref<SceneObject> _toTranslateStartButton;
    Ref<SceneObject> _borderLine;
    Ref<SceneObject> _emptyHint;
    Ref<UILabel> _emptyHintText;

    int _bookId = 0;
    QString _bookTitle;
    bool _cleanState = false;
    std::optional<QList<Ref<Chapter>>> _originalChapters;
    std::vector<Ref<ChapterPanel>> _chapterPanels;
    TaskSource<> _loadBooks;
    Ref<Book> _currentBook;
    Ref<Book> _originalBook;
    Action<> _currentCloseActivity;
};

} // namespace Taleon::Editor
