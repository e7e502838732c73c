/*
 * Builds the two modal forms for a chapter's description: one edits an existing chapter and can
 * also publish or delete it, the other collects a new one. Neither writes a chapter itself: the
 * typed values go to the callback handed to Init, wrapped in a FormSubmit request. In both, Init
 * fills the fields, runs the validation once and takes the ShownForm snapshot last, which the
 * close button consults later. Publishing has a path of its own: a question, then a check with the
 * chapter service, then the caller's callback.
 */
#include "editor/books/chapters/ui/ChapterDialogs.h"

#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/DiscardQuestion.h"
#include "editor/base/dialogs/FormSubmit.h"
#include "editor/base/users/UserService.h"
#include "editor/library/service/BookService.h"
#include "editor/library/service/ChapterService.h"
#include "editor/library/ui/BooksUi.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

// The enum names serve as the option values, which lets SelectedPrice parse the choice back. The
// options go in before the value, so that there is something to select.
void FillPrices(Dropdown& dropdown, const IL10nService& translator, PriceType selected) {
    QStringList names;
    for (const PriceType price : EnumValues<PriceType>()) {
        names << EnumName(price);
    }
    dropdown.AddOptions(DropdownUtils::ConvertToOptions(names, translator));
    dropdown.SetValue(EnumName(selected));
}

// A value that is no price name, such as an empty one, counts as USUAL, so the save gets a price
// either way.
PriceType SelectedPrice(const Dropdown& dropdown) {
    return ParseEnum<PriceType>(dropdown.Value()).value_or(PriceType::USUAL);
}

/// Under the fields, what the form lacks while Save is off; hidden once nothing does, or where nothing may be saved.
void ShowMissing(UILabel& label, const InputField& title, const InputField& summary, bool saves) {
    const bool noTitle = title.Text().isEmpty();
    const bool noSummary = summary.Text().isEmpty();
    label.Owner()->SetActive(saves && (noTitle || noSummary));
    if (noTitle || noSummary) {
        // With a title typed and no summary the label reads "#chapterNeedsSummary". When nothing
        // is missing the old text stays, since the label is hidden then.
        label.SetText(noTitle && noSummary ? "#chapterNeedsTitleAndSummary"
                      : noTitle            ? "#chapterNeedsTitle"
                                           : "#chapterNeedsSummary");
    }
}

} // namespace

// Init uses the injected services and the bound controls without null checks, so a control added
// here needs a node of the same name in the template.
void ChapterDescriptionDialog::Describe(Describer<ChapterDescriptionDialog>& d) {
    d.Template("UI/Chapter/pfChapterDescriptionDialog@main").Fog(EDITOR_FOG);
    d.Inject(&ChapterDescriptionDialog::_dialogManager, &ChapterDescriptionDialog::_translator,
             &ChapterDescriptionDialog::_chapterService, &ChapterDescriptionDialog::_bookService,
             &ChapterDescriptionDialog::_userService);
    d.Bind("TitleInput", &ChapterDescriptionDialog::_titleInput);
    d.Bind("DescriptionInput", &ChapterDescriptionDialog::_descriptionInput);
    d.Bind("SeasonInput", &ChapterDescriptionDialog::_seasonInput);
    d.Bind("ChapterInput", &ChapterDescriptionDialog::_chapterInput);
    d.Bind("PriceDropdown", &ChapterDescriptionDialog::_priceDropdown);
    d.Bind("SaveButton", &ChapterDescriptionDialog::_saveButton);
    d.Bind("PublishButton", &ChapterDescriptionDialog::_publishButton);
    d.Bind("PublishLabel", &ChapterDescriptionDialog::_publishLabel);
    d.Bind("MissingText", &ChapterDescriptionDialog::_missingText);
    d.Bind("DeleteButton", &ChapterDescriptionDialog::_deleteButton);
    d.OnClick("CloseButton", &ChapterDescriptionDialog::OnCloseClick);
    d.OnClick("SaveButton", &ChapterDescriptionDialog::OnSaveClick);
    d.OnClick("PublishButton", &ChapterDescriptionDialog::OnPublishClick);
    d.OnClick("DeleteButton", &ChapterDescriptionDialog::OnDeleteClick);
    d.Created(&ChapterDescriptionDialog::Init);
}

// The chapter is the caller's own object, not a copy, and this form only reads it. Each callback
// may be empty: without `onSave` the save button merely closes the form, and without the other two
// nothing is published or deleted.
void ChapterDescriptionDialog::Init(Ref<Chapter> chapter, bool readOnly, SaveAction onSave, Action<> onPublish,
                                    Action<> onDelete) {
    _chapter = std::move(chapter);
    _readOnly = readOnly;
    _onSave = std::move(onSave);
    _request = New<FormSubmit>(this, _saveButton, FormSubmit::Kind::EDIT);
    _onPublish = std::move(onPublish);
    _onDelete = std::move(onDelete);

    // The controls report what code writes into them too, so they are filled before anybody listens.
    _titleInput->SetText(_chapter->Title.value_or(QString()));
    _descriptionInput->SetText(_chapter->Summary.value_or(QString()));
    FillPrices(*_priceDropdown, *_translator, _chapter->PriceType);
    _seasonInput->SetValue(_chapter->Season);
    _chapterInput->SetValue(_chapter->Serie);
    // Validation reads the title and the summary, so a change of season or number needs no
    // listener.
    for (const Ref<InputField>& input : {_titleInput, _descriptionInput}) {
        input->OnValueChanged.Subscribe(this, [this](const QString&) { ValidateSaveButton(); });
    }
    _priceDropdown->OnDropdownValueChanged.Subscribe(this, [this](int, const QString&) { ValidateSaveButton(); });

    // The label offers the opposite of the present state: status 0 gives "#openAccess", any other
    // status "#closeAccess".
    _publishLabel->SetText(_chapter->Status != 0 ? "#closeAccess" : "#openAccess");
    // Current() throws while nobody is logged in, so the form can be opened only for a logged-in
    // user.
    const bool isAdmin = UserRoleExtensions::IsGreaterOrEquals(_userService->Current().Role, UserRole::ADMIN);
    // A published chapter has to be unpublished before even an admin is offered its deletion.
    _deleteButton->SetActive(isAdmin && _chapter->Status == 0);
    _titleInput->SetInteractable(!_readOnly);
    _descriptionInput->SetInteractable(!_readOnly);
    _priceDropdown->SetInteractable(!_readOnly);
    _seasonInput->SetInteractable(!_readOnly);
    _chapterInput->SetInteractable(!_readOnly);
    // A number that may not change shows no steps.
    for (const char* step : {"SeasonInputDown", "SeasonInputUp", "ChapterInputDown", "ChapterInputUp"}) {
        Owner()->FindDescendant(step)->SetActive(!_readOnly);
    }
    _saveButton->Owner()->SetActive(!_readOnly);
    // This depends on the role alone: an admin can publish from a read-only form too, though Save
    // is hidden there.
    _publishButton->SetActive(isAdmin);
    // Called by hand because the fields were filled before the subscriptions, so nothing has set
    // the save button or the missing text yet.
    ValidateSaveButton();
    // Taken last, so that what Init writes is part of the starting state. A stored summary of 300
    // characters has been cut to 250 by now, and the cut is not taken for the author's edit.
    _shown = ShownForm(Owner());
}

void ChapterDescriptionDialog::Start() {
    // In a read-only form Init has made the title not interactable, and the focus is left alone.
    if (_titleInput->IsInteractable()) {
        _titleInput->SetFocused(true);
    }
}

/// A longer summary is cut; the cut text reports a change of its own, which validates again.
void ChapterDescriptionDialog::ValidateSaveButton() {
    const QString summary = _descriptionInput->Text();
    // A summary of exactly 250 passes; one of 260 keeps its first 250. The return leaves the
    // button and the missing text to the nested call that SetText sets off, which finds 250 and
    // goes on past this check.
    if (summary.size() > SUMMARY_LENGTH) {
        _descriptionInput->SetText(summary.left(SUMMARY_LENGTH));
        return;
    }
    _saveButton->SetInteractable(!_titleInput->Text().isEmpty() && !summary.isEmpty());
    ShowMissing(*_missingText, *_titleInput, *_descriptionInput, !_readOnly);
}

void ChapterDescriptionDialog::OnSaveClick() {
    if (!_onSave) {
        Close();
        return;
    }
    // The values are copied at the click, so typing while the request runs does not alter what is
    // sent. The callback is copied as well, so the closure needs nothing from the dialog. The
    // price comes before the two numbers here, while DescriptionDialog's SaveAction takes it last.
    _request->Send([onSave = _onSave, title = _titleInput->Text(), summary = _descriptionInput->Text(),
                    price = SelectedPrice(*_priceDropdown), season = _seasonInput->Value(),
                    serie = _chapterInput->Value()] { return onSave(title, summary, price, season, serie); });
}

// Only builds and shows the question; nothing changes until it is confirmed.
Task<> ChapterDescriptionDialog::OnPublishClick() {
    const Ref<ChapterDescriptionDialog> self(this);
    // The question names the chapter and says which way its readers go: a chapter of a book that is not published
    // reaches them only with the book.
    const Substitutions chapter{{"index", QString::number(_chapter->Index)},
                                {"title", _chapter->Title.value_or(QString())}};
    // This text fits a published chapter and is replaced below for status 0. Unpublishing needs
    // nothing from the book, so its question appears without a request.
    QString message = _translator->Message("#unpublishChapterMessage", chapter);
    if (_chapter->Status == 0) {
        const Ref<Book> book = co_await _bookService->Get(_chapter->BookId);
        // The dialog may have gone while the book was loading, so its members are touched only
        // after this test.
        if (!self) {
            co_return;
        }
        message = _translator->Message(book->Status == PublishStatus::RELEASED ? "#publishChapterMessage"
                                                                               : "#publishChapterBookDraftMessage",
                                       chapter);
        // With 10 chapters planned, chapter 10 adds nothing, while chapter 11 adds the sentence
        // that names both numbers.
        if (_chapter->Index > book->ChaptersPlanned) {
            message +=
                u' ' + _translator->Message("#publishPastPlan", {{"index", QString::number(_chapter->Index)},
                                                                 {"planned", QString::number(book->ChaptersPlanned)}});
        }
    }
    // Confirming goes on to AskServerAndPublish; the empty last action means that declining leaves
    // the form open as it was.
    _dialogManager.Require()->ShowModal<Confirm>(_translator->Message("#publishTitle"), message,
                                                 Action<>(Bind(this, [this] { AskServerAndPublish(); })), Action<>());
}

// Asks whether the change is allowed and leaves the change itself to the callback. A refusal shows
// an alert and keeps the form open, so that nothing typed is lost.
Task<> ChapterDescriptionDialog::AskServerAndPublish() {
    const bool allowed = _chapter->Status == 1 ? co_await _chapterService->CanUnpublish(_chapter->BookId, _chapter->Id)
                                               : co_await _chapterService->CanPublish(_chapter->BookId, _chapter->Id);
    if (!allowed) {
        _dialogManager.Require()->ShowModal<Alert>(_translator->Message("#changeStatusAlert"), Action<>());
        co_return;
    }
    // The callback returns nothing to wait for, so the form closes without knowing how the
    // publishing ends.
    if (_onPublish) {
        _onPublish();
    }
    Close();
}

void ChapterDescriptionDialog::OnDeleteClick() {
    // The question names the chapter as it is stored, so that it is plain which one goes.
    const QString title = _chapter->Title.value_or(QString()).trimmed();
    // A title of spaces only is empty after the trim, and the chapter is then named by its index
    // alone.
    const QString question =
        title.isEmpty()
            ? _translator->Message("#removeUntitledChapterMessage", {{"index", QString::number(_chapter->Index)}})
            : _translator->Message("#removeChapterMessage",
                                   {{"index", QString::number(_chapter->Index)}, {"title", title}});
    _dialogManager.Require()->ShowModal<ConfirmKeeping>(_translator->Message("#removeTitle"), question,
                                                        Action<>(Bind(this,
                                                                      [this] {
                                                                          // The form closes whether or not a callback was
                                                                          // given. The callback only starts the deletion, so
                                                                          // closing does not mean that the chapter is gone.
                                                                          if (_onDelete) {
                                                                              _onDelete();
                                                                          }
                                                                          Close();
                                                                      })),
                                                        Action<>());
}

void ChapterDescriptionDialog::OnCloseClick() {
    CloseUnlessKept(*_dialogManager.Require(), *_translator, _shown.Change(),
                    Action<>(Bind(this, [this] { Close(); })));
}

// Asks nothing, so it belongs on paths where the decision has been made: a confirmed close, an
// allowed publish, a confirmed deletion, or a save with no callback.
void ChapterDescriptionDialog::Close() {
    _dialogManager.Require()->Hide(Owner());
}

// The shared controls carry the same node names as in the edit form, but the template is another
// one: it has a heading to fill and nothing bound for publishing or deleting.
void DescriptionDialog::Describe(Describer<DescriptionDialog>& d) {
    d.Template("UI/Chapter/pfDescriptionDialog@main").Fog(EDITOR_FOG);
    d.Inject(&DescriptionDialog::_dialogManager, &DescriptionDialog::_translator);
    d.Bind("TitleText", &DescriptionDialog::_titleText);
    d.Bind("TitleInput", &DescriptionDialog::_titleInput);
    d.Bind("DescriptionInput", &DescriptionDialog::_descriptionInput);
    d.Bind("SeasonInput", &DescriptionDialog::_seasonInput);
    d.Bind("ChapterInput", &DescriptionDialog::_chapterInput);
    d.Bind("PriceDropdown", &DescriptionDialog::_priceDropdown);
    d.Bind("SaveButton", &DescriptionDialog::_saveButton);
    d.Bind("MissingText", &DescriptionDialog::_missingText);
    d.OnClick("CloseButton", &DescriptionDialog::OnCloseClick);
    d.OnClick("SaveButton", &DescriptionDialog::OnSaveClick);
    d.Created(&DescriptionDialog::Init);
}

void DescriptionDialog::Start() {
    if (_titleInput->IsInteractable()) {
        _titleInput->SetFocused(true);
    }
}

// `title` and `description` prefill the form and may be empty; Save then starts switched off, with
// the missing text shown.
void DescriptionDialog::Init(const QString& dialogTitle, const QString& title, const QString& description,
                             SaveAction onSave, int season, int serie) {
    _onSave = std::move(onSave);
    _seasonInput->SetValue(season);
    _chapterInput->SetValue(serie);
    _request = New<FormSubmit>(this, _saveButton, FormSubmit::Kind::CREATE);
    _titleText->RenderText(dialogTitle);
    _titleInput->SetText(title);
    _descriptionInput->SetText(description);
    for (const Ref<InputField>& input : {_titleInput, _descriptionInput}) {
        input->OnValueChanged.Subscribe(this, [this](const QString&) { OnValueChanged(); });
    }
    // A new chapter starts at the usual price. The dropdown has no listener, as the price plays no
    // part in whether Save is on.
    FillPrices(*_priceDropdown, *_translator, PriceType::USUAL);
    OnValueChanged();
    // The proposed season and number and the default price are in place by now, so the snapshot
    // holds them as untouched.
    _shown = ShownForm(Owner());
}

void DescriptionDialog::OnValueChanged() {
    _saveButton->SetInteractable(!_titleInput->Text().isEmpty() && !_descriptionInput->Text().isEmpty());
    // This form has no read-only mode, so the missing text may show whenever a field is empty.
    ShowMissing(*_missingText, *_titleInput, *_descriptionInput, true);
}

void DescriptionDialog::OnSaveClick() {
    if (!_onSave) {
        Close();
        return;
    }
    // The order follows this class's SaveAction, with the price last. Season and number are both
    // plain ints, so swapping them would still compile.
    _request->Send([onSave = _onSave, title = _titleInput->Text(), summary = _descriptionInput->Text(),
                    season = _seasonInput->Value(), serie = _chapterInput->Value(),
                    price = SelectedPrice(*_priceDropdown)] { return onSave(title, summary, season, serie, price); });
}

// Text in either field counts as typed, prefilled text included. The snapshot's change is joined
// to that, so that a form with both fields empty can still report a changed control.
void DescriptionDialog::OnCloseClick() {
    CloseUnlessKept(*_dialogManager.Require(), *_translator,
                    TypedIf(!_titleInput->Text().isEmpty() || !_descriptionInput->Text().isEmpty()) | _shown.Change(),
                    Action<>(Bind(this, [this] { Close(); })));
}

void DescriptionDialog::Close() {
    _dialogManager.Require()->Hide(Owner());
}

} // namespace Taleon::Editor
