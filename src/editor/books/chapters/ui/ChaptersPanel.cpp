/*
 * Shows a book's chapters as a list of rows and runs two tools over chosen rows, checking and
 * translation. Init starts two tasks: one loads the book and, for a translation, its original; the
 * other waits on _loadBooks for that load before it makes a row. From then on _chapterPanels holds
 * the rows in list order, and creation, deletion and both tools work on it. The tools share one
 * selection mode: opening a tool stores its closing step in _currentCloseActivity, and
 * CloseSelectionMode runs that step before another mode opens.
 */
#include "editor/books/chapters/ui/ChaptersPanel.h"

#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "editor/base/ITranslationGpt.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/users/UserService.h"
#include "editor/books/chapters/ui/ChapterDialogs.h"
#include "editor/books/chapters/ui/ChapterPanel.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/library/service/BookService.h"
#include "editor/library/service/ChapterService.h"
#include "editor/translation/books/TranslatedBookDialogs.h"
#include "editor/translation/ui/GptTranslationDialogs.h"
#include "platform/async/FrameClock.h"
#include "platform/storage/StoredSettings.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("ChaptersPanel");

} // namespace

void ChaptersPanel::Describe(Describer<ChaptersPanel>& d) {
    d.Template("UI/BookDetail/pfChaptersPanel@main");
    d.Inject(&ChaptersPanel::_userService, &ChaptersPanel::_uiService, &ChaptersPanel::_dialogManager,
             &ChaptersPanel::_translator, &ChaptersPanel::_chapterService, &ChaptersPanel::_bookService,
             &ChaptersPanel::_translationGpt, &ChaptersPanel::_characterService);
    // The strings are names of objects in the template, so a rename there has to be repeated here.
    // The two tools have a pair of buttons each, one that opens the selection and one that starts
    // the work.
    d.Bind("Content", &ChaptersPanel::_content);
    d.Bind("pfVerticalScrollView", &ChaptersPanel::_scrollView);
    d.Bind("pfCreateChapterPanel", &ChaptersPanel::_createChapterPanel);
    d.Bind("SelectChapterBlock", &ChaptersPanel::_selectChapterBlock);
    d.Bind("pfCheckButton", &ChaptersPanel::_checkButton);
    d.Bind("pfCheckStartButton", &ChaptersPanel::_checkStartButton);
    d.Bind("CleanResults", &ChaptersPanel::_cleanResults);
    d.Bind("pfToTranslateButton", &ChaptersPanel::_toTranslateButton);
    d.Bind("pfToTranslateStartButton", &ChaptersPanel::_toTranslateStartButton);
    d.Bind("BorderLine", &ChaptersPanel::_borderLine);
    d.Bind("EmptyHint", &ChaptersPanel::_emptyHint);
    d.Bind("EmptyHintText", &ChaptersPanel::_emptyHintText);
    d.OnClick("pfBlueButton", &ChaptersPanel::OnCreateClick);
    d.OnClick("pfTranslatedButton", &ChaptersPanel::OnTranslateClick);
    d.OnClick("pfCheckButton", &ChaptersPanel::OnCheckClick);
    d.OnClick("pfCheckStartButton", &ChaptersPanel::OnCheckStartClick);
    d.OnClick("CleanResults", &ChaptersPanel::OnCleanCheckResultsClick);
    d.OnClick("pfToTranslateButton", &ChaptersPanel::OnToTranslateClick);
    d.OnClick("pfToTranslateStartButton", &ChaptersPanel::OnToTranslateStartClick);
    d.OnClick("pfSelectCancelButton", &ChaptersPanel::OnSelectCancelClick);
    d.OnClick("pfSelectAllButton", &ChaptersPanel::OnSelectAllClick);
    d.OnClick("pfUnselectAllButton", &ChaptersPanel::OnUnselectAllClick);
    d.Created(&ChaptersPanel::Init);
}

void ChaptersPanel::Init(int bookId, QList<Ref<Chapter>> chapters, const QString& bookTitle) {
    _bookId = bookId;
    _bookTitle = bookTitle;
    _createChapterPanel->SetActive(_userService->IsBookAllowed(_bookId));
    // The rows are asked for first but stop at _loadBooks; UpdateBookInfo below releases them,
    // after a successful load and after a logged failure alike. Neither task is awaited here.
    CreateChapterPanels(std::move(chapters));
    UpdateBookInfo();
    // Both objects are only switched on here; without platform support they stay as the template
    // set them.
    if (_translationGpt->IsSupportPlatform()) {
        _toTranslateButton->SetActive(true);
        _borderLine->SetActive(true);
    }
}

void ChaptersPanel::Start() {
    // The buttons that Init switched on while the panel was not yet on the screen: the row makes room for them.
    Owner()->ForceLayout();
}

/// Without its book the tab would show no chapters at all: a failure is logged, and the rows get no original.
Task<> ChaptersPanel::UpdateBookInfo() {
    try {
        co_await LoadBookInfo();
    } catch (const std::exception& failure) {
        LOG->Warn("book information of " + QString::number(_bookId) +
                  " not loaded: " + QString::fromUtf8(failure.what()));
        // The failure may have come between the two requests, with the original book set and its
        // chapters missing. Both are cleared together, so that no row gets an original title
        // without a chance of an original chapter. _currentBook is kept if it was loaded.
        _originalBook = nullptr;
        _originalChapters.reset();
    }
    // This completes the wait in CreateChapterPanels and in OnTranslateClick. If it were skipped
    // after a failure, the rows would never be made.
    _loadBooks.TrySetResult();
}

/// A book is a translation exactly when its hero is a linked copy of a character of another book.
Task<> ChaptersPanel::LoadBookInfo() {
    // Set before the early returns below, because the rows of a book that is no translation take
    // their title from it too.
    _currentBook = co_await _bookService->Get(_bookId);
    const Ref<Character> hero = co_await _characterService->GetHeroByBook(_bookId);
    if (!hero) {
        co_return;
    }
    const Ref<Character> parent = co_await _characterService->GetParentCharacter(hero->Id);
    if (!parent) {
        co_return;
    }
    _originalBook = co_await _bookService->Get(parent->BookId);
    _originalChapters = co_await _chapterService->GetByBook(_originalBook->Id);
}

// The list is taken by value, since the coroutine still reads it after it has been suspended. Each
// row is awaited before the next is begun, which keeps _chapterPanels in the order of the list.
Task<> ChaptersPanel::CreateChapterPanels(QList<Ref<Chapter>> chapters, std::optional<Vector2> offset) {
    co_await _loadBooks.GetTask();
    for (const Ref<Chapter>& chapter : chapters) {
        co_await CreateChapterPanel(chapter);
    }
    // CreateChapterPanel updates the hint as well, but for an empty list the loop never reaches
    // it.
    UpdateEmptyHint();
    if (!offset) {
        co_await UpdateScrollPosition(GetScrollPosition());
        co_return;
    }
    // The largest offset is read a frame later, when the new rows can count in the list's size.
    co_await NextFrame(Owner()->DestroyToken());
    const Vector2 most = _scrollView->MaxOffset();
    // After a deletion the list may be too short for the old offset. With an old Y of 900 and a
    // new maximum of 820 the list stands at 820; an old Y of 300 stays 300.
    _scrollView->SetOffset({std::min(offset->X, most.X), std::min(offset->Y, most.Y)});
}

void ChaptersPanel::UpdateEmptyHint() {
    _emptyHint->SetActive(_chapterPanels.empty());
    _emptyHintText->SetText(_userService->IsBookAllowed(_bookId) ? "#eNoChaptersCreate" : "#eNoChapters");
}

Task<> ChaptersPanel::CreateChapterPanel(Ref<Chapter> chapter) {
    const Ref<Chapter> original = TryGetOriginalChapter(*chapter);
    // Without a loaded book, as after a failed request, the title given to Init stands in.
    const QString currentTitle = _currentBook ? _currentBook->Title : _bookTitle;
    const std::optional<QString> originalTitle =
        _originalBook ? std::optional(_originalBook->Title) : std::optional<QString>();
    // The permission is passed negated, so the flag is true for a user who may not change the
    // book. The action is the row's way to report its deletion, and it rebuilds the whole list.
    const Ref<ChapterPanel> panel = co_await _uiService->CreateAsync<ChapterPanel>(
        _content, chapter, original, currentTitle, originalTitle, !_userService->IsBookAllowed(_bookId),
        Action<>(Bind(this, [this] { OnRemoveChapter(); })));
    _chapterPanels.push_back(panel);
    UpdateEmptyHint();
    // A row may come with a result from an earlier check, so the button that clears results has to
    // appear without a new check.
    if (panel->HasCheckingResult()) {
        _cleanResults->SetActive(true);
    }
}

/// Of two originals with the same season and series, the first in the server's order.
Ref<Chapter> ChaptersPanel::TryGetOriginalChapter(const Chapter& chapter) const {
    // No value means that the book is no translation or that its original could not be loaded; the
    // row is made without an original in both cases.
    if (!_originalChapters) {
        return nullptr;
    }
    for (const Ref<Chapter>& original : *_originalChapters) {
        // Both numbers must agree: a chapter with Season 2 and Serie 3 does not match an original
        // with Season 1 and Serie 3.
        if (original->Serie == chapter.Serie && original->Season == chapter.Season) {
            return original;
        }
    }
    return nullptr;
}

// The key holds no book id, so one stored position serves all books. Without a stored value the
// result is 1, while CreateChapter uses 0 to go to the row it has just appended.
float ChaptersPanel::GetScrollPosition() {
    return StoredSettings::HasKey(CHAPTERS_SCROLL_POSITION) ? StoredSettings::GetFloat(CHAPTERS_SCROLL_POSITION) : 1;
}

void ChaptersPanel::SaveScrollPosition() {
    StoredSettings::SetFloat(CHAPTERS_SCROLL_POSITION, _scrollView->NormalizedPosition().Y);
}

Task<> ChaptersPanel::UpdateScrollPosition(float position) {
    co_await NextFrame(Owner()->DestroyToken());
    // On the first load nothing is written to the settings before this point, so the scrolling
    // that comes from building the rows does not replace the stored position, which the caller has
    // already read.
    _scrollView->OnValueChanged.Subscribe(this, [this](Vector2) { SaveScrollPosition(); });
    _scrollView->SetNormalizedPosition({_scrollView->NormalizedPosition().X, position});
}

void ChaptersPanel::CloseSelectionMode() {
    if (_currentCloseActivity) {
        _currentCloseActivity();
    }
}

// One pass is enough in any order of rows, because a higher season resets the count. Rows 1/4,
// 2/1, 1/9 and 2/2, as season/serie, give 2/3: 1/9 is passed over once season 2 is known. A season
// below 1 is ignored, and no rows give 1/1.
std::pair<int, int> ChaptersPanel::NextFreeEpisode() const {
    int season = 1;
    int serie = 0;
    for (const Ref<ChapterPanel>& panel : _chapterPanels) {
        const Ref<Chapter>& chapter = panel->GetChapter();
        if (chapter->Season > season) {
            season = chapter->Season;
            serie = 0;
        }
        if (chapter->Season == season) {
            serie = std::max(serie, chapter->Serie);
        }
    }
    return {season, serie + 1};
}

void ChaptersPanel::OnCreateClick() {
    CloseSelectionMode();
    const auto [season, serie] = NextFreeEpisode();
    _dialogManager.Require()->ShowModal<DescriptionDialog>(
        _translator->Message("#chapterCreate"), QString(), QString(),
        DescriptionDialog::SaveAction([self = WeakRef<ChaptersPanel>(this)](QString title, QString description,
                                                                            int season, int serie, PriceType price) {
            const Ref<ChaptersPanel> panel = self.Lock();
            return panel ? panel->CreateChapter(std::move(title), std::move(description), season, serie, price)
                         : Task<>();
        }),
        season, serie);
}

Task<> ChaptersPanel::CreateChapter(QString title, QString description, int season, int serie, PriceType priceType) {
    const Ref<Chapter> chapter = New<Chapter>();
    chapter->BookId = _bookId;
    chapter->Title = title;
    chapter->Summary = description;
    chapter->Season = season;
    chapter->Serie = serie;
    chapter->PriceType = priceType;
    const Ref<Chapter> stored = co_await _chapterService->CreateChapter(chapter);
    // The row is made from the chapter the service returned, not from the one sent. It is appended
    // at the end whatever its season and serie, and the list is then scrolled there.
    co_await CreateChapterPanel(stored);
    co_await UpdateScrollPosition(0);
}

// The list stays where it stood, so that the row after the deleted one comes where that one was.
Task<> ChaptersPanel::OnRemoveChapter() {
    // Read before the rows are removed, since an emptied list can no longer tell where it stood.
    const Vector2 offset = _scrollView->Offset();
    SceneObjectExtension::RemoveChildren(_content);
    // The references go together with the scene objects, or the tools would go on working with
    // removed rows. The rebuild does not wait for the books again: a row exists only once
    // _loadBooks is completed.
    _chapterPanels.clear();
    const QList<Ref<Chapter>> chapters = co_await _chapterService->GetByBook(_bookId);
    CreateChapterPanels(chapters, offset);
}

Task<> ChaptersPanel::OnTranslateClick() {
    CloseSelectionMode();
    // A click during loading waits here, so that a missing original means there is none to show
    // and not that it is still on its way.
    co_await _loadBooks.GetTask();
    if (!_originalBook) {
        _dialogManager.Require()->ShowModal<Alert>(_translator->Message("#noTranslatedBook"), Action<>());
        co_return;
    }
    _dialogManager.Require()->ShowModal<EditTranslatedChaptersDialog>(
        _currentBook, _originalBook, Action<Ref<Chapter>>(Bind(this, [this](Ref<Chapter> chapter) {
            CreateChapterPanel(std::move(chapter)).Forget();
        })));
}

void ChaptersPanel::OnCheckClick() {
    // The other mode must be closed first. ShowSelectPlace(true) remembers whether the clean
    // button is visible, and while a mode is open that button is hidden; opening on top would
    // remember false and lose it afterwards.
    CloseSelectionMode();
    CheckClick(true);
    _currentCloseActivity = Bind(this, [this] { CheckClick(false); });
}

Task<> ChaptersPanel::OnCheckStartClick() {
    const bool anyTicked = std::any_of(_chapterPanels.begin(), _chapterPanels.end(),
                                       [](const Ref<ChapterPanel>& panel) { return panel->ToCheck(); });
    if (!anyTicked) {
        _dialogManager.Require()->ShowModal<Alert>(_translator->Message("#checkChaptersNoSelect"), Action<>());
        co_return;
    }
    co_await StartCheckChapters();
}

/// The rows are checked one after another; a failure leaves the rest unchecked, and the wait dialog closes on every
/// road. A log that could not be written is said at the end.
Task<> ChaptersPanel::StartCheckChapters() {
    ShowWaitDialog("#checkChaptersPending");
    // Closing comes before the checks because it puts the remembered state back on the clean
    // button. Done after the loop, it could hide the button that a fresh result has just switched
    // on.
    CloseSelectionMode();
    QStringList failedLogs;
    try {
        // The loop runs over a copy, because rows can be added or removed while a check is
        // awaited, and that would invalidate iterators into _chapterPanels. ToCheckChapter is
        // called on unticked rows too.
        for (const Ref<ChapterPanel>& panel : std::vector<Ref<ChapterPanel>>(_chapterPanels)) {
            co_await panel->ToCheckChapter();
            if (panel->HasCheckingResult()) {
                _cleanResults->SetActive(true);
            }
            if (!panel->FailedLogPath().isEmpty()) {
                failedLogs << panel->FailedLogPath();
            }
        }
    } catch (...) {
        // C++ allows no co_await inside a catch block, so the closing runs on its own while the
        // failure goes on to the caller.
        HideWaitDialog().Forget();
        throw;
    }
    co_await HideWaitDialog();
    if (!failedLogs.isEmpty()) {
        _dialogManager.Require()->ShowModal<Alert>(
            _translator->Message("#checkChapterSaveFailed", {{"log", failedLogs.join(", ")}}), Action<>());
    }
}

void ChaptersPanel::OnCleanCheckResultsClick() {
    for (const Ref<ChapterPanel>& panel : _chapterPanels) {
        panel->ClearCheckingResult();
    }
}

void ChaptersPanel::ShowWaitDialog(const QString& message) {
    _dialogManager.Require()->ShowModal<AlertWithoutButton>(_translator->Message(message), Action<>());
}

Task<> ChaptersPanel::HideWaitDialog() {
    co_await Delay(1.0F);
    // The dialog is looked up by type after the delay, so one that has been closed in the meantime
    // is passed over.
    if (const Ref<AlertWithoutButton> wait = _dialogManager.Require()->GetDialog<AlertWithoutButton>()) {
        wait->Close();
    }
}

void ChaptersPanel::OnToTranslateClick() {
    CloseSelectionMode();
    ToTranslateClick(true);
    _currentCloseActivity = Bind(this, [this] { ToTranslateClick(false); });
}

void ChaptersPanel::OnToTranslateStartClick() {
    // The selection mode stays open behind this dialog; the chosen rows are read when its callback
    // arrives.
    _dialogManager.Require()->ShowModal<OpenTranslationDialog>(OpenTranslationDialog::StartCallback(
        Bind(this, [this](const TranslationEpisodeStartInfo& info) { StartTranslateChapters(info); })));
}

/// The service checks the tool and the selection; its own message is shown as it stands.
Task<> ChaptersPanel::StartTranslateChapters(TranslationEpisodeStartInfo info) {
    // Collected before CloseSelectionMode below, while the rows are still in selection mode.
    QList<Ref<Chapter>> selected;
    for (const Ref<ChapterPanel>& panel : _chapterPanels) {
        panel->AddRangeSelectedChapter(selected);
    }
    ShowWaitDialog("#startTranslatePending");
    CloseSelectionMode();
    try {
        co_await _translationGpt->StartTranslate(_bookTitle, selected, info);
    } catch (const TranslationGptSupportException& failure) {
        // The wait dialog stays open under the message; the alert's action starts its closing.
        _dialogManager.Require()->ShowModal<Alert>(failure.Message(),
                                                   Action<>(Bind(this, [this] { HideWaitDialog().Forget(); })));
        co_return;
    } catch (...) {
        HideWaitDialog().Forget();
        throw;
    }
    HideWaitDialog().Forget();
}

void ChaptersPanel::CheckClick(bool isOpen) {
    _checkButton->SetActive(!isOpen);
    _checkStartButton->SetActive(isOpen);
    ShowSelectPlace(isOpen);
}

void ChaptersPanel::ToTranslateClick(bool isOpen) {
    _toTranslateButton->SetActive(!isOpen);
    _toTranslateStartButton->SetActive(isOpen);
    ShowSelectPlace(isOpen);
}

void ChaptersPanel::ShowSelectPlace(bool isShow) {
    _selectChapterBlock->SetActive(isShow);
    for (const Ref<ChapterPanel>& panel : _chapterPanels) {
        panel->ShowSelectPlace(isShow);
    }
    if (isShow) {
        // The clean button makes way for the selection and later returns as it was: visible before
        // gives true here and visible again on closing, hidden before stays hidden.
        _cleanState = _cleanResults->IsActiveSelf();
        _cleanResults->SetActive(false);
    } else {
        _cleanResults->SetActive(_cleanState);
    }
}

void ChaptersPanel::OnSelectCancelClick() {
    ShowSelectPlace(false);
    // ShowSelectPlace alone would leave the start button in place; the stored closing step swaps
    // the button of the open mode back.
    CloseSelectionMode();
}

void ChaptersPanel::OnSelectAllClick() {
    for (const Ref<ChapterPanel>& panel : _chapterPanels) {
        panel->SetToCheck(true);
    }
}

void ChaptersPanel::OnUnselectAllClick() {
    for (const Ref<ChapterPanel>& panel : _chapterPanels) {
        panel->SetToCheck(false);
    }
}

} // namespace Taleon::Editor
