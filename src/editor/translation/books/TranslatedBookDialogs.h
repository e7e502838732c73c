#pragma once

#include "editor/base/dialogs/DiscardQuestion.h"
#include "platform/async/Task.h"
#include "ui/Controller.h"

#include <optional>

namespace Taleon {
class Dropdown;
} // namespace Taleon

namespace Taleon::Editor {

class BookService;
class EditorCharacterService;
class TranslationBookService;
class UserBookItemPanel;
class UserService;
enum class TranslatedValidationType;
struct Book;
struct Chapter;
struct User;

/// The book screen's tile that assembles a translated book from a folder of translated chapters.
class CreateTranslatedBookPanel final : public Component {
public:
    static void Describe(Describer<CreateTranslatedBookPanel>& d);
    void Init(Action<Ref<Book>> onCreated);

private:
    void OnClick();
    Task<> OnCreate(Ref<Book> book, Ref<Book> original, QString folder, QList<int> userIds,
                    std::function<void(bool, std::optional<QString>)> onResult);

    IoCProvider<DialogManager> _dialogManager;
    Ref<TranslationBookService> _service;
    Action<Ref<Book>> _onCreated;
};

/// A dialog that starts a run over a translation folder. A save starts once until its alert is dismissed; while the run
/// lasts a wait alert is shown, and after it the dialog closes, tells where the run wrote its log, or says what failed.
class TranslationRunDialog : public Component {
public:
    bool IsSaving() const { return _isSaving; }

protected:
    /// `pending` is the wait alert's message and `logInfo` that of the log's alert; with `openLog`, dismissing the
    /// log's alert opens the log.
    TranslationRunDialog(TranslatedValidationType pending, TranslatedValidationType logInfo, bool openLog);

    void OnCloseClick();
    /// What closing would throw away: what was typed, and what a form adds to it.
    virtual FormChange Changed() const { return _shown.Change(); }
    void OnSaveResult(bool success, std::optional<QString> text);
    void ShowAlert(TranslatedValidationType type, const std::optional<QString>& text = {});
    void ShowWaitDialog();
    void Close();

    IoCProvider<DialogManager> _dialogManager;
    Ref<TranslationBookService> _service;
    Ref<IL10nService> _translator;
    bool _isSaving = false;
    /// What the fields showed once the form was filled.
    ShownForm _shown;

private:
    Task<> HideWaitDialog(bool success, std::optional<QString> text);
    void CloseWithLog(const QString& logPath);

    TranslatedValidationType _pending;
    TranslatedValidationType _logInfo;
    bool _openLog = false;
};

/// Names a new translated book, its original, language, folder and users, and starts its assembly.
class EditTranslatedBookDialog final : public TranslationRunDialog {
public:
    using ResultCallback = std::function<void(bool, std::optional<QString>)>;
    using SaveCallback = std::function<void(Ref<Book>, Ref<Book>, QString, QList<int>, ResultCallback)>;

    static inline const QColor COLOR_VALID = QColor::fromRgbF(1, 1, 1, 1);
    static inline const QColor COLOR_INVALID = QColor::fromRgbF(1, 0.7f, 0.7f, 1);

    EditTranslatedBookDialog();

    static void Describe(Describer<EditTranslatedBookDialog>& d);
    void Init(Ref<Book> book, SaveCallback onSave);

    /// The new book's key: the original's, or its title in Latin letters, with the language's code.
    static QString BookKeyOf(const Book& original, int language);

private:
    /// The editors ticked or unticked count, as what was typed does.
    FormChange Changed() const override;
    Task<> LoadUsers();
    Task<> CreateUserPanels(QList<User> all, QList<User> toggled);
    Task<> LoadBooks();
    Task<> UpdateDropdowns();
    void UpdateLanguagesDropDown();
    Task<> UpdateOriginalBooksDropdown();
    Task<QList<Ref<Book>>> GetRusBooks();
    void UpdateBookDetails(const Book& original);

    Task<> OnSave();
    Task<> Save();
    bool CanSave() const;
    bool IsValidFolderName() const;
    Task<bool> IsExistBookName();
    Task<bool> IsExistBookKey(QString key);
    Task<bool> IsExistBookByLang(int originalId, int language);
    Task<int> GetLangByBookId(int bookId);

    Ref<UserService> _userService;
    Ref<UIService> _uiService;
    Ref<BookService> _bookService;
    Ref<EditorCharacterService> _characterService;

    Ref<InputField> _titleInput;
    Ref<SceneObject> _titleInputImg;
    Ref<InputField> _descriptionInput;
    Ref<InputField> _folderInput;
    Ref<SceneObject> _folderInputImg;
    Ref<Dropdown> _languageDropdown;
    Ref<Dropdown> _originalBookDropdown;
    Ref<SceneObject> _usersContent;

    std::vector<Ref<UserBookItemPanel>> _userPanels;
    Ref<Book> _book;
    SaveCallback _onSave;
    QList<Ref<Book>> _allBooks;
    TaskSource<> _loadBooks;
    bool _booksFailed = false;
};

/// Names a folder whose translated chapters are added to a translated book, or imported over its chapters again.
class EditTranslatedChaptersDialog final : public TranslationRunDialog {
public:
    EditTranslatedChaptersDialog();

    static void Describe(Describer<EditTranslatedChaptersDialog>& d);
    void Init(Ref<Book> translated, Ref<Book> original, Action<Ref<Chapter>> onCreateNewChapter);

private:
    Task<> OnSave();
    bool CanSave() const;
    bool IsValidFolderName() const;

    Ref<InputField> _folderInput;
    Ref<Book> _currentBook;
    Ref<Book> _originalBook;
    Action<Ref<Chapter>> _onCreateNewChapter;
};

} // namespace Taleon::Editor
