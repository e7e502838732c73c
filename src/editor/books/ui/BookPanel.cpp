/*
 * Provides the tiles of the book grid and a selectable cover thumbnail. A book tile draws itself
 * once from its book, opens the detail screen on a click, and takes itself out of the grid after a
 * confirmed delete. The creating tile opens the edit dialog on a blank book, sends the result to
 * the server and passes the stored book to its callback. The thumbnail just reports its name when
 * clicked and leaves the selection to its owner.
 */
#include "editor/books/ui/BookPanel.h"

#include "core/scene/SpriteUtils.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/users/UserService.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/library/service/BookService.h"
#include "editor/library/ui/EditBookDialog.h"
#include "resources/ResourceService.h"

namespace Taleon::Editor {

void BookPanel::Describe(Describer<BookPanel>& d) {
    d.Template("UI/Book/pfBookPanel@main");
    d.Inject(&BookPanel::_resourceService, &BookPanel::_screenManager, &BookPanel::_dialogManager,
             &BookPanel::_translator, &BookPanel::_bookService, &BookPanel::_userService);
    d.Bind("TitleText", &BookPanel::_titleText);
    d.Bind("StatusImage", &BookPanel::_statusImage);
    d.Bind("ImageContainer", &BookPanel::_imageContainer);
    d.Bind("DeleteButton", &BookPanel::_deleteButton);
    d.OnClick("", &BookPanel::OnClick);
    d.OnClick("DeleteButton", &BookPanel::OnDeleteClick);
    d.Created(&BookPanel::Init);
}

// The book is stored before LoadCover and UpdateStatus, which load their pictures in the
// background while the title and the delete button are set at once.
void BookPanel::Init(Ref<Book> book) {
    _book = std::move(book);
    // The prefix exists only in the label. The book's own title stays without it, and the delete
    // question uses that one.
    _titleText->RenderText(TITLE_PREFIX + _book->Title);
    LoadCover();
    UpdateStatus(_book->Status);
    _deleteButton->SetActive(UserRoleExtensions::IsGreaterOrEquals(_userService->Current().Role, UserRole::ADMIN));
}

/// The tile shows the banner; without one the template's picture stays.
Task<> BookPanel::LoadCover() {
    const Ref<Sprite> banner = co_await _bookService->LoadBanner(_book);
    _imageContainer->SetSprite(SpriteUtils::CreateBordered(banner));
}

void BookPanel::UpdateStatus(int status) {
    // Only RELEASED changes the icon; for any other status the template's own picture stays.
    if (status != PublishStatus::RELEASED) {
        return;
    }
    _resourceService->LoadSprite(
        PUBLISH,
        [this](const Ref<Sprite>& icon) {
            // If the icon could not be loaded, the template's picture is kept.
            if (icon) {
                _statusImage->SetSprite(icon);
            }
        },
        this);
}

void BookPanel::OnClick() {
    // The detail screen gets the same book object that this tile holds, not a copy, so edits made
    // there are visible through GetBook.
    _screenManager->LoadScreen<BookDetailScreen>(_book);
}

void BookPanel::OnDeleteClick() {
    // The question names the book, as the chapter's names the chapter, so that it is plain which one goes.
    const QString title = _book->Title.trimmed();
    // The title is trimmed before the test, so one made of spaces counts as untitled and gets the
    // message without a name. A title of "  Winter " is asked about as "Winter".
    const QString question = title.isEmpty() ? _translator->Message("#removeUntitledBookMessage")
                                             : _translator->Message("#removeBookMessage", {{"title", title}});
    _dialogManager.Require()->ShowModal<ConfirmKeeping>(_translator->Message("#removeTitle"), question,
                                                        Action<>(Bind(this, [this] { DeleteBook(); })), Action<>());
}

Task<> BookPanel::DeleteBook() {
    // The tile goes after the server call. If that call throws, Remove is skipped and the book
    // stays in the grid.
    co_await _bookService->Delete(_book->Id);
    Remove();
}

void BookPanel::Remove() {
    // Detaching comes first so that the grid stops counting the tile at once, without depending on
    // when Destroy takes effect.
    Owner()->SetParent(nullptr);
    Owner()->Destroy();
}

void CreateBookPanel::Describe(Describer<CreateBookPanel>& d) {
    d.Template("UI/Book/pfCreateBookPanel@main");
    d.Inject(&CreateBookPanel::_dialogManager, &CreateBookPanel::_translator, &CreateBookPanel::_bookService);
    d.OnClick("", &CreateBookPanel::OnClick);
    d.Created(&CreateBookPanel::Init);
}

void CreateBookPanel::Init(Action<Ref<Book>> onCreated) {
    _onCreated = std::move(onCreated);
}

void CreateBookPanel::OnClick() {
    // A new book for each click, so values typed into a dialog that was then closed do not turn up
    // in the next one.
    const Ref<Book> book = New<Book>();
    _dialogManager.Require()->ShowModal<EditBookDialog>(
        _translator->Message("#bookCreate"), book,
        EditBookDialog::SaveCallback(
            [self = WeakRef<CreateBookPanel>(this)](Ref<Book> edited, std::optional<QList<int>> userIds) {
                // The tile may be gone when the dialog saves. An empty task is then returned and
                // no book is created.
                const Ref<CreateBookPanel> panel = self.Lock();
                return panel ? panel->CreateBook(std::move(edited), std::move(userIds)) : Task<>();
            }));
}

/// The screen gets the server's book, with its id, not the edited one.
Task<> CreateBookPanel::CreateBook(Ref<Book> book, std::optional<QList<int>> userIds) {
    const Ref<Book> created = co_await _bookService->Create(std::move(book), std::move(userIds));
    // Without a stored book there is nothing to hand on, so the callback is never given a null
    // one.
    if (_onCreated && created) {
        _onCreated(created);
    }
}

void CoverItemPanel::Describe(Describer<CoverItemPanel>& d) {
    d.Template("UI/BookDetail/pfCoverItem@main");
    d.Bind("Image", &CoverItemPanel::_image);
    d.Bind("Selection", &CoverItemPanel::_selection);
    d.OnClick("", &CoverItemPanel::OnClick);
    d.Created(&CoverItemPanel::Init);
}

void CoverItemPanel::Init(Ref<Sprite> picture, const QString& coverName, Action<QString> callback, bool selected) {
    // The picture is set before SetNativeSize, which takes its size from it.
    _image->SetSprite(picture);
    _image->SetSliced(false);
    _image->SetNativeSize();
    _coverName = coverName;
    _callback = std::move(callback);
    ChangeSelection(selected);
}

// Called by Init and by the owner. A click does not move the selection, so whoever handles the
// callback has to clear the old thumbnail and mark the new one.
void CoverItemPanel::ChangeSelection(bool selected) {
    _selection->SetActive(selected);
}

void CoverItemPanel::OnClick() {
    // The callback is optional; without one the thumbnail is just a picture and ignores clicks.
    if (_callback) {
        _callback(_coverName);
    }
}

} // namespace Taleon::Editor
