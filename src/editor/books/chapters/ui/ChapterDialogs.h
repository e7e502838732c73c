#pragma once

#include "editor/base/dialogs/DiscardQuestion.h"
#include "engine/characters/model/CharacterEnums.h"
#include "ui/Controller.h"

namespace Taleon {
class Dropdown;
class NumericInput;
} // namespace Taleon

namespace Taleon::Editor {

class BookService;
class ChapterService;
class FormSubmit;
class UserService;
struct Chapter;

/// Edits an existing chapter's description, and publishes, unpublishes or deletes it behind a question. It writes
/// nothing into the chapter: the row sends the edit and writes it, and the form stays open until that is done.
class ChapterDescriptionDialog final : public Component {
public:
    static constexpr int SUMMARY_LENGTH = 250;
    /// Title, summary, price type, season, number within the season.
    using SaveAction = std::function<Task<>(QString, QString, PriceType, int, int)>;

    static void Describe(Describer<ChapterDescriptionDialog>& d);
    void Init(Ref<Chapter> chapter, bool readOnly, SaveAction onSave, Action<> onPublish, Action<> onDelete);

private:
    /// The title takes the keyboard where it may be changed, as in the new chapter's form.
    void Start() override;
    void ValidateSaveButton();
    void OnSaveClick();
    /// The question names a chapter that lies past the book's planned count, since publishing it lengthens the book.
    Task<> OnPublishClick();
    Task<> AskServerAndPublish();
    void OnDeleteClick();
    /// What was typed goes only when the author says so.
    void OnCloseClick();
    void Close();

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<ChapterService> _chapterService;
    Ref<BookService> _bookService;
    Ref<UserService> _userService;

    Ref<InputField> _titleInput;
    Ref<InputField> _descriptionInput;
    Ref<NumericInput> _seasonInput;
    Ref<NumericInput> _chapterInput;
    Ref<Dropdown> _priceDropdown;
    Ref<Button> _saveButton;
    Ref<SceneObject> _publishButton;
    Ref<UILabel> _publishLabel;
    Ref<UILabel> _missingText;
    Ref<SceneObject> _deleteButton;

    Ref<Chapter> _chapter;
    bool _readOnly = false;
    SaveAction _onSave;
    Ref<FormSubmit> _request;
    Action<> _onPublish;
    Action<> _onDelete;
    ShownForm _shown;
};

/// Collects the description of a new chapter for the tab, which creates it; the form stays open until it is made.
class DescriptionDialog final : public Component {
public:
    /// Title, summary, season, number within the season, price type.
    using SaveAction = std::function<Task<>(QString, QString, int, int, PriceType)>;

    static void Describe(Describer<DescriptionDialog>& d);
    /// `season` and `serie` are proposed: the next free episode of the book.
    void Init(const QString& dialogTitle, const QString& title, const QString& description, SaveAction onSave,
              int season, int serie);

private:
    /// The title takes the keyboard, so that the author may start typing at once.
    void Start() override;
    void OnValueChanged();
    void OnSaveClick();
    /// A form with something typed in it asks before it is thrown away: the close button and Escape.
    void OnCloseClick();
    void Close();

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<UILabel> _titleText;
    Ref<InputField> _titleInput;
    Ref<InputField> _descriptionInput;
    Ref<NumericInput> _seasonInput;
    Ref<NumericInput> _chapterInput;
    Ref<Dropdown> _priceDropdown;
    Ref<Button> _saveButton;
    Ref<UILabel> _missingText;
    SaveAction _onSave;
    ShownForm _shown;
    Ref<FormSubmit> _request;
};

} // namespace Taleon::Editor
