#pragma once

#include "editor/admin/bookoffers/WebBookOfferService.h"
#include "editor/base/dialogs/DiscardQuestion.h"
#include "ui/Controller.h"

#include <QDateTime>

namespace Taleon {
class Dropdown;
class InputField;
class Toggle;
class UIService;
} // namespace Taleon

namespace Taleon::Editor {

struct Book;
class BookService;
class FormSubmit;

/// One offer of the list: its kind, times shown three hours after the stored reading, discount and books.
class BookOfferItem final : public Component {
public:
    static constexpr int MSC_TIME = 10800;

    static void Describe(Describer<BookOfferItem>& d);
    void Init(BookOffer offer, Action<int> onDelete);
    void UpdateContent(const BookOffer& offer);
    void OnDeleteClick();

    const BookOffer& Offer() const { return _offer; }
    /// A stored time as the list shows it, "dd.MM.yyyy HH:mm".
    static QString TimeText(int seconds);

private:
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<UILabel> _typeText, _startTimeText, _endTimeText, _statusText, _choiceTypeText, _percentText;
    Ref<UILabel> _showAsBlockText, _blockNameText, _booksText;
    BookOffer _offer;
    Action<int> _onDelete;
};

/// Every book offer, to create and delete. A window of the book screen, not a modal dialog.
class BookOfferListDialog final : public Component {
public:
    static void Describe(Describer<BookOfferListDialog>& d);
    void Init();

    Task<> CreateItems();
    Task<> CreateOfferItems();
    /// The row goes once the server has deleted the offer; otherwise it stays, and an alert says so.
    Task<> OnDeleteOfferItem(int offerId);
    void OnCreateClick();
    void OnCloseClick();
    void Close();

    const QList<BookOffer>& Offers() const { return _offers; }

private:
    Ref<WebBookOfferService> _service;
    Ref<UIService> _uiService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<SceneObject> _content;
    QList<BookOffer> _offers;
    int _build = 0;
};

/// A book of the offer form, with the button that adds it to the offer or takes it out.
class BookItem final : public Component {
public:
    static void Describe(Describer<BookItem>& d);
    void Init(Ref<Book> book, Action<int> onAdd, Action<int> onDelete, bool isAddedBook);
    void UpdateContent(const Book& book);
    void OnAddClick();
    void OnDeleteClick();

private:
    Ref<UILabel> _idText, _bookNameText;
    Ref<SceneObject> _removeButton, _addButton;
    Ref<Book> _book;
    Action<int> _onAdd, _onDelete;
};

/// The form of a new offer: times, kind, discount, block and books. A save is sent once; clicks meanwhile are ignored.
class CreateBookOfferDialog final : public Component {
public:
    static void Describe(Describer<CreateBookOfferDialog>& d);
    Task<> Init(Action<> onSave);

    void UpdateOfferTypeDropdown();
    void UpdateChoiceTypeDropdown();
    void OnOfferTypeChanged(int index, const QString& value);
    void OnChoiceTypeChanged(int index, const QString& value);
    Task<> UpdateBooks();
    void OnAddBook(int id);
    void OnDeleteBook(int id);
    void OnCurrentTimeToggle(bool value);
    void OnShowAsBlockToggle(bool value);
    void OnSaveClick();
    void PrepareBookOffer(const QDateTime& showTimeDate, const QDateTime& endTimeDate);
    Task<bool> AddOffer();
    void ShowFailedAlert(const QString& message);
    void ShowAlertAddOfferFailed();
    void OnCloseClick();
    void Close();

    const BookOffer& Offer() const { return _offer; }
    bool Saving() const;
    /// "dd.MM.yyyy HH:mm" exactly, as a wall-clock reading; invalid otherwise and past 2038-01-19 03:14:07.
    static QDateTime ParseTime(const QString& text);

private:
    Task<bool> FillBooks(QList<Ref<Book>> books, Ref<SceneObject> container, bool added, int build);

    Ref<IL10nService> _l10n;
    Ref<UIService> _uiService;
    Ref<BookService> _bookService;
    Ref<WebBookOfferService> _service;
    IoCProvider<DialogManager> _dialogManager;
    Ref<InputField> _startTimeInput, _endTimeInput, _percentInput, _blockNameInput;
    Ref<Dropdown> _offerTypeDropdown, _choiceTypeDropdown;
    Ref<Toggle> _showAsBlockToggle;
    ShownForm _shown;
    Ref<SceneObject> _allBookContent, _addedBookContent;

    BookOffer _offer;
    Action<> _onSave;
    bool _useCurrentTime = false;
    QList<Ref<Book>> _books;
    QList<Ref<Book>> _addedBooks;
    Ref<Button> _confirmButton;
    /// A save under way holds the form: a second click would store the offer twice.
    Ref<FormSubmit> _request;
    int _booksBuild = 0;
};

} // namespace Taleon::Editor
