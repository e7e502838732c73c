/*
 * Finds the books whose characters carry a given item in an appearance or clothes preset, and
 * takes that item out of the ticked ones. A search fills the list of found books and builds one
 * row for each; a removal reads the ticks of those rows, edits and sends each character, then
 * releases the book. Both run behind a wait dialog and share one busy flag, so neither starts
 * while the other is under way. Removal goes book by book and stops at the first one that fails.
 */
#include "editor/admin/olditems/RemoveItemDialog.h"

#include "core/api/ApiException.h"
#include "core/scene/SceneObjectExtensions.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/library/model/Book.h"
#include "editor/library/service/BookService.h"
#include "engine/characters/model/Character.h"
#include "game/common/WaitDialog.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

// Serves both the appearances and the clothes of a character. Slots that hold no item are skipped,
// and the first match ends the walk.
template <class Presets>
bool AnyPresetCarries(const Presets& presets, const QString& itemId) {
    for (const auto& preset : presets) {
        for (const auto& [slot, item] : preset->Items) {
            if (item && item->Id == itemId) {
                return true;
            }
        }
    }
    return false;
}

/// Deletes the entries themselves, whatever the slot: a required slot may be left empty.
template <class Presets>
void RemoveFromPresets(Presets& presets, const QString& itemId) {
    for (const auto& preset : presets) {
        // Walks the keys, not the entries, because the loop removes from `Items` as it goes.
        for (const auto& slot : preset->Items.Keys()) {
            const auto item = preset->Items.Get(slot);
            if (item && item->Id == itemId) {
                preset->Items.Remove(slot);
            }
        }
    }
}

} // namespace

void BookWithOldItem::Describe(Describer<BookWithOldItem>& d) {
    d.Template("UI/Book/pfBookWithOldItem.prefab@main");
    d.Bind("BookId", &BookWithOldItem::_bookId);
    d.Bind("BookName", &BookWithOldItem::_bookName);
    d.Bind("Toggle", &BookWithOldItem::_toggle);
    d.Created(&BookWithOldItem::Init);
}

// The book must be set before `UpdateContent`, which reads its id and title.
void BookWithOldItem::Init(Ref<Editor::Book> book) {
    _book = std::move(book);
    UpdateContent();
}

void BookWithOldItem::UpdateContent() {
    _bookId->RenderText(QString::number(_book->Id));
    _bookName->RenderText(_book->Title);
}

bool BookWithOldItem::IsChoosed() const {
    return _toggle->IsOn();
}

void BookWithOldItem::SetIsChoosed(bool choosed) {
    _toggle->SetIsOn(choosed);
}

void RemoveItemDialog::Describe(Describer<RemoveItemDialog>& d) {
    using Self = RemoveItemDialog;
    d.Template("UI/Book/pfRemoveItemDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_uiService, &Self::_dialogManager, &Self::_bookService, &Self::_characterService, &Self::_l10n);
    d.Bind("Content", &Self::_container);
    d.Bind("ItemTextInput", &Self::_itemInput);
    d.OnClick("SearchButton", &Self::OnSearchClick);
    d.OnClick("RemoveButton", &Self::OnRemoveClick);
    d.OnClick("AllButton", &Self::OnAllClick);
    d.OnClick("NullButton", &Self::OnNullClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

// Records the form as it opens, the state that closing later compares with.
void RemoveItemDialog::Init() {
    _shown = ShownForm(Owner());
}

Task<> RemoveItemDialog::OnSearchClick() {
    // The check and the setting of the flag have no suspension between them, so a second click
    // cannot slip in.
    if (_isHandling) {
        co_return;
    }
    _dialogManager->ShowModal<WaitDialog>();
    _isHandling = true;
    // Read once before the first wait, so that typing during the search does not change what is
    // looked for. An empty id searches nothing and leaves the earlier rows in place.
    const QString itemId = _itemInput->Text();
    try {
        if (!itemId.isEmpty()) {
            // The finds replace the last ones only together with their rows, so that what is ticked is what is found.
            QList<Ref<Editor::Book>> found = co_await FillBooksWithItem(itemId);
            _findedBooks = std::move(found);
            co_await UpdateContent();
        }
    } catch (...) {
        // The flag and the wait dialog are released before the error goes on; otherwise later
        // clicks would be ignored.
        _isHandling = false;
        HideWaitDialog();
        throw;
    }
    _isHandling = false;
    HideWaitDialog();
}

// Books are asked one after another, one character request each, so the time grows with the number
// of books. The found ones keep the order of `GetAll`.
Task<QList<Ref<Editor::Book>>> RemoveItemDialog::FillBooksWithItem(QString itemId) {
    const QList<Ref<Editor::Book>> books = co_await _bookService->GetAll();
    QList<Ref<Editor::Book>> found;
    for (const Ref<Editor::Book>& book : books) {
        if (co_await HasOldItem(itemId, book->Id)) {
            found.append(book);
        }
    }
    co_return found;
}

Task<bool> RemoveItemDialog::HasOldItem(QString itemId, int book) {
    const std::vector<Ref<Character>> characters = co_await _characterService->GetByBook(book);
    co_return std::ranges::any_of(characters, [&](const Ref<Character>& character) {
        return HasOldItemInAppearance(itemId, *character) || HasOldItemInClothes(itemId, *character);
    });
}

bool RemoveItemDialog::HasOldItemInAppearance(const QString& itemId, const Character& character) {
    return AnyPresetCarries(character.Appearances, itemId);
}

bool RemoveItemDialog::HasOldItemInClothes(const QString& itemId, const Character& character) {
    return AnyPresetCarries(character.Clothes, itemId);
}

// Rows are created one at a time with a wait between them. The busy flag keeps `_findedBooks` from
// being replaced by another search while this loop is suspended.
Task<> RemoveItemDialog::UpdateContent() {
    SceneObjectExtension::RemoveChildren(_container);
    _booksWithItem.clear();
    for (const Ref<Editor::Book>& book : _findedBooks) {
        _booksWithItem.push_back(co_await _uiService->CreateAsync<BookWithOldItem>(_container, book));
    }
}

void RemoveItemDialog::OnAllClick() {
    for (const Ref<BookWithOldItem>& row : _booksWithItem) {
        row->SetIsChoosed(true);
    }
}

void RemoveItemDialog::OnNullClick() {
    for (const Ref<BookWithOldItem>& row : _booksWithItem) {
        row->SetIsChoosed(false);
    }
}

Task<> RemoveItemDialog::OnRemoveClick() {
    if (_isHandling) {
        co_return;
    }
    _dialogManager->ShowModal<WaitDialog>();
    _isHandling = true;
    const QString itemId = _itemInput->Text();
    QList<Ref<Editor::Book>> chosen;
    for (const Ref<Editor::Book>& book : _findedBooks) {
        // Rows are matched to books by id, not by position, so a book without a row counts as not
        // ticked.
        const bool ticked = std::ranges::any_of(_booksWithItem, [&](const Ref<BookWithOldItem>& row) {
            return row->Book()->Id == book->Id && row->IsChoosed();
        });
        if (ticked) {
            chosen.append(book);
        }
    }
    QList<Ref<Editor::Book>> left;
    if (!chosen.isEmpty()) {
        left = co_await RemoveFromSelectedBook(chosen, itemId);
    }
    _isHandling = false;
    HideWaitDialog();
    // Only a full success moves the recorded state forward. After a failure it stays as it was,
    // and with nothing ticked neither branch runs.
    if (!left.isEmpty()) {
        ShowFailure(left);
    } else if (!chosen.isEmpty()) {
        _shown = ShownForm(Owner());
    }
}

Task<QList<Ref<Editor::Book>>> RemoveItemDialog::RemoveFromSelectedBook(QList<Ref<Editor::Book>> filteredBooks,
                                                                        QString itemId) {
    // The result is the tail of the list from the failing book on: for books 4, 7 and 9 with a
    // failure at 7, it is 7 and 9, while 4 stays done.
    for (qsizetype i = 0; i < filteredBooks.size(); ++i) {
        const int bookId = filteredBooks[i]->Id;
        bool whole = true;
        try {
            for (const Ref<Character>& character : co_await _characterService->GetByBook(bookId)) {
                // The wait stands left of `&& whole` so that it always runs. If the second of
                // three characters is refused, the third is still sent, and `whole` stays false.
                // The release below follows the same pattern, so it is requested even then.
                whole = co_await RemoveFromCharacter(character, itemId) && whole;
            }
            whole = co_await _characterService->Release(bookId) && whole;
        } catch (const ApiException&) {
            // What was sent stays; this book and the rest are left.
            co_return filteredBooks.mid(i);
        }
        if (!whole) {
            co_return filteredBooks.mid(i);
        }
    }
    co_return QList<Ref<Editor::Book>>();
}

// The presets are edited in memory first, then the character is sent, even if it carried no such
// item. A refusal comes back as false, unlike the `ApiException` caught by the caller; both leave
// the book among those reported.
Task<bool> RemoveItemDialog::RemoveFromCharacter(Ref<Character> character, QString itemId) {
    RemoveFromAppearance(*character, itemId);
    RemoveFromClothes(*character, itemId);
    const CharacterUpdateResult result = co_await _characterService->UpdateCharacter(character);
    co_return result.Succeed;
}

void RemoveItemDialog::RemoveFromAppearance(Character& character, const QString& itemId) {
    RemoveFromPresets(character.Appearances, itemId);
}

void RemoveItemDialog::RemoveFromClothes(Character& character, const QString& itemId) {
    RemoveFromPresets(character.Clothes, itemId);
}

// Lists each book as id and title, separated by commas, such as "7 First, 9 Second", and puts that
// into the message.
void RemoveItemDialog::ShowFailure(const QList<Ref<Editor::Book>>& booksLeft) {
    QStringList names;
    for (const Ref<Editor::Book>& book : booksLeft) {
        names << QString::number(book->Id) + " " + book->Title;
    }
    _dialogManager->ShowModal<Alert>(_l10n->Message("#removeItemFailed", {{"books", names.join(", ")}}), Action<>());
}

void RemoveItemDialog::HideWaitDialog() {
    // Hides the dialog only if one is found, so the call does nothing when none is open.
    if (const Ref<WaitDialog> wait = _dialogManager->GetDialog<WaitDialog>()) {
        _dialogManager->Hide(wait);
    }
}

// The hiding is handed over as an action, together with whether the form changed since it was last
// recorded.
void RemoveItemDialog::OnCloseClick() {
    CloseUnlessKept(*_dialogManager.Require(), *_l10n, _shown.Change(),
                    Action<>(Bind(this, [this] { _dialogManager->Hide(Owner()); })));
}

} // namespace Taleon::Editor
