#pragma once

#include "ui/Controller.h"

namespace Taleon::Editor {

class BookService;
class UserService;
struct Book;

/// The description tab: cover, title, summary and id, and where administrators publish and announce the book.
/// Publication changes reach the shared book once the server has taken them; an edit is written first and sent after.
class BookDescriptionPanel final : public Component {
public:
    static constexpr auto PUBLISH = "UI/Icons/txPublish.png@main";
    static constexpr auto DRAFT = "UI/Icons/txDraft.png@main";

    static void Describe(Describer<BookDescriptionPanel>& d);
    void Init(Ref<Book> book, Action<> onUpdateTopPanelTitle);

private:
    void UpdateInfo();
    Task<> LoadCover();
    Task<> UpdateCover();
    Task<> UpdatePublishState();
    void UpdateAnnounceState();
    void UpdateButtonsVisibility();

    void OnPublishClick();
    Task<> PublishBook();
    Task<> UnpublishBook();
    void OnAnnounceClick();
    Task<> ChangeBookState(int state);
    void OnEditClick();
    Task<> OnSaveBook(Ref<Book> book, std::optional<QList<int>> userIds);
    void OnTagsClick();
    void Ask(const char* titleKey, const char* messageKey, Action<> yes);

    Ref<BookService> _bookService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<ResourceService> _resourceService;
    Ref<UserService> _userService;

    Ref<UILabel> _titleText;
    Ref<UILabel> _descriptionText;
    Ref<UILabel> _bookIdText;
    Ref<SceneObject> _publishButton;
    Ref<UILabel> _publishLabel;
    Ref<SceneObject> _announcementButton;
    Ref<UILabel> _announcementLabel;
    Ref<Image> _coverImage;
    Ref<Image> _statusImage;
    Ref<SceneObject> _editButton;
    Ref<SceneObject> _oldBookContainer;

    Ref<Book> _book;
    Action<> _onUpdateTopPanelTitle;
};

/// Edits a book's tags and saves the whole list in one request; the book takes the list once the server has it, so
/// that a list closed unsaved is not shown as the book's. Adding the end-of-story tag celebrates.
class TagsBookDialog final : public Component {
public:
    static constexpr auto STORY_END_TAG = "завершена";
    static constexpr auto EFFECT = "Embeded/UI/Effects/pfClothesChoiceEffect";
    static constexpr float EFFECT_SECONDS = 3;

    static void Describe(Describer<TagsBookDialog>& d);
    /// Works on a copy of the book's tag list.
    void Init(int bookId, Ref<Book> book);

    bool IsWaiting() const { return _isWaiting; }

private:
    Task<> FillContent();
    Task<> OnTagsAddButton();
    Task<> PlayEffectOnStoryEnd(QString newTag);
    void OnDeleteTag(const QString& tag);
    Action<QString> DeleteAction();
    Task<> OnSaveClick();
    /// Asks first when a tag was typed and not added, or the list differs from the saved one.
    void OnCloseClick();
    void Close();
    void ShowAlert(const char* key);

    IoCProvider<DialogManager> _dialogManager;
    IoCProvider<BookService> _bookService;
    Ref<UIService> _uiService;
    Ref<IL10nService> _translator;
    Ref<UserService> _userService;
    Ref<InputField> _tagInput;
    Ref<SceneObject> _tagsContent;

    int _bookId = 0;
    Ref<Book> _book;
    /// The list as edited; the book keeps the saved one.
    QStringList _tags;
    bool _isWaiting = false;
    bool _mayChange = true;
};

/// One tag of the tags dialog.
class TagsBookSlot final : public Component {
public:
    static void Describe(Describer<TagsBookSlot>& d);
    void Init(const QString& tag, Action<QString> onDelete);

private:
    void OnDeleteButton();

    Ref<UILabel> _titleText;
    QString _tag;
    Action<QString> _onDelete;
};

} // namespace Taleon::Editor
