/*
 * Shows one book's description tab and lets the user edit, publish, announce or tag the book
 * through dialogs. The panel, its edit and tags dialogs and whoever opened the panel work on one
 * shared book object, so a change is written into that object rather than replacing it, and the
 * labels and buttons are then redrawn from it. Publishing runs in two steps, first the status and
 * then the state, each with its own server request. The tags dialog edits a private copy of the
 * tag list, with one row per tag, and gives it to the book after a successful save.
 */
#include "editor/books/ui/BookDescriptionPanel.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "editor/base/api/StoredTexts.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/DiscardQuestion.h"
#include "editor/base/dialogs/RequestFailure.h"
#include "editor/base/users/UserService.h"
#include "editor/library/service/BookService.h"
#include "editor/library/ui/BooksUi.h"
#include "editor/library/ui/EditBookDialog.h"
#include "game/books/model/Book.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Asset.h"
#include "resources/ResourceService.h"

namespace Taleon::Editor {

// The strings name objects inside the template, so renaming one there means renaming it here too.
// Init uses the injected services and bound controls straight away.
void BookDescriptionPanel::Describe(Describer<BookDescriptionPanel>& d) {
    d.Template("UI/BookDetail/pfBookDescriptionPanel@main");
    d.Inject(&BookDescriptionPanel::_bookService, &BookDescriptionPanel::_dialogManager,
             &BookDescriptionPanel::_translator, &BookDescriptionPanel::_resourceService,
             &BookDescriptionPanel::_userService);
    d.Bind("TitleText", &BookDescriptionPanel::_titleText);
    d.Bind("DescriptionText", &BookDescriptionPanel::_descriptionText);
    d.Bind("BookIdText", &BookDescriptionPanel::_bookIdText);
    d.Bind("PublishButton", &BookDescriptionPanel::_publishButton);
    d.Bind("PublishLabel", &BookDescriptionPanel::_publishLabel);
    d.Bind("AnnouncementButton", &BookDescriptionPanel::_announcementButton);
    d.Bind("AnnouncementLabel", &BookDescriptionPanel::_announcementLabel);
    d.Bind("CoverImage", &BookDescriptionPanel::_coverImage);
    d.Bind("StatusImage", &BookDescriptionPanel::_statusImage);
    d.Bind("EditButton", &BookDescriptionPanel::_editButton);
    d.Bind("OldBookContainer", &BookDescriptionPanel::_oldBookContainer);
    d.OnClick("EditButton", &BookDescriptionPanel::OnEditClick);
    d.OnClick("TagsButton", &BookDescriptionPanel::OnTagsClick);
    d.OnClick("PublishButton", &BookDescriptionPanel::OnPublishClick);
    d.OnClick("AnnouncementButton", &BookDescriptionPanel::OnAnnounceClick);
    d.Created(&BookDescriptionPanel::Init);
}

// The book is stored first because all the calls below read it. The cover and the publish icon
// load in tasks that are not awaited, so texts, labels and buttons are set without waiting for
// pictures.
void BookDescriptionPanel::Init(Ref<Book> book, Action<> onUpdateTopPanelTitle) {
    _book = std::move(book);
    _onUpdateTopPanelTitle = std::move(onUpdateTopPanelTitle);
    LoadCover();
    UpdateInfo();
    UpdatePublishState();
    UpdateAnnounceState();
    UpdateButtonsVisibility();
}

void BookDescriptionPanel::UpdateInfo() {
    _titleText->RenderText(_book->Title);
    _descriptionText->RenderText(_book->Summary);
    _oldBookContainer->SetActive(_book->OldBook);
    _bookIdText->RenderText(_translator->Message("#editorBookId", {{"bookId", QString::number(_book->Id)}}));
}

/// The cover, and the book's title drawn over it.
Task<> BookDescriptionPanel::LoadCover() {
    const Ref<Sprite> cover = co_await _bookService->LoadCover(_book);
    _coverImage->SetSprite(cover);
    _coverImage->SetSliced(false);
    // The native size comes from the picture, so with no cover the image keeps the size it had.
    if (cover) {
        _coverImage->SetNativeSize();
    }
    // The title template is instantiated as a child of the cover image's object. UpdateCover
    // relies on that to find and remove it before a reload.
    const Ref<ObjectTemplate> title = co_await _bookService->LoadTitleTemplate(_book->Id, _book->TitleTemplateName());
    if (title) {
        title->Instantiate(_coverImage->Owner());
    }
}

Task<> BookDescriptionPanel::UpdateCover() {
    // LoadCover adds a title object on each run and removes none, so without this loop a second
    // title would be drawn over the first. It clears all the children of the cover image, so
    // anything else placed there goes as well.
    for (const Ref<SceneObject>& child : _coverImage->Owner()->Children()) {
        child->DestroyImmediate();
    }
    co_await LoadCover();
}

Task<> BookDescriptionPanel::UpdatePublishState() {
    // Any status other than DRAFT counts as released here, the same test that OnPublishClick uses
    // to choose its question.
    const bool released = _book->Status != PublishStatus::DRAFT;
    // The label names what a click will do, not the present status: a draft reads "#publish", a
    // released book "#unpublish".
    _publishLabel->SetText(released ? "#unpublish" : "#publish");
    // The label is set before this wait, so it is right even while the icon loads. If no icon
    // comes back, the previous one stays.
    const Ref<Sprite> icon = co_await _resourceService->LoadSpriteAsync(released ? PUBLISH : DRAFT);
    if (icon) {
        _statusImage->SetSprite(icon);
    }
}

void BookDescriptionPanel::UpdateAnnounceState() {
    // As with publishing, the label offers the opposite of the present state. Any state but
    // ANNOUNCED, for instance UPDATED, offers to announce.
    _announcementLabel->SetText(_book->State == BookStates::ANNOUNCED ? "#unannounce" : "#announce");
}

// Depends on both the user's role and the book's status, so it has to run again after a status
// change. An administrator viewing a released book gets the publish button but not the
// announcement button, which is for drafts.
void BookDescriptionPanel::UpdateButtonsVisibility() {
    const UserRole role = _userService->Current().Role;
    _publishButton->SetActive(UserRoleExtensions::IsGreaterOrEquals(role, UserRole::ADMIN));
    _editButton->SetActive(UserRoleExtensions::IsGreaterOrEquals(role, UserRole::REVIEWER));
    _announcementButton->SetActive(UserRoleExtensions::IsGreaterOrEquals(role, UserRole::ADMIN) &&
                                   _book->Status == PublishStatus::DRAFT);
}

// Takes message keys and translates them itself. The last argument is an empty action, so the
// panel does nothing when the question is declined.
void BookDescriptionPanel::Ask(const char* titleKey, const char* messageKey, Action<> yes) {
    _dialogManager.Require()->ShowModal<Confirm>(_translator->Message(titleKey), _translator->Message(messageKey),
                                                 std::move(yes), Action<>());
}

void BookDescriptionPanel::OnPublishClick() {
    if (_book->Status != PublishStatus::DRAFT) {
        Ask("#publishConfirmTitle", "#unpublishBookMessage", Bind(this, [this] { UnpublishBook(); }));
    } else {
        Ask("#publishConfirmTitle", "#publishBookMessage", Bind(this, [this] { PublishBook(); }));
    }
}

Task<> BookDescriptionPanel::PublishBook() {
    // A refused publish ends here, with the book's status, label and icon as they were.
    if (!co_await _bookService->Publish(_book->Id)) {
        co_return;
    }
    // The status must be set before the two calls below: UpdatePublishState reads it at once, and
    // ChangeBookState reads it through UpdateButtonsVisibility, which then hides the announcement
    // button.
    _book->Status = PublishStatus::RELEASED;
    UpdatePublishState();
    ChangeBookState(BookStates::UPDATED);
}

Task<> BookDescriptionPanel::UnpublishBook() {
    // If this throws, the lines below are skipped and the book keeps its released status.
    co_await _bookService->Unpublish(_book->Id);
    _book->Status = PublishStatus::DRAFT;
    UpdatePublishState();
    // Clears the UPDATED state given on publishing. With the status back at DRAFT, the button
    // refresh in there can show the announcement button to administrators again.
    ChangeBookState(BookStates::NO_CHANGES);
}

void BookDescriptionPanel::OnAnnounceClick() {
    if (_book->State == BookStates::ANNOUNCED) {
        Ask("#announceConfirmTitle", "#unannounceBookMessage",
            Bind(this, [this] { ChangeBookState(BookStates::NO_CHANGES); }));
    } else {
        Ask("#announceConfirmTitle", "#announceBookMessage",
            Bind(this, [this] { ChangeBookState(BookStates::ANNOUNCED); }));
    }
}

// Shared last step of publishing, unpublishing and announcing. The state is written to the book
// after the server accepts it, so on a refusal the announcement label and the buttons keep their
// look.
Task<> BookDescriptionPanel::ChangeBookState(int state) {
    if (!co_await _bookService->UpdateState(_book->Id, state)) {
        co_return;
    }
    _book->State = state;
    UpdateAnnounceState();
    UpdateButtonsVisibility();
}

void BookDescriptionPanel::OnEditClick() {
    _dialogManager.Require()->ShowModal<EditBookDialog>(
        _translator->Message("#bookEdit"), _book,
        EditBookDialog::SaveCallback(
            [self = WeakRef<BookDescriptionPanel>(this)](Ref<Book> book, std::optional<QList<int>> userIds) {
                // The dialog holds the panel weakly, because the panel may be gone by the time the
                // user saves. In that case an empty task is returned and no update is sent from
                // here.
                const Ref<BookDescriptionPanel> panel = self.Lock();
                return panel ? panel->OnSaveBook(std::move(book), std::move(userIds)) : Task<>();
            }));
}

/// The shown book takes the edited values once the server has them, so that a refused edit shows nothing it lacks.
Task<> BookDescriptionPanel::OnSaveBook(Ref<Book> book, std::optional<QList<int>> userIds) {
    co_await _bookService->UpdateBook(book, std::move(userIds));
    *_book = *book;
    // Runs after the values are copied into the shared book, since the top panel's title is read
    // from that same object. Copying into it, instead of pointing _book at the edited one, is what
    // lets other holders see the new title.
    if (_onUpdateTopPanelTitle) {
        _onUpdateTopPanelTitle();
    }
    UpdateInfo();
    // The edit may have changed the cover or the title template, so both are loaded again.
    co_await UpdateCover();
}

void BookDescriptionPanel::OnTagsClick() {
    _dialogManager.Require()->ShowModal<TagsBookDialog>(_book->Id, _book);
}

void TagsBookDialog::Describe(Describer<TagsBookDialog>& d) {
    d.Template("UI/Book/Tags/pfTagsBookDialog@main").Fog(EDITOR_FOG);
    d.Inject(&TagsBookDialog::_dialogManager, &TagsBookDialog::_bookService, &TagsBookDialog::_uiService,
             &TagsBookDialog::_translator, &TagsBookDialog::_userService);
    d.Bind("TagInput", &TagsBookDialog::_tagInput);
    d.Bind("TagsContent", &TagsBookDialog::_tagsContent);
    d.OnClick("TagsAddButton", &TagsBookDialog::OnTagsAddButton);
    d.OnClick("SaveButton", &TagsBookDialog::OnSaveClick);
    d.OnClick("CloseButton", &TagsBookDialog::OnCloseClick);
    d.Created(&TagsBookDialog::Init);
}

void TagsBookDialog::Init(int bookId, Ref<Book> book) {
    _bookId = bookId;
    _book = std::move(book);
    // A copy, so adding and deleting rows leaves the book's own list alone until a save succeeds.
    // OnCloseClick compares the two lists to find unsaved changes.
    _tags = _book->Tags;
    // A role that may not change the book reads its tags: the server would refuse the save, so nothing that adds,
    // deletes or saves a tag is shown.
    _mayChange = _userService->IsBookAllowed(bookId);
    for (const char* control : {"TagInput", "TagsAddButton", "SaveButton"}) {
        Owner()->FindDescendant(control)->SetActive(_mayChange);
    }
    FillContent();
}

Action<QString> TagsBookDialog::DeleteAction() {
    // An empty action is how a row learns that it is read-only: TagsBookSlot hides its delete
    // button when it gets one.
    return _mayChange ? Action<QString>(Bind(this, &TagsBookDialog::OnDeleteTag)) : Action<QString>();
}

/// Walks a copy: a tag added or deleted meanwhile has its own row already.
Task<> TagsBookDialog::FillContent() {
    const QStringList tags = _tags;
    for (const QString& tag : tags) {
        co_await _uiService->CreateAsync<TagsBookSlot>(_tagsContent, tag, DeleteAction());
    }
}

// The checks for an empty or repeated tag come before the waiting check, so their alerts appear
// even during another add or a save. The comparison is exact and case-sensitive: with "drama" in
// the list, "drama" is refused while "Drama" is accepted.
Task<> TagsBookDialog::OnTagsAddButton() {
    const QString tag = _tagInput->Text();
    if (tag.isEmpty()) {
        ShowAlert("#tagIsNull");
        co_return;
    }
    if (_tags.contains(tag)) {
        ShowAlert("#tagExists");
        co_return;
    }
    if (_isWaiting || !_mayChange) {
        co_return;
    }
    // Blocks a further add or save until the row exists. The catch block resets the flag before
    // rethrowing, as otherwise one failed row would leave both buttons dead for the life of the
    // dialog.
    _isWaiting = true;
    try {
        // The tag joins the list before its row is created, so the row's delete button finds it
        // from the start.
        _tags.append(tag);
        co_await _uiService->CreateAsync<TagsBookSlot>(_tagsContent, tag, DeleteAction());
        // Not awaited, so the field is emptied without waiting the three seconds of the effect.
        PlayEffectOnStoryEnd(tag);
        _tagInput->SetText(QString());
    } catch (...) {
        _isWaiting = false;
        throw;
    }
    _isWaiting = false;
}

Task<> TagsBookDialog::PlayEffectOnStoryEnd(QString newTag) {
    // The typed tag is lowercased and the constant is already in lower case, so "Завершена"
    // matches as well. The constant holds raw UTF-8 bytes and has to be decoded before comparing.
    if (newTag.toLower() != QString::fromUtf8(STORY_END_TAG)) {
        co_return;
    }
    const Ref<ObjectTemplate> effectTemplate = ObjectTemplate::FindEmbedded(EFFECT);
    if (!effectTemplate) {
        co_return;
    }
    // The effect is a child of the dialog, and the wait below is tied to the dialog's destroy
    // token, so neither is meant to outlast the dialog.
    const Ref<SceneObject> effect = effectTemplate->Instantiate(Owner());
    co_await Delay(EFFECT_SECONDS, Owner()->DestroyToken());
    effect->Destroy();
}

void TagsBookDialog::OnDeleteTag(const QString& tag) {
    // Removes one occurrence, in step with the single row that is being deleted. The change stays
    // in the dialog's copy until it is saved.
    if (!_tags.removeOne(tag)) {
        ShowAlert("#tagNotRemoved");
    }
}

Task<> TagsBookDialog::OnSaveClick() {
    if (_isWaiting || !_mayChange) {
        co_return;
    }
    _isWaiting = true;
    // The general message covers both a plain refusal and an unexpected exception. A TextNotStored
    // failure replaces it with its own text.
    QString failure = _translator->Message("#tagsNotSaved");
    bool saved = false;
    // Rows can still be deleted while the request runs, so the list is frozen here. If [a, b] is
    // sent and b is deleted meanwhile, the book still takes [a, b], which is what the server
    // stored.
    const QStringList sent = _tags;
    try {
        saved = co_await _bookService.Require()->UpdateTags(_bookId, sent);
    } catch (const TextNotStored& notStored) {
        failure = RequestFailure::Text(notStored);
    } catch (const std::exception& exception) {
        LoggerFactory::GetLogger<TagsBookDialog>()->Error("Book Tags Save Error: " +
                                                          QString::fromUtf8(exception.what()));
    }
    // Reset on success and failure alike. After a failure the dialog stays open with its list, and
    // the user can save again.
    _isWaiting = false;
    if (saved) {
        _book->Tags = sent;
        Close();
    } else {
        _dialogManager.Require()->ShowModal<Alert>(failure, Action<>());
    }
}

void TagsBookDialog::OnCloseClick() {
    // The field starts empty and is emptied by each add: what it holds was typed and not added. A tag added or
    // deleted and not saved changes the book's list.
    const FormChange change = TypedIf(!_tagInput->Text().isEmpty()) | ChangedIf(_tags != _book->Tags);
    // The list comparison respects order: deleting "a" from [a, b] and adding it again gives [b,
    // a], which counts as a change and brings up the question.
    CloseUnlessKept(*_dialogManager.Require(), *_translator, change, Action<>(Bind(this, [this] { Close(); })));
}

void TagsBookDialog::Close() {
    _dialogManager.Require()->Hide(Owner());
}

void TagsBookDialog::ShowAlert(const char* key) {
    _dialogManager.Require()->ShowModal<Alert>(_translator->Message(key), Action<>());
}

void TagsBookSlot::Describe(Describer<TagsBookSlot>& d) {
    d.Template("UI/Book/Tags/pfTagsBookSlot@main");
    d.Bind("TitleText", &TagsBookSlot::_titleText);
    d.OnClick("DeleteButton", &TagsBookSlot::OnDeleteButton);
    d.Created(&TagsBookSlot::Init);
}

/// Without `onDelete` the tag is only shown, with no delete button.
void TagsBookSlot::Init(const QString& tag, Action<QString> onDelete) {
    _tag = tag;
    _onDelete = std::move(onDelete);
    _titleText->SetText(tag);
    Owner()->FindDescendant("DeleteButton")->SetActive(bool(_onDelete));
}

void TagsBookSlot::OnDeleteButton() {
    if (!_onDelete) {
        return;
    }
    // The callback runs before the row is destroyed, because the tag and the action both belong to
    // this component.
    _onDelete(_tag);
    Owner()->Destroy();
}

} // namespace Taleon::Editor
