#pragma once

#include "editor/base/dialogs/DiscardQuestion.h"
#include "ui/Controller.h"

namespace Taleon {
class Dropdown;
class NumericInput;
} // namespace Taleon

namespace Taleon::Editor {

class BookService;
class FormSubmit;
class UserBookItemPanel;
class UserService;
struct Book;
struct User;

/// The form of a book's own data, for a new book and for one shown: it checks the texts and the cover, and hands a copy
/// of the opener's book with what was entered, and the users who may work on it, to the opener, which sends it. The
/// form stays open until that is done; the opener's book is left as it was.
class EditBookDialog final : public Component {
public:
    /// The users are none while their rows are still being made, or when their requests failed: an empty list would
    /// take the book from everybody.
    using SaveCallback = std::function<Task<>(Ref<Book>, std::optional<QList<int>>)>;
    enum class TypeValidation { CanSave, CoverPrefix };

    static inline const QColor COLOR_VALID = QColor::fromRgbF(1, 1, 1, 1);
    static inline const QColor COLOR_INVALID = QColor::fromRgbF(1, 0.7f, 0.7f, 1);

    static void Describe(Describer<EditBookDialog>& d);
    void Init(const QString& title, Ref<Book> book, SaveCallback onSave);

    const std::vector<Ref<UserBookItemPanel>>& UserPanels() const { return _userPanels; }

private:
    /// The title takes the keyboard, so that the author may start typing at once.
    void Start() override;
    void UpdateTextInputs(const QString& title);
    void OnValueChanged();
    Task<> LoadUsers();
    Task<> CreateUserPanels(QList<User> all, QList<User> toggled);
    void UpdateLanguages();
    void UpdateStates();
    Task<> OnSave();
    Task<bool> IsValidCoverName(Ref<Book> book);
    void ShowAlert(TypeValidation type);
    /// What was typed goes only when the author says so.
    void OnCloseClick();
    void Close();

    IoCProvider<DialogManager> _dialogManager;
    Ref<UserService> _userService;
    Ref<UIService> _uiService;
    Ref<IL10nService> _translator;
    Ref<BookService> _bookService;

    Ref<UILabel> _titleText;
    Ref<InputField> _titleInput;
    Ref<InputField> _descriptionInput;
    Ref<InputField> _coverPrefixInput;
    Ref<InputField> _endEpisodeBackInput;
    Ref<InputField> _wardrobeBackInput;
    Ref<InputField> _bookKeyInput;
    Ref<NumericInput> _chaptersPlannedInput;
    Ref<Dropdown> _languageDropdown;
    Ref<Dropdown> _stateDropdown;
    Ref<Toggle> _startBookToggle;
    Ref<Toggle> _oldBookToggle;
    Ref<Button> _saveButton;
    Ref<SceneObject> _userContent;

    Ref<Book> _book;
    SaveCallback _onSave;
    ShownForm _shown;
    Ref<FormSubmit> _request;
    std::vector<Ref<UserBookItemPanel>> _userPanels;
    bool _usersComplete = false;
};

/// One editor user of the book dialog, with a tick when the user may work on the book.
class UserBookItemPanel final : public Component {
public:
    static void Describe(Describer<UserBookItemPanel>& d);
    void Init(const User& user, bool toggled);

    int UserId() const { return _userId; }
    bool Toggled() const;
    /// Whether any of the rows was ticked or unticked since the form showed it: the form's work as much as what was
    /// typed in it, which closing asks before it throws away.
    static bool AnyChanged(const std::vector<Ref<UserBookItemPanel>>& panels);

private:
    Ref<UILabel> _label;
    Ref<Toggle> _toggle;
    int _userId = 0;
    bool _shownToggled = false;
};

/// Picks the book screen's language filter: all languages (-1) or one book language.
class LanguageDialog final : public Component {
public:
    static void Describe(Describer<LanguageDialog>& d);
    void Init(int current, Action<int> callback);

private:
    void OnSaveClick();
    void OnCloseClick();

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<Dropdown> _languageDropdown;
    Action<int> _callback;
};

} // namespace Taleon::Editor
