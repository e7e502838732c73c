/*
 * Lets editors list, create, edit and delete in-game news. GameNewsListDialog loads the items,
 * builds one GameNewsItem row per model and opens CreateNewsDialog, whose save callback makes the
 * list load again. CreateNewsDialog keeps the conditions as shared pointers while it is open,
 * shows each as a NewsConditionItem, and turns them into JSON text inside the model only on
 * saving. Rows change nothing themselves: they hand their model, id or condition back to the
 * owning dialog through callbacks. An Id of 0 marks news that does not exist yet and decides
 * between adding and editing. The coroutines hold a strong reference to their dialog wherever they
 * touch it after a wait.
 */
#include "editor/liveops/news/GameNewsDialogs.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "core/util/JsonUtils.h"
#include "editor/base/api/StoredTexts.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/RequestFailure.h"
#include "editor/base/users/UserService.h"
#include "editor/liveops/news/WebNewsService.h"
#include "editor/panels/ui/content/SelectBackgroundDialog.h"
#include "editor/script/service/ContentPreviewService.h"
#include "platform/base/Exception.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Input.h"
#include "ui/UIService.h"
#include "ui/forms/Dropdown.h"

#include <QDateTime>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("CreateNewsDialog");

// Builds the translation key from the enum name, so LANG gives "#lang_condition". A new condition
// type therefore needs a text under the matching key.
QString ConditionTypeKey(GameNewsConditionType type) {
    return "#" + EnumName(type).toLower() + "_condition";
}

// Uses the bare lower-case name without a suffix, so EQUALS gives "#equals".
QString OperatorKey(ComparisonOperatorType type) {
    return "#" + EnumName(type).toLower();
}

// The parsed number is dropped, since only the success flag matters. Empty text, "1.5" and
// 2147483648 fail, while 2147483647 still passes.
bool IsInt32(const QString& text) {
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

} // namespace

// The strings name objects inside the prefab, so the spelling here and there must stay the same.
// Init receives the arguments that UpdateNewsConditionsList passes to CreateAsync after the
// parent, in the same order.
void NewsConditionItem::Describe(Describer<NewsConditionItem>& d) {
    d.Template("UI/GameNews/pfConditionItem.prefab@main");
    d.Inject(&NewsConditionItem::_translator);
    d.Bind("CondtionTypeText", &NewsConditionItem::_typeText);
    d.Bind("OperatorTypeText", &NewsConditionItem::_operatorText);
    d.Bind("ValueText", &NewsConditionItem::_valueText);
    d.OnClick("RemoveButton", &NewsConditionItem::OnDeleteClick);
    d.Created(&NewsConditionItem::Init);
}

void NewsConditionItem::Init(std::shared_ptr<NewsCondition> condition,
                             Action<std::shared_ptr<NewsCondition>> onDelete) {
    _condition = std::move(condition);
    _onDelete = std::move(onDelete);
    _typeText->RenderText(_translator->Message(ConditionTypeKey(_condition->ConditionType)));
    _operatorText->RenderText(_translator->Message(OperatorKey(_condition->OperatorsType)));
    _valueText->RenderText(_condition->ConditionValue);
}

// Hands back the same pointer that Init received, which lets the dialog find exactly this entry.
// The row does not remove itself; it goes when the dialog rebuilds its list.
void NewsConditionItem::OnDeleteClick() {
    if (_onDelete) {
        _onDelete(_condition);
    }
}

void CreateNewsDialog::Describe(Describer<CreateNewsDialog>& d) {
    d.Template("UI/GameNews/pfCreateNewsDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&CreateNewsDialog::_userService, &CreateNewsDialog::_dialogManager, &CreateNewsDialog::_newsService,
             &CreateNewsDialog::_translator, &CreateNewsDialog::_contentPreviewService, &CreateNewsDialog::_uiService);
    d.Bind("ShowTimeInput", &CreateNewsDialog::_showTimeInput);
    d.Bind("BannerNameInput", &CreateNewsDialog::_bannerNameInput);
    d.Bind("TitleInput", &CreateNewsDialog::_titleInput);
    d.Bind("DescriptionInput", &CreateNewsDialog::_descriptionInput);
    d.Bind("ConditionValueInput", &CreateNewsDialog::_conditionValueInput);
    d.Bind("TitleText", &CreateNewsDialog::_titleText);
    d.Bind("ConditionTypeDropdown", &CreateNewsDialog::_conditionTypeDropdown);
    d.Bind("OperatorsDropdown", &CreateNewsDialog::_operatorsDropdown);
    d.Bind("ConditionsItemContent", &CreateNewsDialog::_conditionsContent);
    d.OnClick("ConfirmButton", &CreateNewsDialog::OnSaveClick);
    d.OnClick("CreateConditionButton", &CreateNewsDialog::OnCreateCondtitionClick);
    d.OnClick("CloseButton", &CreateNewsDialog::OnCloseClick);
    d.OnToggle("CurrentTimeToggle", &CreateNewsDialog::OnCurrentTimeToggle);
    d.OnClick("SearchButton", &CreateNewsDialog::OnSearchClick);
    d.Created(&CreateNewsDialog::Init);
}

// Serves both modes: the model is kept in either case, but the fields are filled and the title is
// changed only when its Id is not 0.
void CreateNewsDialog::Init(GameNewsModel news, Action<> onSave) {
    _news = std::move(news);
    _onSave = std::move(onSave);
    Dropdown::Options kinds;
    for (const QString& name : GameNewsConditionTypeUtils::GetNames()) {
        kinds.Add(name, _translator->Message(ConditionTypeKey(GameNewsConditionTypeUtils::TryParse(name))));
    }
    _conditionTypeDropdown->AddOptions(kinds);
    _conditionTypeDropdown->SetValue(EnumName(GameNewsConditionType::LANG));
    // Needs the condition type selected just above, because the operators offered depend on it.
    UpdateOperatorsDropdown();
    // Subscribed after the first SetValue, so the initial selection does not run the handler.
    _conditionTypeDropdown->OnDropdownValueChanged.Subscribe(this, &CreateNewsDialog::OnConditionTypeChanged);
    if (_news.Id != 0) {
        _titleText->RenderText(_translator->Message("#newsEdit"));
        FillInputFields();
    }
    // Taken after the dropdowns and input fields have their starting values; OnCloseClick later
    // asks it for the change.
    _shown = ShownForm(Owner());
    UpdateNewsConditionsList();
    Input::KeyPressed().Subscribe(this, &CreateNewsDialog::OnKey);
}

void CreateNewsDialog::OnKey(int key, Qt::KeyboardModifiers modifiers) {
    // F4 counts only without modifiers, apart from the keypad flag, so Shift+F4 does nothing. Down
    // needs Alt, but further modifiers do not prevent it.
    const bool opens = (key == Qt::Key_F4 && !(modifiers & ~Qt::KeypadModifier)) ||
                       (key == Qt::Key_Down && modifiers.testFlag(Qt::AltModifier));
    // Key presses arrive whatever has the focus, so the search opens only from the banner field
    // and only while no other dialog lies on top of this one.
    if (opens && _bannerNameInput->IsFocused() && _dialogManager->TopOpenDialogObject() == Owner()) {
        OnSearchClick();
    }
}

// String conditions get their own set of operators from GetOperatorsForString, other types get all
// names. The selection goes back to EQUALS each time, so an operator chosen earlier is lost.
void CreateNewsDialog::UpdateOperatorsDropdown() {
    const GameNewsConditionType kind = GameNewsConditionTypeUtils::TryParse(_conditionTypeDropdown->Value());
    const QStringList names = GameNewsConditionTypeExtension::IsStringType(kind)
                                  ? ComparisonOperatorTypeUtils::GetOperatorsForString()
                                  : ComparisonOperatorTypeUtils::GetNames();
    Dropdown::Options operators;
    for (const QString& name : names) {
        operators.Add(name, _translator->Message(OperatorKey(ComparisonOperatorTypeUtils::TryParse(name))));
    }
    _operatorsDropdown->AddOptions(operators);
    _operatorsDropdown->SetValue(EnumName(ComparisonOperatorType::EQUALS));
}

// Each condition from the stored JSON becomes its own shared copy. Adding or deleting conditions
// therefore leaves _news untouched.
void CreateNewsDialog::FillInputFields() {
    _showTimeInput->SetText(NewsTime::ToText(_news.ShowTime));
    _bannerNameInput->SetText(_news.BannerName);
    _titleInput->SetText(_news.Title);
    _descriptionInput->SetText(_news.Text);
    _newsConditions.clear();
    for (const NewsCondition& condition : JsonUtils::FromJson<NewsConditions>(_news.Conditions).Conditions) {
        _newsConditions.push_back(std::make_shared<NewsCondition>(condition));
    }
}

// Copies the conditions by value in display order into the record that is written as JSON. Without
// conditions the record holds an empty list.
NewsConditions CreateNewsDialog::Conditions() const {
    NewsConditions record;
    for (const std::shared_ptr<NewsCondition>& condition : _newsConditions) {
        record.Conditions.append(*condition);
    }
    return record;
}

// Rebuilds all rows instead of patching single ones, so it must be called after every change to
// _newsConditions.
Task<> CreateNewsDialog::UpdateNewsConditionsList() {
    const Ref<CreateNewsDialog> self = this;
    TransformExtensions::RemoveAllChildren(_conditionsContent);
    // The loop runs over a copy because rows are created across waits, and a click on add or
    // delete in between would change the member vector and invalidate its iterators.
    const std::vector<std::shared_ptr<NewsCondition>> conditions = _newsConditions;
    for (const std::shared_ptr<NewsCondition>& condition : conditions) {
        co_await _uiService->CreateAsync<NewsConditionItem>(
            _conditionsContent, condition,
            Action<std::shared_ptr<NewsCondition>>(Bind(this, &CreateNewsDialog::OnDeleteCondition)));
    }
}

void CreateNewsDialog::OnConditionTypeChanged(int /*index*/, const QString& value) {
    const bool isString = GameNewsConditionTypeExtension::IsStringType(GameNewsConditionTypeUtils::TryParse(value));
    // Rebuilds only when the choice crosses between string and other types. Switching within one
    // group keeps the operator already selected.
    if (isString != _currentConditionIsString) {
        UpdateOperatorsDropdown();
        _currentConditionIsString = isString;
    }
}

// Adds the condition to the dialog's list only; nothing reaches the server before the news is
// saved. A refused value stays in the field for correction, an accepted one is cleared.
void CreateNewsDialog::OnCreateCondtitionClick() {
    const GameNewsConditionType kind = GameNewsConditionTypeUtils::TryParse(_conditionTypeDropdown->Value());
    QString value = _conditionValueInput->Text();
    // Checked only for integer types; "abc" is refused there but accepted for a string condition.
    if (GameNewsConditionTypeExtension::IsIntType(kind) && !IsInt32(value)) {
        ShowFailedAlert("#conditionValueIsNotInt");
        return;
    }
    if (kind == GameNewsConditionType::PLATFORM) {
        // Platform values are stored in lower case, so "Android" becomes "android" however it was
        // typed.
        value = value.toLower();
    }
    _newsConditions.push_back(std::make_shared<NewsCondition>(
        NewsCondition{kind, ComparisonOperatorTypeUtils::TryParse(_operatorsDropdown->Value()), value}));
    UpdateNewsConditionsList();
    _conditionValueInput->SetText(QString());
}

void CreateNewsDialog::OnDeleteCondition(std::shared_ptr<NewsCondition> condition) {
    // Compares pointers, not contents. Of two conditions with the same type, operator and value,
    // only the one clicked goes.
    std::erase(_newsConditions, condition);
    UpdateNewsConditionsList();
}

// Hiding the field leaves its text in place; OnSaveClick ignores that text while the toggle is on.
void CreateNewsDialog::OnCurrentTimeToggle(bool value) {
    _showTimeInput->Owner()->SetActive(!value);
    _useCurrentTime = value;
}

void CreateNewsDialog::OnSearchClick() {
    _dialogManager->ShowModal<SelectBackgroundDialog>(
        _translator->Message("#news"), _contentPreviewService->GetAssets(AssetType::GAMENEWS),
        Action<ContentViewModel>([input = WeakRef<InputField>(_bannerNameInput)](const ContentViewModel& chosen) {
            if (const Ref<InputField> field = input.Lock()) {
                field->SetText(chosen.Id);
            }
        }),
        Action<>(), false);
}

void CreateNewsDialog::OnSaveClick() {
    // Ignores further clicks while a request is running, which would otherwise send the same news
    // twice.
    if (_saving) {
        return;
    }
    // Read once, so the expiry check and the show time of the toggle use the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    QDateTime showTime = now;
    if (!_useCurrentTime) {
        const QDateTime parsed = NewsTime::Parse(_showTimeInput->Text());
        if (!parsed.isValid()) {
            ShowFailedAlert("#invalidNewsShowTime");
            return;
        }
        // A time equal to now passes. At 12:00, 11:59 is refused and 12:01 is accepted.
        if (now > parsed) {
            ShowFailedAlert("#expiredNewsShowTime");
            return;
        }
        showTime = parsed;
    }
    SaveNews(PrepareNewGameNewsModel(showTime));
}

// Starts from an empty model rather than from _news, so an edit also carries the current user's id
// and a new creation time. The Id is not set here; EditNews adds it.
GameNewsModel CreateNewsDialog::PrepareNewGameNewsModel(const QDateTime& showTime) const {
    GameNewsModel news;
    news.Conditions = JsonUtils::ToJson(Conditions());
    news.Text = _descriptionInput->Text();
    news.Title = _titleInput->Text();
    news.BannerName = _bannerNameInput->Text();
    news.ShowTime = NewsTime::ToSeconds(showTime);
    news.CreationTime = NewsTime::ToSeconds(QDateTime::currentDateTime());
    news.AuthorId = _userService->Current().Id;
    return news;
}

// Sets _saving before the first wait and clears it on both ways out. Without the reset in the
// handler, an exception would leave the save button dead for as long as the dialog is open.
Task<> CreateNewsDialog::SaveNews(GameNewsModel news) {
    const Ref<CreateNewsDialog> self = this;
    _saving = true;
    try {
        co_await (_news.Id != 0 ? EditNews(std::move(news)) : AddNews(std::move(news)));
    } catch (...) {
        _saving = false;
        throw;
    }
    _saving = false;
}

// On refusal the dialog stays open with its input and an alert tells the reason. Exceptions other
// than TextNotStored pass through to SaveNews.
Task<> CreateNewsDialog::EditNews(GameNewsModel news) {
    news.Id = _news.Id;
    bool edited = false;
    // The general text is the default; only TextNotStored replaces it with a more specific one.
    QString failure = _translator->Message("#editNewsFailedDescription");
    try {
        edited = co_await _newsService->EditNews(std::move(news));
    } catch (const TextNotStored& notStored) {
        failure = RequestFailure::Text(notStored);
    }
    if (!edited) {
        _dialogManager->ShowModal<Alert>(failure, Action<>());
        co_return;
    }
    ShowFailedAlert("#editNewsSuccessDescription");
    if (_onSave) {
        _onSave();
    }
    Close();
}

// Unlike EditNews, it catches every exception of the request: TextNotStored gives its own text,
// anything else is logged and shown with the general one. Either way added stays false and the
// dialog stays open.
Task<> CreateNewsDialog::AddNews(GameNewsModel news) {
    bool added = false;
    QString failure = _translator->Message("#newsCreatingFailedDescription");
    try {
        added = co_await _newsService->AddNews(std::move(news));
    } catch (const TextNotStored& notStored) {
        failure = RequestFailure::Text(notStored);
    } catch (...) {
        LOG->Error("Adding news failed: " + DescribeException(std::current_exception()));
    }
    if (!added) {
        _dialogManager->ShowModal<Alert>(failure, Action<>());
        co_return;
    }
    ShowFailedAlert("#addNewsSuccessDescription");
    if (_onSave) {
        _onSave();
    }
    Close();
}

// Shows any translated message in an alert, including the success messages of EditNews and
// AddNews.
void CreateNewsDialog::ShowFailedAlert(const QString& key) {
    _dialogManager->ShowModal<Alert>(_translator->Message(key), Action<>());
}

void CreateNewsDialog::OnCloseClick() {
    // Close is passed as a callback, so the dialog goes only when CloseUnlessKept runs it. After a
    // successful save Close is called directly, without this step.
    CloseUnlessKept(*_dialogManager.Require(), *_translator, _shown.Change(),
                    Action<>(Bind(this, [this] { Close(); })));
}

void CreateNewsDialog::Close() {
    _dialogManager->Hide(this);
}

void GameNewsItem::Describe(Describer<GameNewsItem>& d) {
    d.Template("UI/GameNews/pfGameNewsItem.prefab@main");
    d.Inject(&GameNewsItem::_dialogManager, &GameNewsItem::_translator);
    d.Bind("AuthorIdText", &GameNewsItem::_authorIdText);
    d.Bind("CreationTimeText", &GameNewsItem::_creationTimeText);
    d.Bind("ShowTimeText", &GameNewsItem::_showTimeText);
    d.Bind("BannerNameText", &GameNewsItem::_bannerNameText);
    d.Bind("TitleText", &GameNewsItem::_titleText);
    d.Bind("DescriptionText", &GameNewsItem::_descriptionText);
    d.OnClick("EditButton", &GameNewsItem::OnEditClick);
    d.OnClick("RemoveButton", &GameNewsItem::OnDeleteClick);
    d.Created(&GameNewsItem::Init);
}

void GameNewsItem::Init(GameNewsModel news, Action<GameNewsModel> onEdit, Action<int> onDelete) {
    _news = std::move(news);
    _onEdit = std::move(onEdit);
    _onDelete = std::move(onDelete);
    _authorIdText->RenderText(QString::number(_news.AuthorId));
    _creationTimeText->RenderText(NewsTime::ToText(_news.CreationTime));
    _showTimeText->RenderText(NewsTime::ToText(_news.ShowTime));
    _bannerNameText->RenderText(_news.BannerName);
    _titleText->RenderText(_news.Title);
    _descriptionText->RenderText(_news.Text);
}

void GameNewsItem::OnEditClick() {
    if (_onEdit) {
        _onEdit(_news);
    }
}

void GameNewsItem::OnDeleteClick() {
    const int id = _news.Id;
    // The id and callback are copied so that the confirmation does not depend on this row, which
    // disappears whenever the list is rebuilt.
    Action<int> onDelete = _onDelete;
    _dialogManager->ShowModal<ConfirmKeeping>(_translator->Message("#removeNewsTitle"),
                                              _translator->Message("#removeNewsDescription"), Action<>([onDelete, id] {
                                                  if (onDelete) {
                                                      onDelete(id);
                                                  }
                                              }),
                                              Action<>());
}

void GameNewsListDialog::Describe(Describer<GameNewsListDialog>& d) {
    d.Template("UI/GameNews/pfGameNewsListDialog.prefab@main");
    d.Inject(&GameNewsListDialog::_dialogManager, &GameNewsListDialog::_newsService, &GameNewsListDialog::_uiService,
             &GameNewsListDialog::_translator);
    d.Bind("Content", &GameNewsListDialog::_content);
    d.OnClick("CloseButton", &GameNewsListDialog::OnCloseClick);
    d.OnClick("CreateButton", &GameNewsListDialog::OnCreateClick);
    d.Created(&GameNewsListDialog::Init);
}

void GameNewsListDialog::Init() {
    CreateItems();
}

// Fetches the whole list again and then rebuilds the rows. It runs on opening and after each
// successful save.
Task<> GameNewsListDialog::CreateItems() {
    const Ref<GameNewsListDialog> self = this;
    _news = co_await _newsService->GetAllNews();
    co_await CreateNewsItems();
}

Task<> GameNewsListDialog::CreateNewsItems() {
    const Ref<GameNewsListDialog> self = this;
    TransformExtensions::RemoveAllChildren(_content);
    // Iterates over a copy, since a deletion or reload may change _news while a row is being
    // created. QList shares its data until one side changes, so the copy is cheap.
    const QList<GameNewsModel> news = _news;
    for (const GameNewsModel& item : news) {
        co_await _uiService->CreateAsync<GameNewsItem>(
            _content, item, Action<GameNewsModel>(Bind(this, &GameNewsListDialog::OnOpenEditNewsItem)),
            Action<int>(Bind(this, &GameNewsListDialog::OnDeleteNewsItem)));
    }
}

void GameNewsListDialog::OnCloseClick() {
    Owner()->Destroy();
}

// Passes a default model, so creating and editing share one path, and the dialog tells them apart
// by the Id.
void GameNewsListDialog::OnCreateClick() {
    OnOpenEditNewsItem(GameNewsModel());
}

void GameNewsListDialog::OnOpenEditNewsItem(GameNewsModel newsModel) {
    _dialogManager->ShowModal<CreateNewsDialog>(std::move(newsModel),
                                                Action<>([self = WeakRef<GameNewsListDialog>(this)] {
                                                    if (const Ref<GameNewsListDialog> list = self.Lock()) {
                                                        list->CreateItems();
                                                    }
                                                }));
}

void GameNewsListDialog::OnDeleteNewsItem(int newsId) {
    DeleteNews(newsId);
}

/// The row goes only once the server has deleted the item; a refusal keeps it and says so.
Task<> GameNewsListDialog::DeleteNews(int newsId) {
    const Ref<GameNewsListDialog> self = this;
    try {
        co_await _newsService->DeleteNews(newsId);
    } catch (...) {
        _dialogManager->ShowModal<Alert>(_translator->Message("#removeNewsFailed"), Action<>());
        co_return;
    }
    // Drops the item from the local copy by its id, so the rows can be rebuilt without loading the
    // whole list again.
    _news.removeIf([newsId](const GameNewsModel& item) { return item.Id == newsId; });
    co_await CreateNewsItems();
}

} // namespace Taleon::Editor
