#pragma once

#include "editor/base/dialogs/DiscardQuestion.h"
#include "editor/liveops/news/GameNewsModel.h"
#include "ui/Controller.h"

namespace Taleon {
class Dropdown;
class UIService;
} // namespace Taleon

namespace Taleon::Editor {

class ContentPreviewService;
class UserService;
class WebNewsService;

/// One condition row of the news form.
class NewsConditionItem final : public Component {
public:
    static void Describe(Describer<NewsConditionItem>& d);
    void Init(std::shared_ptr<NewsCondition> condition, Action<std::shared_ptr<NewsCondition>> onDelete);
    void OnDeleteClick();

private:
    Ref<IL10nService> _translator;
    Ref<UILabel> _typeText;
    Ref<UILabel> _operatorText;
    Ref<UILabel> _valueText;
    std::shared_ptr<NewsCondition> _condition;
    Action<std::shared_ptr<NewsCondition>> _onDelete;
};

/// The form of a new or an existing news item: show time, banner, title, text and the readers' conditions.
class CreateNewsDialog final : public Component {
public:
    static void Describe(Describer<CreateNewsDialog>& d);
    void Init(GameNewsModel news, Action<> onSave);

    void OnSaveClick();
    void OnCloseClick();
    void OnCreateCondtitionClick();
    void OnCurrentTimeToggle(bool value);
    /// Opens the banner browser; the chosen banner's id goes into the banner field.
    void OnSearchClick();
    /// F4 or Alt+Down in the banner field opens the browser, as it opens a drop-down list: Tab goes on from the field
    /// to the title, never to the browser's button, where typed letters would go nowhere.
    void OnKey(int key, Qt::KeyboardModifiers modifiers);
    void OnConditionTypeChanged(int index, const QString& value);
    void OnDeleteCondition(std::shared_ptr<NewsCondition> condition);

    /// The conditions as they are now, in list order.
    NewsConditions Conditions() const;
    bool Saving() const { return _saving; }

private:
    void UpdateOperatorsDropdown();
    void FillInputFields();
    Task<> UpdateNewsConditionsList();
    GameNewsModel PrepareNewGameNewsModel(const QDateTime& showTime) const;
    Task<> SaveNews(GameNewsModel news);
    Task<> EditNews(GameNewsModel news);
    Task<> AddNews(GameNewsModel news);
    void ShowFailedAlert(const QString& key);
    void Close();

    Ref<UserService> _userService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<WebNewsService> _newsService;
    Ref<IL10nService> _translator;
    Ref<ContentPreviewService> _contentPreviewService;
    Ref<UIService> _uiService;
    ShownForm _shown;
    Ref<InputField> _showTimeInput;
    Ref<InputField> _bannerNameInput;
    Ref<InputField> _titleInput;
    Ref<InputField> _descriptionInput;
    Ref<InputField> _conditionValueInput;
    Ref<UILabel> _titleText;
    Ref<Dropdown> _conditionTypeDropdown;
    Ref<Dropdown> _operatorsDropdown;
    Ref<SceneObject> _conditionsContent;

    GameNewsModel _news;
    Action<> _onSave;
    /// Shared with their rows, so that a row deletes the very condition that it shows.
    std::vector<std::shared_ptr<NewsCondition>> _newsConditions;
    bool _currentConditionIsString = true;
    bool _useCurrentTime = false;
    /// A save under way: a second click would store the item twice.
    bool _saving = false;
};

/// One news item in the list, with its edit and delete buttons.
class GameNewsItem final : public Component {
public:
    static void Describe(Describer<GameNewsItem>& d);
    void Init(GameNewsModel news, Action<GameNewsModel> onEdit, Action<int> onDelete);
    void OnEditClick();
    void OnDeleteClick();

    const GameNewsModel& News() const { return _news; }

private:
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<UILabel> _authorIdText;
    Ref<UILabel> _creationTimeText;
    Ref<UILabel> _showTimeText;
    Ref<UILabel> _bannerNameText;
    Ref<UILabel> _titleText;
    Ref<UILabel> _descriptionText;
    GameNewsModel _news;
    Action<GameNewsModel> _onEdit;
    Action<int> _onDelete;
};

/// Every news item of the game, to create, edit and delete. It is a window of the book screen, not a modal dialog.
class GameNewsListDialog final : public Component {
public:
    static void Describe(Describer<GameNewsListDialog>& d);
    void Init();

    void OnCloseClick();
    void OnCreateClick();
    void OnOpenEditNewsItem(GameNewsModel newsModel);
    void OnDeleteNewsItem(int newsId);

    const QList<GameNewsModel>& News() const { return _news; }

private:
    Task<> CreateItems();
    Task<> CreateNewsItems();
    Task<> DeleteNews(int newsId);

    IoCProvider<DialogManager> _dialogManager;
    Ref<WebNewsService> _newsService;
    Ref<UIService> _uiService;
    Ref<IL10nService> _translator;
    Ref<SceneObject> _content;
    QList<GameNewsModel> _news;
};

} // namespace Taleon::Editor
