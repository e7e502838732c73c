/*
 * Runs the list of players' suggestions: filters, paging and the rows with their status buttons.
 * `Init` starts the first load, which fetches the books, then a page, builds the rows and fills
 * the dropdowns. Later loads go through `Search`, which turns the dropdowns into a query and hands
 * the answer to the same row building. The dialog remembers the dropdown indexes of the last
 * answer to decide whether the page number still applies. Each `SuggestItem` holds its own
 * suggestion and listens to the dialog's `OnOpenItem`.
 */
#include "editor/translation/suggest/SuggestTranslationDialog.h"

#include "core/l10n/BookLanguage.h"
#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "core/util/StringExtensions.h"
#include "editor/translation/suggest/SuggestService.h"
#include "editor/translation/suggest/SuggestTextDialog.h"
#include "editor/translation/suggest/TextDiffService.h"
#include "platform/device/Application.h"
#include "platform/scene/TextLiteral.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("SuggestTranslationDialog");

/// The key as a number; 0 for the "all" entry.
int KeyNumber(const Dropdown& dropdown) {
    const QString key = dropdown.Value();
    // Text that is not a number also gives 0, so callers treat 0 as "no choice".
    return key == QLatin1String(SuggestTranslationDialog::ALL_KEY) ? 0 : key.toInt();
}

} // namespace

void SuggestTranslationDialog::Describe(Describer<SuggestTranslationDialog>& d) {
    using Self = SuggestTranslationDialog;
    d.Template("UI/SuggestTranslation/pfSuggestTranslationListDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_uiService, &Self::_l10n, &Self::_suggestService, &Self::_textDiffService);
    d.Bind("TitleText", &Self::_titleText);
    d.Bind("ContentItems", &Self::_suggestContainer);
    d.Bind("ScrollPage", &Self::_scrollInfo);
    d.Bind("ScrollPageText", &Self::_scrollInfoText);
    d.Bind("RightButton", &Self::_rightButton);
    d.Bind("LeftButton", &Self::_leftButton);
    d.Bind("SearchButton", &Self::_searchButton);
    d.Bind("PageInputField", &Self::_pageInputField);
    d.Bind("AllOpenButton", &Self::_allOpenButton);
    d.Bind("IconLoad", &Self::_iconLoad);
    d.Bind("TranslateTypeDropdown", &Self::_dropType);
    d.Bind("TranslateLangDropdown", &Self::_dropLang);
    d.Bind("TranslateBookDropdown", &Self::_dropBook);
    d.Bind("TranslateEpisodeDropdown", &Self::_dropChapter);
    d.OnClick("SearchButton", &Self::OnSearch);
    d.OnClick("ScrollPage", &Self::OnPagesClick);
    d.OnClick("RightButton", &Self::OnRightClick);
    d.OnClick("LeftButton", &Self::OnLeftClick);
    d.OnClick("AllOpenButton", &Self::OnAllOpenClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.OnAnyTouch("", &Self::OnPointerDown);
    d.Created(&Self::Init);
}

// `_isFirstStart` is set before the handlers are attached, so that the dropdown handlers do
// nothing until the lists have been filled. The paging controls and the search button stay hidden
// until the first load ends, in success or failure.
void SuggestTranslationDialog::Init(const QString& title, Action<> onClose, float width, float height) {
    _onClose = std::move(onClose);
    _isFirstStart = true;
    _titleText->RenderText(title);
    Owner()->View().Write("frameWidth", width * SIZE_COEFFICIENT);
    Owner()->View().Write("frameHeight", height * SIZE_COEFFICIENT);
    _dropBook->OnDropdownValueChanged.Subscribe(this,
                                                [this](int index, const QString&) { OnBookDropdownChanged(index); });
    _dropLang->OnDropdownValueChanged.Subscribe(this,
                                                [this](int index, const QString&) { OnLangDropdownChanged(index); });
    _pageInputField->OnTextEndEdit.Subscribe(this, &SuggestTranslationDialog::OnCurrentPageEdit);
    PageInputSetShow(false);
    PageInfoSetShow(false);
    _allOpenButton->SetActive(false);
    SearchButtonSetShow(false);
    // Nobody awaits this load, so it has to deal with its own failures.
    CreatingSuggestItems().Forget();
}

void SuggestTranslationDialog::OnDestroy() {
    _dropBook->OnDropdownValueChanged.Unsubscribe(this);
    _dropLang->OnDropdownValueChanged.Unsubscribe(this);
    _pageInputField->OnTextEndEdit.Unsubscribe(this);
}

// The books come before the page: rows take their titles from the service's cache, which
// `GetExistsBooks` fills. A failure of either request logs a warning and gives the controls back,
// with no rows built.
Task<> SuggestTranslationDialog::CreatingSuggestItems() {
    std::optional<SuggestsInfo> page;
    try {
        _booksFromSuggests = co_await _suggestService->GetExistsBooks();
        page = co_await _suggestService->GetAll(1, PAGE_SIZE);
    } catch (const std::exception& failure) {
        LOG->Warn("the first page of suggestions did not load: " + QString::fromUtf8(failure.what()));
        RestoreAfterFailure();
        co_return;
    }
    co_await CreatingSuggestItems(std::move(page));
}

// Replaces the rows by those of `page`. The dropdowns are locked first and unlocked by
// `UpdateDialog` on both ways out. A null page leaves the list empty, and `_suggestsInfo` is
// assigned only when a page came.
Task<> SuggestTranslationDialog::CreatingSuggestItems(std::optional<SuggestsInfo> page) {
    DropdownsSetLock(true);
    SceneObjectExtension::RemoveChildren(_suggestContainer);
    if (!page) {
        UpdateDialog(false);
        co_return;
    }
    _suggestsInfo = page;
    std::vector<Task<Ref<SuggestItem>>> rows;
    // Taken by value so that it can be moved into its row. The wording and the title are worked
    // out before the move, while its fields are still intact.
    for (SuggestObject suggest : page->Suggests) {
        const QString shown = ShownWording(suggest);
        const QString title = _suggestService->GetBookName(suggest.BookId);
        rows.push_back(_uiService->CreateAsync<SuggestItem>(_suggestContainer, std::move(suggest), title,
                                                            _suggestContainer, Ref<SuggestTranslationDialog>(this),
                                                            shown));
    }
    // The rows are awaited together, and the controls come back only once they are done.
    co_await WhenAll(rows);
    UpdateDialog(true);
}

QString SuggestTranslationDialog::ShownWording(const SuggestObject& suggest) const {
    // Only the heads are compared: the difference of two long texts costs time and memory beyond their size.
    const QString original = SuggestTextCut::Head(suggest.OriginalText, SuggestItem::SHOWN_LENGTH);
    const QString wording = SuggestTextCut::Head(suggest.SuggestText, SuggestItem::SHOWN_LENGTH);
    const QString marked = _textDiffService->GetAfterTextWithColorLiteral(original, wording);
    // The head is measured against the whole text, not against `SHOWN_LENGTH`, because a cut may
    // fall one unit short to keep a character whole. A text of exactly `SHOWN_LENGTH` gets no
    // ellipsis.
    return wording.size() < suggest.SuggestText.size() ? marked + u'…' : marked;
}

// Brings the controls back after an answer. The dropdowns are filled before their indexes are
// recorded; the other way round, the next search would compare against indexes from before the
// filling.
void SuggestTranslationDialog::UpdateDialog(bool isNotNullData) {
    SearchButtonSetShow(true);
    _allOpenButton->SetActive(true);
    UpdateScrollInfo();
    if (_isFirstStart) {
        UpdateTypeDropdown();
        UpdateLangDropdown(ALL_LANGUAGES);
        UpdateBookDropdown(false);
        UpdateChapterDropdown(false);
        // A null first answer keeps the first start going, so the next answer fills the dropdowns
        // again.
        _isFirstStart = !isNotNullData;
    }
    UpdateDropDownIndexes();
    DropdownsSetLock(false);
}

// Leaves rows, dropdown choices and recorded indexes as they were. Filters changed before the
// failed search therefore still count as changed, and the next attempt asks for page 1 again.
void SuggestTranslationDialog::RestoreAfterFailure() {
    SearchButtonSetShow(true);
    _allOpenButton->SetActive(true);
    PageInfoSetShow(_suggestsInfo && _suggestsInfo->Pages > 1);
    DropdownsSetLock(false);
}

// The page number in the answer replaces the one asked for, so the counter and the arrows go by
// what the server returned. With no answer held, the counter reads 1 of 1.
void SuggestTranslationDialog::UpdateScrollInfo() {
    if (_suggestsInfo) {
        PageInfoSetShow(_suggestsInfo->Pages > 1);
        _currentPage = _suggestsInfo->CurrentPage;
        _pages = _suggestsInfo->Pages;
    } else {
        PageInfoSetShow(false);
        _currentPage = 1;
        _pages = 1;
    }
    _scrollInfoText->RenderText(_l10n->Message(
        "#suggestPageCounter", {{"currentPage", QString::number(_currentPage)}, {"pages", QString::number(_pages)}}));
}

// The "all" entry takes index 0, so a status stands at its number plus one: `NEW` (0) at 1,
// `FIXED` (3) at 4. `Search` subtracts the one again, which holds only while the statuses are
// listed in order from 0 without gaps.
void SuggestTranslationDialog::UpdateTypeDropdown() {
    QStringList values{ALL_KEY};
    for (const SuggestStatus status : EnumValues<SuggestStatus>()) {
        values << "suggeststatus" + QString::number(int(status));
    }
    _dropType->AddOptions(DropdownUtils::ConvertToOptions(values, *_l10n));
    _dropType->SetValueIndex(0);
}

// `current` is a place in the list of languages, shifted by one for the "all" entry: place 2
// becomes index 3. Since `Search` sends index minus one as the language id, the order of
// `BookLanguageUtil::All()` decides which id goes out.
void SuggestTranslationDialog::UpdateLangDropdown(int current) {
    QStringList values{ALL_KEY};
    for (const BookLanguage language : BookLanguageUtil::All()) {
        values << EnumName(language).toLower();
    }
    _dropLang->AddOptions(DropdownUtils::ConvertToOptions(values, *_l10n));
    _dropLang->SetValueIndex(current + 1);
    // Kept equal to the index just set, because `OnLangDropdownChanged` judges new choices against
    // it.
    _seenLangIndex = current + 1;
}

// With `isUpdateLangs` false the language is ignored and every book with suggestions is offered.
// Otherwise only books of the chosen language are, or all of them under "all". The choice of book
// goes back to "all" either way.
void SuggestTranslationDialog::UpdateBookDropdown(bool isUpdateLangs) {
    Dropdown::Options options;
    options.Set(ALL_KEY, _l10n->Message("#" + QString(ALL_KEY)));
    const int langId = _dropLang->ValueIndex() - 1;
    if (_booksFromSuggests) {
        for (const BookFromSuggests& book : *_booksFromSuggests) {
            if (!isUpdateLangs || langId == ALL_LANGUAGES || book.LangId == langId) {
                // The key is the book's id, which `KeyNumber` later reads back for the search.
                options.Set(QString::number(book.BookId), book.Title);
            }
        }
    }
    _dropBook->AddOptions(options);
    _dropBook->SetValueIndex(0);
    _seenBookIndex = 0;
}

// Chapters are offered only while one book is chosen; otherwise "all" is the sole entry. They come
// from the service's cached book, not from the dialog's own copy in `_booksFromSuggests`.
void SuggestTranslationDialog::UpdateChapterDropdown(bool isUpdateBooks) {
    Dropdown::Options options;
    options.Set(ALL_KEY, _l10n->Message("#" + QString(ALL_KEY)));
    if (isUpdateBooks && _dropBook->ValueIndex() > 0) {
        // The kept list is sorted in place, and stays so.
        if (auto* book = const_cast<BookFromSuggests*>(_suggestService->GetBook(KeyNumber(*_dropBook)))) {
            std::ranges::stable_sort(book->Chapters);
            for (const int chapter : book->Chapters) {
                options.Set(QString::number(chapter), QString::number(chapter));
            }
        }
    }
    _dropChapter->AddOptions(options);
    _dropChapter->SetValueIndex(0);
}

void SuggestTranslationDialog::OnBookDropdownChanged(int index) {
    if (_isFirstStart || !DropdownUtils::TakeNewChoice(_seenBookIndex, index)) {
        return;
    }
    UpdateChapterDropdown(true);
}

// Refilling the books puts their choice back to "all", so the chapters, refilled after them,
// shrink to "all" as well. In the opposite order they would still be those of the former book.
void SuggestTranslationDialog::OnLangDropdownChanged(int index) {
    if (_isFirstStart || !DropdownUtils::TakeNewChoice(_seenLangIndex, index)) {
        return;
    }
    UpdateBookDropdown(true);
    UpdateChapterDropdown(true);
}

// Records the filters behind the answer now shown, for `IsUpdateDropDowns` to compare with.
void SuggestTranslationDialog::UpdateDropDownIndexes() {
    _lastDropTypeIndex = _dropType->ValueIndex();
    _lastDropLangIndex = _dropLang->ValueIndex();
    _lastDropBookIndex = _dropBook->ValueIndex();
    _lastDropChapterIndex = _dropChapter->ValueIndex();
}

bool SuggestTranslationDialog::IsUpdateDropDowns() const {
    return _lastDropTypeIndex != _dropType->ValueIndex() || _lastDropLangIndex != _dropLang->ValueIndex() ||
           _lastDropBookIndex != _dropBook->ValueIndex() || _lastDropChapterIndex != _dropChapter->ValueIndex();
}

void SuggestTranslationDialog::OnSearch() {
    Search().Forget();
}

// Fetches the page for the present filters. The search button, the arrows and the page field are
// hidden while it waits, and return with the answer or through `RestoreAfterFailure`.
Task<> SuggestTranslationDialog::Search() {
    PageInputSetShow(false);
    PageButtonsSetShow(false);
    _allOpenButton->SetActive(false);
    SearchButtonSetShow(false);
    // Index 0 is "all", so no status and no language come out as -1, while books and chapters use
    // 0 for that.
    const int statusId = _dropType->ValueIndex() - 1;
    const int langId = _dropLang->ValueIndex() - 1;
    const int bookId = KeyNumber(*_dropBook);
    const int chapter = KeyNumber(*_dropChapter);
    // A page number means something only within one set of filters. On page 4, choosing another
    // book and searching asks for page 1, and so does an arrow clicked after such a change.
    const int page = IsUpdateDropDowns() ? 1 : _currentPage;
    std::optional<SuggestsInfo> suggests;
    try {
        suggests = co_await GetSuggests(statusId, langId, bookId, chapter, page);
    } catch (const std::exception& failure) {
        LOG->Warn("a page of suggestions did not load: " + QString::fromUtf8(failure.what()));
        RestoreAfterFailure();
        co_return;
    }
    co_await CreatingSuggestItems(std::move(suggests));
}

// Picks the query that carries just the chosen filters. Once a book is chosen the language is not
// sent, so status 1, language 2 and book 7 go to `GetByStatusAndBook` with 1 and 7.
Task<std::optional<SuggestsInfo>> SuggestTranslationDialog::GetSuggests(int statusId, int langId, int bookId,
                                                                        int chapter, int page) {
    const bool status = statusId >= 0;
    const bool lang = langId >= 0;
    const bool book = bookId != 0;
    const bool hasChapter = chapter != 0;
    if (!status && !lang && !book && !hasChapter) {
        co_return co_await _suggestService->GetAll(page, PAGE_SIZE);
    }
    if (status && !lang && !book && !hasChapter) {
        co_return co_await _suggestService->GetByStatus(statusId, page, PAGE_SIZE);
    }
    if (!status && book && !hasChapter) {
        co_return co_await _suggestService->GetByBook(bookId, page, PAGE_SIZE);
    }
    if (!status && lang && !book && !hasChapter) {
        co_return co_await _suggestService->GetByLang(langId, page, PAGE_SIZE);
    }
    if (!status && book && hasChapter) {
        co_return co_await _suggestService->GetByBookAndChapter(bookId, chapter, page, PAGE_SIZE);
    }
    if (status && book && !hasChapter) {
        co_return co_await _suggestService->GetByStatusAndBook(statusId, bookId, page, PAGE_SIZE);
    }
    if (status && lang && !book && !hasChapter) {
        co_return co_await _suggestService->GetByStatusAndLang(statusId, langId, page, PAGE_SIZE);
    }
    // Reached with status, book and chapter all chosen. The chapter list is empty but for "all"
    // without a book, so the dropdowns offer no chapter on its own.
    co_return co_await _suggestService->GetBy(statusId, bookId, chapter, page, PAGE_SIZE);
}

// The number is raised before the search because `Search` reads `_currentPage`. On the last page
// the click does nothing.
void SuggestTranslationDialog::OnRightClick() {
    if (_currentPage < _pages) {
        ++_currentPage;
        OnSearch();
    }
}

void SuggestTranslationDialog::OnLeftClick() {
    if (_currentPage >= 2) {
        --_currentPage;
        OnSearch();
    }
}

void SuggestTranslationDialog::OnPagesClick() {
    PageInputSetShow(true);
    _pageInputField->SetText(QString::number(_currentPage));
}

// Turns what was typed into a page of at least 1: "abc", "0" and an empty field give 1, "-3" gives
// 3. There is no upper bound here; a number past `_pages` is sent as it is.
void SuggestTranslationDialog::OnCurrentPageEdit(const QString& text) {
    PageInputSetShow(false);
    const int page = text.trimmed().toInt();
    _currentPage = page == 0 ? 1 : std::abs(page);
    OnSearch();
}

void SuggestTranslationDialog::OnPointerDown() {
    PageInputSetShow(false);
}

// The dialog is hidden before the callback runs, and the callback may be empty.
void SuggestTranslationDialog::OnCloseClick() {
    _dialogManager->Hide(Owner());
    if (_onClose) {
        _onClose();
    }
}

void SuggestTranslationDialog::DropdownsSetLock(bool isLock) {
    for (const Ref<Dropdown>& dropdown : {_dropType, _dropLang, _dropBook, _dropChapter}) {
        dropdown->SetInteractable(!isLock);
    }
}

// The button and the loading icon take turns: hiding one shows the other.
void SuggestTranslationDialog::SearchButtonSetShow(bool isShow) {
    _searchButton->SetActive(isShow);
    _iconLoad->SetActive(!isShow);
}

// The counter and the arrows go together here, but `Search` hides the arrows alone, so the counter
// stays visible during a load.
void SuggestTranslationDialog::PageInfoSetShow(bool isShow) {
    _scrollInfo->SetActive(isShow);
    PageButtonsSetShow(isShow);
}

void SuggestTranslationDialog::PageButtonsSetShow(bool isShow) {
    _rightButton->SetActive(isShow);
    _leftButton->SetActive(isShow);
}

void SuggestTranslationDialog::PageInputSetShow(bool isShow) {
    _pageInputField->Owner()->SetActive(isShow);
}

void SuggestItem::Describe(Describer<SuggestItem>& d) {
    using Self = SuggestItem;
    d.Template("UI/SuggestTranslation/pfSuggestTranslationListItem.prefab@main");
    d.Inject(&Self::_suggestService, &Self::_l10n, &Self::_dialogManager);
    d.Bind("TypeListText", &Self::_typeListText);
    d.Bind("IdListText", &Self::_playerIdText);
    d.Bind("VersionListText", &Self::_versionText);
    d.Bind("BookListText", &Self::_bookText);
    d.Bind("EpisodeListText", &Self::_episodeText);
    d.Bind("LineListText", &Self::_currentStepText);
    d.Bind("SourceText", &Self::_originalText);
    d.Bind("CommentPlayerText", &Self::_suggestText);
    d.Bind("DropdownImage", &Self::_dropImage);
    d.Bind("DescriptionTranslation", &Self::_description);
    d.Bind("ActualText", &Self::_actualText);
    d.Bind("DublicateText", &Self::_dublicateText);
    d.Bind("FixedText", &Self::_fixedText);
    d.Bind("SkipText", &Self::_skipText);
    d.Bind("TypeImage", &Self::_typeImage);
    d.Bind("ReadOriginal", &Self::_readOriginal);
    d.Bind("ReadSuggest", &Self::_readSuggest);
    d.OnClick("DropdownButton", &Self::OnClickDrop);
    d.OnClick("ActualButton", &Self::OnActualStatusClick);
    d.OnClick("DublicateButton", &Self::OnDublicateStatusClick);
    d.OnClick("FixedButton", &Self::OnFixedStatusClick);
    d.OnClick("SkipButton", &Self::OnSkipStatusClick);
    d.OnClick("CopyOriginal", &Self::OnCopyOriginalClick);
    d.OnClick("CopySuggest", &Self::OnCopySuggestClick);
    d.OnClick("ReadOriginal", &Self::OnReadOriginalClick);
    d.OnClick("ReadSuggest", &Self::OnReadSuggestClick);
    d.Created(&Self::Init);
}

// The fields are set before `UpdateItem`, which reads them and subscribes to the panel, so `panel`
// must not be null.
void SuggestItem::Init(SuggestObject suggest, const QString& bookName, Ref<SceneObject> parent,
                       Ref<SuggestTranslationDialog> panel, const QString& shownWording) {
    _suggest = std::move(suggest);
    _shownWording = shownWording;
    _book = bookName;
    _parent = std::move(parent);
    _panel = std::move(panel);
    UpdateItem();
}

// The panel may be unset here, if the row goes before `Init` has run.
void SuggestItem::OnDestroy() {
    if (_panel) {
        _panel->OnOpenItem.Unsubscribe(this);
    }
    _panel = nullptr;
    _parent = nullptr;
}

// A number outside the enumeration is shown as `NEW`: 7 gives `NEW`, 3 gives `FIXED`. This keeps
// the index into `STATUS_COLOR` within the known statuses; the stored number stays as it came.
SuggestStatus SuggestItem::ShownStatus(int status) {
    return status >= int(SuggestStatus::NEW) && status <= int(SuggestStatus::SKIPPED) ? SuggestStatus(status)
                                                                                      : SuggestStatus::NEW;
}

QString SuggestItem::StatusName(SuggestStatus status) const {
    return StringExtenstions::Capitalize(_l10n->Message("#suggeststatus" + QString::number(int(status))));
}

// Meant to run once for a row, from `Init`: it subscribes to the panel, and `PreOpen` flips the
// description instead of setting it.
void SuggestItem::UpdateItem() {
    const SuggestStatus status = ShownStatus(_suggest.Status);
    ShowStatus(status);
    _playerIdText->RenderText(QString::number(_suggest.PlayerId));
    _versionText->RenderText(LiteralText(_suggest.Version));
    _bookText->RenderText(LiteralText(_book));
    _episodeText->RenderText(QString::number(_suggest.ChapterIndex));
    _currentStepText->RenderText(QString::number(_suggest.CurrentStep));
    _originalText->RenderText(LiteralText(Shown(_suggest.OriginalText)));
    // Rendered as it is, because it already carries the colour marks; making it literal would show
    // them as text.
    _suggestText->RenderText(_shownWording);
    _readOriginal->SetActive(_suggest.OriginalText.size() > SHOWN_LENGTH);
    _readSuggest->SetActive(_suggest.SuggestText.size() > SHOWN_LENGTH);
    PreOpen(status);
    _actualText->RenderText(_l10n->Message("#suggestButtonActual"));
    _skipText->RenderText(_l10n->Message("#suggestButtonSkipped"));
    _fixedText->RenderText(_l10n->Message("#suggestButtonFixed"));
    _dublicateText->RenderText(_l10n->Message("#suggestButtonDublicate"));
    _panel->OnOpenItem.Subscribe(this, &SuggestItem::OnOnlyOpen);
}

void SuggestItem::ShowStatus(SuggestStatus status) {
    _typeListText->RenderText(StatusName(status));
    _typeImage->SetColor(STATUS_COLOR[int(status)]);
}

// Rows still `NEW` or `ACTUAL` start open. This is a flip, so it relies on the template's arrow
// starting in the closed position.
void SuggestItem::PreOpen(SuggestStatus status) {
    if (status == SuggestStatus::NEW || status == SuggestStatus::ACTUAL) {
        OnClickDrop();
    }
}

bool SuggestItem::IsOpen() const {
    return _dropImage->LocalScale().Y < 0;
}

/// A positive vertical scale of the arrow means closed.
void SuggestItem::OnClickDrop() {
    const Vector2 scale = _dropImage->LocalScale();
    // Decided from the scale before the flip: at 1 the row is closed, so the description is shown
    // and the scale becomes -1.
    _description->SetActive(scale.Y > 0);
    if (_parent) {
        // The description has just appeared or gone, so the list has to be laid out again.
        _parent->ForceLayout();
    }
    _dropImage->SetLocalScale({scale.X, -scale.Y});
}

// Answers the panel's `OnOpenItem`. The check keeps rows that are open from being flipped shut.
void SuggestItem::OnOnlyOpen() {
    if (!IsOpen()) {
        OnClickDrop();
    }
}

// The row changes only after the server has confirmed. On false, label, colour and stored status
// stay as they were, and the service has logged the reason.
Task<> SuggestItem::UpdateStatusItem(SuggestStatus type) {
    if (!co_await _suggestService->UpdateStatus(_suggest.Id, int(type))) {
        co_return;
    }
    ShowStatus(type);
    _suggest.Status = int(type);
}

void SuggestItem::OnCopyOriginalClick() const {
    Application::SetClipboard(_suggest.OriginalText);
}

/// The player's whole wording as typed, without the marks of what is new.
void SuggestItem::OnCopySuggestClick() const {
    Application::SetClipboard(_suggest.SuggestText);
}

// Cuts the original by the same rule as `ShownWording` cuts the player's text, but without marks;
// the caller makes the result literal.
QString SuggestItem::Shown(const QString& text) {
    const QString head = SuggestTextCut::Head(text, SHOWN_LENGTH);
    return head.size() < text.size() ? head + u'…' : head;
}

// Hands over the whole text, not the shortened one in the row; the reader divides it into pages.
void SuggestItem::OnReadOriginalClick() {
    _dialogManager->ShowModal<SuggestTextDialog>(_l10n->Message("#suggestOriginal"), _suggest.OriginalText);
}

void SuggestItem::OnReadSuggestClick() {
    _dialogManager->ShowModal<SuggestTextDialog>(_l10n->Message("#suggestWording"), _suggest.SuggestText);
}

} // namespace Taleon::Editor
