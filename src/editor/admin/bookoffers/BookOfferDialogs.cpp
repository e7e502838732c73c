/*
 * Lets an administrator list, delete and create book offers. The list dialog fetches the offers
 * and builds one item for each; an item reports its id back through a callback, and the list
 * deletes the offer and rebuilds. The creation dialog moves books between an available and an
 * added list, checks the input on save, gathers it into one offer and sends it, then calls back so
 * that the list is fetched again. Items are created asynchronously, so each rebuild takes a number
 * from a counter, and a rebuild that has been overtaken removes its late item and stops.
 */
#include "editor/admin/bookoffers/BookOfferDialogs.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "core/util/TimeUtils.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/FormSubmit.h"
#include "editor/library/model/Book.h"
#include "editor/library/service/BookService.h"
#include "platform/base/Exception.h"
#include "platform/scene/Controls.h"
#include "ui/UIService.h"
#include "ui/forms/Dropdown.h"

#include <QLocale>
#include <QTimeZone>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("CreateBookOfferDialog");
// Shared by the display and by ParseTime, which also writes a parsed time back in it to compare
// the texts.
constexpr auto TIME_FORMAT = "dd.MM.yyyy HH:mm";
constexpr int WHOLE_PERCENT = 100;

Dropdown::Options Options(const QStringList& names, const IL10nService& l10n) {
    Dropdown::Options options;
    for (const QString& name : names) {
        // The enum name is the option's key and the translation its text, so a dropdown's value
        // can be parsed back into the enum in any language.
        options.Set(name, l10n.Message(BookOfferDisplayKey(name)));
    }
    return options;
}

/// The wall clock's reading in seconds since 1970, as if it were UTC.
qint64 WallClockSeconds(const QDateTime& wallClock) {
    // The zone is replaced, not converted: 12:00 typed on a device at UTC+5 gives the seconds of
    // 12:00 UTC.
    return QDateTime(wallClock.date(), wallClock.time(), QTimeZone::utc()).toSecsSinceEpoch();
}

std::optional<int> ReadPercent(const QString& text) {
    bool read = false;
    const int percent = text.toInt(&read);
    // Both ends are allowed: "0" and "100" pass, while "-1", "101" and "ten" give no value.
    if (!read || percent < 0 || percent > WHOLE_PERCENT) {
        return std::nullopt;
    }
    return percent;
}

} // namespace

void BookOfferItem::Describe(Describer<BookOfferItem>& d) {
    using Self = BookOfferItem;
    d.Template("UI/BookOffer/pfBookOfferItem.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_l10n);
    d.Bind("TypeText", &Self::_typeText);
    d.Bind("StartTimeText", &Self::_startTimeText);
    d.Bind("EndTimeText", &Self::_endTimeText);
    d.Bind("StatusText", &Self::_statusText);
    d.Bind("ChoiceTypeText", &Self::_choiceTypeText);
    d.Bind("PercentText", &Self::_percentText);
    d.Bind("ShowAsBlockText", &Self::_showAsBlockText);
    d.Bind("BlockNameText", &Self::_blockNameText);
    d.Bind("BooksText", &Self::_booksText);
    d.OnClick("RemoveButton", &Self::OnDeleteClick);
    // Init receives the arguments that CreateAsync is given after the container, here the offer
    // and the delete callback.
    d.Created(&Self::Init);
}

void BookOfferItem::Init(BookOffer offer, Action<int> onDelete) {
    _onDelete = std::move(onDelete);
    UpdateContent(offer);
}

QString BookOfferItem::TimeText(int seconds) {
    // The seconds are read as a UTC date and MSC_TIME is added before formatting; the text itself
    // names no zone.
    return QLocale::c().toString(TimeUtils::FromTimestamp(seconds).addSecs(MSC_TIME), QString::fromLatin1(TIME_FORMAT));
}

void BookOfferItem::UpdateContent(const BookOffer& offer) {
    // Kept as a copy, because OnDeleteClick needs the id later.
    _offer = offer;
    _typeText->RenderText(_l10n->Message(BookOfferDisplayKey(EnumName(offer.OfferType))));
    _statusText->RenderText(_l10n->Message(BookOfferDisplayKey(EnumName(offer.Status))));
    _choiceTypeText->RenderText(_l10n->Message(BookOfferDisplayKey(EnumName(offer.ChoiceType))));
    _startTimeText->RenderText(TimeText(offer.StartDate));
    _endTimeText->RenderText(TimeText(offer.EndDate));
    _percentText->RenderText(QString::number(offer.Percent) + "%");
    _showAsBlockText->RenderText(_l10n->Message(offer.ShowAsBlock ? "#bookOfferYes" : "#bookOfferNo"));
    _blockNameText->RenderText(offer.BlockName);
    QStringList books;
    // Books are shown by id, not by title: 3 and 7 give "3,7", and an offer without books gives an
    // empty text.
    for (const int id : offer.Books) {
        books << QString::number(id);
    }
    _booksText->RenderText(books.join(','));
}

void BookOfferItem::OnDeleteClick() {
    // The confirmation captures the id and the callback by value instead of this item, since a
    // rebuild of the list may destroy the item while the question is still open.
    const int id = _offer.Id;
    const Action<int> onDelete = _onDelete;
    _dialogManager->ShowModal<ConfirmKeeping>(_l10n->Message("#removeBookOfferTitle"),
                                              _l10n->Message("#removeBookOfferDescription"), Action<>([onDelete, id] {
                                                  if (onDelete) {
                                                      onDelete(id);
                                                  }
                                              }),
                                              Action<>());
}

void BookOfferListDialog::Describe(Describer<BookOfferListDialog>& d) {
    using Self = BookOfferListDialog;
    d.Template("UI/BookOffer/pfBookOfferListDialog.prefab@main");
    d.Inject(&Self::_service, &Self::_uiService, &Self::_dialogManager, &Self::_l10n);
    d.Bind("Content", &Self::_content);
    d.OnClick("CreateButton", &Self::OnCreateClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void BookOfferListDialog::Init() {
    CreateItems();
}

Task<> BookOfferListDialog::CreateItems() {
    // Holds the dialog until the coroutine ends, since its members are used again after the wait.
    const Ref<BookOfferListDialog> self = this;
    _offers = co_await _service->GetAll();
    co_await CreateOfferItems();
}

Task<> BookOfferListDialog::CreateOfferItems() {
    const Ref<BookOfferListDialog> self = this;
    // Makes this the current rebuild. One that is still waiting for an item sees the changed
    // number when it resumes.
    const int build = ++_build;
    TransformExtensions::RemoveAllChildren(_content);
    // Iterates over a copy, because a deletion or a new fetch can change _offers while an item is
    // being created, which would invalidate the loop's iterators.
    const QList<BookOffer> offers = _offers;
    for (const BookOffer& offer : offers) {
        if (::Taleon::IsDestroyed(_content)) {
            co_return; // the list was closed meanwhile
        }
        const Ref<BookOfferItem> item = co_await _uiService->CreateAsync<BookOfferItem>(
            _content, offer, Action<int>(Bind(this, [this](int id) { OnDeleteOfferItem(id); })));
        // For example, rebuild 1 waits for an item when a deletion starts rebuild 2, which clears
        // the container. The item of rebuild 1 then arrives late and would show an offer twice, so
        // it is destroyed.
        if (build != _build) {
            item->Owner()->Destroy();
            co_return;
        }
    }
}

Task<> BookOfferListDialog::OnDeleteOfferItem(int offerId) {
    const Ref<BookOfferListDialog> self = this;
    try {
        co_await _service->DeleteOffer(offerId);
    } catch (...) {
        // The offer stays in _offers and on the screen when the deletion fails.
        _dialogManager->ShowModal<Alert>(_l10n->Message("#bookOfferDeleteFailed"), Action<>());
        co_return;
    }
    // The local list is trimmed after the server has confirmed, which spares another fetch; the
    // rebuild then shows what remains.
    _offers.removeIf([offerId](const BookOffer& offer) { return offer.Id == offerId; });
    co_await CreateOfferItems();
}

void BookOfferListDialog::OnCreateClick() {
    // A weak reference, so the creation dialog does not keep a closed list alive. While the list
    // exists, it fetches everything again and so receives the new offer as the server holds it.
    _dialogManager->ShowModal<CreateBookOfferDialog>(Action<>([self = WeakRef<BookOfferListDialog>(this)] {
        if (const Ref<BookOfferListDialog> list = self.Lock()) {
            list->CreateItems();
        }
    }));
}

void BookOfferListDialog::OnCloseClick() {
    Close();
}

void BookOfferListDialog::Close() {
    Owner()->Destroy();
}

void BookItem::Describe(Describer<BookItem>& d) {
    using Self = BookItem;
    d.Template("UI/BookOffer/pfBookItem.prefab@main");
    d.Bind("IdText", &Self::_idText);
    d.Bind("BookNameText", &Self::_bookNameText);
    d.Bind("RemoveButton", &Self::_removeButton);
    d.Bind("AddButton", &Self::_addButton);
    d.OnClick("RemoveButton", &Self::OnDeleteClick);
    d.OnClick("AddButton", &Self::OnAddClick);
    d.Created(&Self::Init);
}

// One class serves both columns of the creation dialog: isAddedBook decides whether the remove or
// the add button shows. The book must not be null, as its content is rendered here and its id is
// read on each click.
void BookItem::Init(Ref<Book> book, Action<int> onAdd, Action<int> onDelete, bool isAddedBook) {
    _book = std::move(book);
    _onAdd = std::move(onAdd);
    _onDelete = std::move(onDelete);
    _removeButton->SetActive(isAddedBook);
    _addButton->SetActive(!isAddedBook);
    UpdateContent(*_book);
}

void BookItem::UpdateContent(const Book& book) {
    _idText->RenderText(QString::number(book.Id));
    _bookNameText->RenderText(book.Title);
}

void BookItem::OnAddClick() {
    if (_onAdd) {
        _onAdd(_book->Id);
    }
}

void BookItem::OnDeleteClick() {
    if (_onDelete) {
        _onDelete(_book->Id);
    }
}

void CreateBookOfferDialog::Describe(Describer<CreateBookOfferDialog>& d) {
    using Self = CreateBookOfferDialog;
    d.Template("UI/BookOffer/pfCreateBookOfferDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_l10n, &Self::_uiService, &Self::_bookService, &Self::_service, &Self::_dialogManager);
    d.Bind("StartTimeInput", &Self::_startTimeInput);
    d.Bind("EndTimeInput", &Self::_endTimeInput);
    d.Bind("PercentInput", &Self::_percentInput);
    d.Bind("BlockNameInput", &Self::_blockNameInput);
    d.Bind("OfferTypeDropdown", &Self::_offerTypeDropdown);
    d.Bind("ChoiceTypeDropdown", &Self::_choiceTypeDropdown);
    d.Bind("ShowAsBlockToggle", &Self::_showAsBlockToggle);
    d.Bind("AllBookContent", &Self::_allBookContent);
    d.Bind("AddedBookContent", &Self::_addedBookContent);
    // Bound as well as handled, because Init hands the button to FormSubmit.
    d.Bind("ConfirmButton", &Self::_confirmButton);
    d.OnClick("ConfirmButton", &Self::OnSaveClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.OnToggle("CurrentTimeToggle", &Self::OnCurrentTimeToggle);
    d.OnToggle("ShowAsBlockToggle", &Self::OnShowAsBlockToggle);
    d.Created(&Self::Init);
}

Task<> CreateBookOfferDialog::Init(Action<> onSave) {
    const Ref<CreateBookOfferDialog> self = this;
    _offer = BookOffer();
    _onSave = std::move(onSave);
    // Created before the first wait, because OnSaveClick dereferences it and a click may come
    // while the books are loading.
    _request = New<FormSubmit>(this, _confirmButton, FormSubmit::Kind::CREATE);
    _blockNameInput->Owner()->SetActive(false);
    _addedBooks.clear();
    UpdateOfferTypeDropdown();
    UpdateChoiceTypeDropdown();
    // Filled before the books arrive, so that what is typed meanwhile counts too.
    _shown = ShownForm(Owner());
    _books = co_await _bookService->GetAll();
    // Subscribed after the books have arrived, so a choice made earlier does not reach the
    // handlers; PrepareBookOffer therefore reads both dropdowns again.
    _offerTypeDropdown->OnDropdownValueChanged.Subscribe(this, &CreateBookOfferDialog::OnOfferTypeChanged);
    _choiceTypeDropdown->OnDropdownValueChanged.Subscribe(this, &CreateBookOfferDialog::OnChoiceTypeChanged);
    UpdateBooks();
}

void CreateBookOfferDialog::UpdateOfferTypeDropdown() {
    // The options go in before the value, so that the default is one of them when it is selected.
    _offerTypeDropdown->AddOptions(Options(BookOfferTypeUtils::GetNames(), *_l10n));
    _offerTypeDropdown->SetValue(EnumName(BookOfferType::DIAMONDS));
}

void CreateBookOfferDialog::UpdateChoiceTypeDropdown() {
    _choiceTypeDropdown->AddOptions(Options(BookOfferChoiceTypeUtils::GetNames(), *_l10n));
    _choiceTypeDropdown->SetValue(EnumName(BookOfferChoiceType::ALL));
}

void CreateBookOfferDialog::OnOfferTypeChanged(int /*index*/, const QString& value) {
    _offer.OfferType = BookOfferTypeUtils::TryParse(value);
    // Offers of type KEYS go with the choice ALL: the dropdown is set to it and locked. Changing
    // to another type unlocks it but leaves ALL selected until the user picks something else.
    if (_offer.OfferType == BookOfferType::KEYS) {
        _offer.ChoiceType = BookOfferChoiceType::ALL;
        _choiceTypeDropdown->SetValue(EnumName(BookOfferChoiceType::ALL));
        _choiceTypeDropdown->SetInteractable(false);
    } else {
        _choiceTypeDropdown->SetInteractable(true);
    }
}

void CreateBookOfferDialog::OnChoiceTypeChanged(int /*index*/, const QString& value) {
    _offer.ChoiceType = BookOfferChoiceTypeUtils::TryParse(value);
}

/// Only the newest rebuild fills the lists.
Task<> CreateBookOfferDialog::UpdateBooks() {
    const Ref<CreateBookOfferDialog> self = this;
    // Two quick clicks start two rebuilds; the second raises the number, and the first stops at
    // its next item.
    const int build = ++_booksBuild;
    TransformExtensions::RemoveAllChildren(_allBookContent);
    TransformExtensions::RemoveAllChildren(_addedBookContent);
    // The added books follow only when the first list was completed, since an overtaken rebuild
    // must not write into the second container either.
    if (co_await FillBooks(_books, _allBookContent, false, build)) {
        co_await FillBooks(_addedBooks, _addedBookContent, true, build);
    }
}

// The list and the container are taken by value, because OnAddBook and OnDeleteBook change the
// dialog's lists while this coroutine waits. Gives false once a newer rebuild has started and true
// when all books are placed, also for an empty list.
Task<bool> CreateBookOfferDialog::FillBooks(QList<Ref<Book>> books, Ref<SceneObject> container, bool added, int build) {
    const Ref<CreateBookOfferDialog> self = this;
    for (const Ref<Book>& book : books) {
        // Each item gets both callbacks; the flag decides which button can be clicked.
        const Ref<BookItem> item = co_await _uiService->CreateAsync<BookItem>(
            container, book, Action<int>(Bind(this, &CreateBookOfferDialog::OnAddBook)),
            Action<int>(Bind(this, &CreateBookOfferDialog::OnDeleteBook)), added);
        if (build != _booksBuild) {
            item->Owner()->Destroy();
            co_return false;
        }
    }
    co_return true;
}

void CreateBookOfferDialog::OnAddBook(int id) {
    const auto found = std::ranges::find_if(_books, [id](const Ref<Book>& book) { return book->Id == id; });
    // An id that has already left the list is ignored, so a repeated click cannot add a book
    // twice.
    if (found == _books.end()) {
        return;
    }
    // The copy carries just the id and the title, and is made before the erase, which invalidates
    // the iterator. With 1, 2 and 3 available, adding 2 leaves 1 and 3.
    _addedBooks.append(New<Book>(Book{.Id = (*found)->Id, .Title = (*found)->Title}));
    _books.erase(found);
    UpdateBooks();
}

void CreateBookOfferDialog::OnDeleteBook(int id) {
    const auto found = std::ranges::find_if(_addedBooks, [id](const Ref<Book>& book) { return book->Id == id; });
    if (found == _addedBooks.end()) {
        return;
    }
    // The book returns to the end, not to its old place: taking 2 back into 1 and 3 gives 1, 3, 2.
    _books.append(New<Book>(Book{.Id = (*found)->Id, .Title = (*found)->Title}));
    _addedBooks.erase(found);
    UpdateBooks();
}

void CreateBookOfferDialog::OnCurrentTimeToggle(bool value) {
    // The start field is hidden while the current time is used, and OnSaveClick then does not read
    // its text.
    _startTimeInput->Owner()->SetActive(!value);
    _useCurrentTime = value;
}

void CreateBookOfferDialog::OnShowAsBlockToggle(bool value) {
    // Cleared in both directions, so a name typed before the block was switched off is not sent
    // from the hidden field.
    _blockNameInput->SetText(QString());
    _blockNameInput->Owner()->SetActive(value);
    _offer.ShowAsBlock = value;
}

QDateTime CreateBookOfferDialog::ParseTime(const QString& text) {
    const QDateTime parsed = QLocale::c().toDateTime(text, QString::fromLatin1(TIME_FORMAT));
    // The text must come back exactly as typed, so a time that is read but written differently is
    // refused. The limit keeps the seconds within int: "19.01.2038 03:14" passes and "19.01.2038
    // 03:15" does not. An invalid date stands for each refusal.
    if (!parsed.isValid() || QLocale::c().toString(parsed, QString::fromLatin1(TIME_FORMAT)) != text ||
        WallClockSeconds(parsed) > std::numeric_limits<int>::max()) {
        return {};
    }
    return parsed;
}

void CreateBookOfferDialog::OnSaveClick() {
    if (_request->Busy()) {
        return;
    }
    // Read once, so that the start and the end are compared with the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    QDateTime start = now;
    if (!_useCurrentTime) {
        start = ParseTime(_startTimeInput->Text());
        if (!start.isValid()) {
            ShowFailedAlert("#invalidBookOfferShowTime");
            return;
        }
        // The format has no seconds, so at 12:30:20 a typed 12:30 means 12:30:00 and already
        // counts as past.
        if (start < now) {
            ShowFailedAlert("#expiredBookOfferShowTime");
            return;
        }
    }
    const QDateTime end = ParseTime(_endTimeInput->Text());
    if (!end.isValid()) {
        ShowFailedAlert("#invalidBookOfferShowTime");
        return;
    }
    if (end < now) {
        ShowFailedAlert("#expiredBookOfferShowTime");
        return;
    }
    // The check comes before PrepareBookOffer, which reads the same text again and would turn an
    // unreadable percentage into 0.
    if (!ReadPercent(_percentInput->Text())) {
        ShowFailedAlert("#notIntBookOfferShowTime");
        return;
    }
    PrepareBookOffer(start, end);
    // The strong reference keeps the dialog alive for as long as the request holds the function.
    _request->SendUntilDone([self = Ref<CreateBookOfferDialog>(this)] { return self->AddOffer(); });
}

void CreateBookOfferDialog::PrepareBookOffer(const QDateTime& showTimeDate, const QDateTime& endTimeDate) {
    // A typed time fits the cast because ParseTime has bounded it.
    _offer.StartDate = static_cast<int>(WallClockSeconds(showTimeDate));
    _offer.EndDate = static_cast<int>(WallClockSeconds(endTimeDate));
    _offer.Status = BookOfferStatus::NOT_ACTIVE;
    // Emptied first, since a second attempt after a failure uses the same _offer and would
    // otherwise list each book twice.
    _offer.Books.clear();
    for (const Ref<Book>& book : std::as_const(_addedBooks)) {
        _offer.Books.append(book->Id);
    }
    _offer.Percent = ReadPercent(_percentInput->Text()).value_or(0);
    _offer.BlockName = _blockNameInput->Text();
    // The controls are read anew and override what the change handlers stored.
    _offer.ChoiceType = BookOfferChoiceTypeUtils::TryParse(_choiceTypeDropdown->Value());
    _offer.OfferType = BookOfferTypeUtils::TryParse(_offerTypeDropdown->Value());
    _offer.ShowAsBlock = _showAsBlockToggle->IsOn();
}

/// A failed request is said as every form says it; an offer that the server did not add, in the offer's own words.
Task<bool> CreateBookOfferDialog::AddOffer() {
    // A refusal comes back as false and is reported here; an exception leaves this coroutine and
    // goes to the FormSubmit that runs it.
    if (!co_await _service->AddOffer(_offer)) {
        LOG->Error("The server did not add the book offer");
        ShowAlertAddOfferFailed();
        co_return false;
    }
    _dialogManager->ShowModal<Alert>(_l10n->Message("#addBookOfferSuccessDescription"), Action<>());
    if (_onSave) {
        // Runs after a confirmed addition; for the list dialog this is the moment to fetch the
        // offers again.
        _onSave();
    }
    co_return true;
}

bool CreateBookOfferDialog::Saving() const {
    // False as well before Init has created the request.
    return _request && _request->Busy();
}

void CreateBookOfferDialog::ShowFailedAlert(const QString& message) {
    // The argument is a localization key, not the text to show.
    _dialogManager->ShowModal<Alert>(_l10n->Message(message), Action<>());
}

void CreateBookOfferDialog::ShowAlertAddOfferFailed() {
    ShowFailedAlert("#bookOfferCreatingFailedDescription");
}

// Books added to the offer are the author's work as much as what was typed.
void CreateBookOfferDialog::OnCloseClick() {
    // The added books live outside the input fields, so their change is joined to the one that the
    // form snapshot finds.
    CloseUnlessKept(*_dialogManager.Require(), *_l10n, _shown.Change() | ChangedIf(!_addedBooks.isEmpty()),
                    Action<>(Bind(this, [this] { Close(); })));
}

void CreateBookOfferDialog::Close() {
    // Closed through the dialog manager, whereas the list dialog destroys its own object.
    _dialogManager->Hide(Owner());
}

} // namespace Taleon::Editor
