#pragma once

#include "editor/base/dialogs/DiscardQuestion.h"
#include "ui/Controller.h"

namespace Taleon {
class TextInput;
struct Character;
} // namespace Taleon

namespace Taleon::Editor {

class BookService;
class EditorCharacterService;
struct Book;

/// One book found to carry the item, with the tick that chooses it for the removal.
class BookWithOldItem final : public Component {
public:
    static void Describe(Describer<BookWithOldItem>& d);
    void Init(Ref<Editor::Book> book);
    void UpdateContent();
    bool IsChoosed() const;
    void SetIsChoosed(bool choosed);
    const Ref<Editor::Book>& Book() const { return _book; }

private:
    Ref<Editor::Book> _book;
    Ref<UILabel> _bookId, _bookName;
    Ref<Toggle> _toggle;
};

/// Takes an old clothes or appearance item out of every preset of the characters of the chosen books, then
/// releases their casts.
class RemoveItemDialog final : public Component {
public:
    static void Describe(Describer<RemoveItemDialog>& d);
    void Init();
    Task<> OnSearchClick();
    Task<> OnRemoveClick();
    void OnAllClick();
    void OnNullClick();
    /// Asks first when an id was typed and not yet taken out.
    void OnCloseClick();

    static bool HasOldItemInAppearance(const QString& itemId, const Character& character);
    static bool HasOldItemInClothes(const QString& itemId, const Character& character);
    static void RemoveFromAppearance(Character& character, const QString& itemId);
    static void RemoveFromClothes(Character& character, const QString& itemId);
    const std::vector<Ref<BookWithOldItem>>& Rows() const { return _booksWithItem; }

private:
    Task<QList<Ref<Editor::Book>>> FillBooksWithItem(QString itemId);
    Task<bool> HasOldItem(QString itemId, int book);
    Task<> UpdateContent();
    /// The books that could not be cleaned wholly, from the first failure on; none when all went through.
    Task<QList<Ref<Editor::Book>>> RemoveFromSelectedBook(QList<Ref<Editor::Book>> filteredBooks, QString itemId);
    Task<bool> RemoveFromCharacter(Ref<Character> character, QString itemId);
    void HideWaitDialog();
    void ShowFailure(const QList<Ref<Editor::Book>>& booksLeft);

    Ref<UIService> _uiService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<BookService> _bookService;
    Ref<EditorCharacterService> _characterService;
    Ref<IL10nService> _l10n;
    Ref<SceneObject> _container;
    Ref<TextInput> _itemInput;
    QList<Ref<Editor::Book>> _findedBooks;
    std::vector<Ref<BookWithOldItem>> _booksWithItem;
    bool _isHandling = false;
    /// The id as it was last taken out of the books.
    ShownForm _shown;
};

} // namespace Taleon::Editor
