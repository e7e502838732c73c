/*
 * Edits the wardrobe prizes of the diamond wheel, one language at a time. Choosing a language
 * loads its wheel through the wardrobe service, draws the slots and fills the book and actor
 * lists. Picking a slot lists its prizes and shows one in the form, and edits go from the form
 * straight into the loaded descriptor, with the slot's index noted in `_markedSlots`. Saving
 * checks the marked slots and sends them one by one, for Russian optionally with copies for the
 * translated books. While code fills the form, `_wardrobeItemClicking` must be set, or the filling
 * would be taken for an edit.
 */
#include "editor/liveops/wheel/FortuneWardrobeDialog.h"

#include "core/l10n/BookLanguage.h"
#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "core/util/JsonUtils.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/DiscardQuestion.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/library/model/Book.h"
#include "editor/library/service/BookService.h"
#include "editor/liveops/wheel/FortuneWardrobeSelectItem.h"
#include "editor/liveops/wheel/FortuneWardrobeService.h"
#include "editor/panels/ui/content/SelectBackgroundDialog.h"
#include "editor/script/service/ContentPreviewService.h"
#include "engine/characters/model/Character.h"
#include "game/rewards/wheel/FortuneWheelView.h"
#include "resources/AssetManager.h"
#include "ui/forms/Dropdown.h"

#include <QDateTime>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("FortuneWardrobeDialog");

constexpr auto ATLAS = "Embeded/UI/Icon/TexturesAtlas5New";
constexpr auto DMD_ICON = "txDmdWheelIcon";
constexpr auto KEY_ICON = "txKeyWheelIcon";
constexpr auto COIN_ICON = "txCoinWheelIcon";
constexpr auto CHOICE_PASS_ICON = "txChoicePassWheelIcon";
const QColor SELECT_COLOR = QColor::fromRgbF(0, 0, 0, 0.23F);
const QColor UNSELECT_COLOR = QColor::fromRgbF(1, 1, 1, 1);

constexpr int SLOT_COUNT = FortuneWheelView::SLOT_COUNT;
// Stored as the end of a slot that has no end. It is also the upper bound when a clock value is
// narrowed to int, so a later moment becomes "no end".
constexpr int OPEN_END = FortuneWardrobeDialog::NO_END;
constexpr auto TIME_FORMAT = "dd.MM.yyyy HH:mm";
// Heights of the arrow beside the wheel. `UpdateWheel` first puts it at the coin height, and
// `FillSlot` moves it to the diamond height once it meets a wardrobe slot.
constexpr float DIAMONDS_ARROW_Y = 482;
constexpr float COINS_ARROW_Y = 377;
// Each slot view turns itself by the opposite angle.
constexpr float FIRST_SLOT_ROTATION = -157.5F;

// Slot times are stored as int seconds, so the 64-bit clock value is clamped before the cast and
// cannot wrap round.
int NowSeconds() {
    return int(std::clamp<qint64>(FrameClock::NowMs() / 1000, std::numeric_limits<int>::min(), OPEN_END));
}

// A type without an icon of its own gets the key icon, so the atlas is still asked for a real
// name.
QString IconName(StoryAwardType type) {
    switch (type) {
    case StoryAwardType::COINS: return COIN_ICON;
    case StoryAwardType::DIAMONDS: return DMD_ICON;
    case StoryAwardType::KEYS: return KEY_ICON;
    case StoryAwardType::CHOICEPASS: return CHOICE_PASS_ICON;
    default: return KEY_ICON;
    }
}

/// A new prize names no book until the form gives it one.
bool HasBook(const WardrobeAwardInfo& prize) {
    return prize.BookId > 0;
}

/// Names as the form shows them: separated by ", ".
QStringList SplitNames(const QString& text) {
    // Splitting an empty text gives one empty name, not an empty list: "" becomes [""], while "red
    // , blue" becomes ["red", "blue"]. `IsComplete` turns down the first and accepts the second.
    QStringList names = text.split(',');
    for (QString& name : names) {
        name = name.trimmed();
    }
    return names;
}

/// A list that gives every item something: at least one name, and no empty one.
bool IsComplete(const QStringList& names) {
    return !names.isEmpty() && std::ranges::none_of(names, &QString::isEmpty);
}

Ref<Image> FirstImage(const Ref<SceneObject>& view) {
    return view->GetComponentInChildren<Image>(true);
}

Ref<UILabel> FirstText(const Ref<SceneObject>& view) {
    return view->GetComponentInChildren<UILabel>(true);
}

// Null when the view has no "ActorContainer" or the container has no image. `FillSlot` and
// `ResetSlot` both check for this and then leave the picture out.
Ref<Image> ActorImage(const Ref<FortuneWheelWardrobeSlotIndex>& view) {
    const Ref<SceneObject> container = SceneObjectExtension::GetChildRecursive(view->Owner(), "ActorContainer", true);
    return container ? container->GetComponent<Image>() : nullptr;
}

// Looks at the direct children alone, unlike the recursive search in `ActorImage`, and gives null
// when none has the name.
Ref<SceneObject> ItemBackground(const Ref<FortuneWheelWardrobeSlotIndex>& view) {
    for (const Ref<SceneObject>& child : view->Owner()->Children()) {
        if (child->Name() == "ItemBackground") {
            return child;
        }
    }
    return nullptr;
}

} // namespace

// The strings must match the object names in the prefab, as they tie its objects to the fields and
// handlers here. "NewButton" appears twice, once as an object to show and hide and once for its
// click.
void FortuneWardrobeDialog::Describe(Describer<FortuneWardrobeDialog>& d) {
    d.Template("UI/FortuneWardrobe/pfFortuneWardrobeDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&FortuneWardrobeDialog::_dialogManager, &FortuneWardrobeDialog::_assetManager,
             &FortuneWardrobeDialog::_uiService, &FortuneWardrobeDialog::_wardrobeService,
             &FortuneWardrobeDialog::_translator, &FortuneWardrobeDialog::_bookService,
             &FortuneWardrobeDialog::_characterService, &FortuneWardrobeDialog::_contentPreviewService);
    d.Bind("ContentItems", &FortuneWardrobeDialog::_specialItemsContainer);
    d.Bind("PrizeList", &FortuneWardrobeDialog::_prizeList);
    d.Bind("AddContent", &FortuneWardrobeDialog::_addContentObj);
    d.Bind("NewButton", &FortuneWardrobeDialog::_addButtonObj);
    d.Bind("LangDropdown", &FortuneWardrobeDialog::_dropLang);
    d.Bind("BookDropdown", &FortuneWardrobeDialog::_dropBook);
    d.Bind("ActorDropdown", &FortuneWardrobeDialog::_dropActor);
    d.Bind("AppearancesInput", &FortuneWardrobeDialog::_appearancesInput);
    d.Bind("ClothesInput", &FortuneWardrobeDialog::_clothesInput);
    d.Bind("StartTimeInput", &FortuneWardrobeDialog::_startTimeInput);
    d.Bind("EndTimeInput", &FortuneWardrobeDialog::_endTimeInput);
    d.Bind("PrerenderSearchInput", &FortuneWardrobeDialog::_prerenderSearchInput);
    d.Bind("WeightInput", &FortuneWardrobeDialog::_weightInput);
    d.Bind("DmdWheeItemContainer", &FortuneWardrobeDialog::_dmdWheel);
    d.Bind("WheelArrow", &FortuneWardrobeDialog::_wheelArrowRect);
    d.Bind("CurrentTimeToggle", &FortuneWardrobeDialog::_currentTimeToggle);
    d.Bind("DefaultWeightValue", &FortuneWardrobeDialog::_defaultWeight);
    d.Bind("DefaultWeightText", &FortuneWardrobeDialog::_defaultWeightText);
    d.Bind("ActiveView", &FortuneWardrobeDialog::_activeView);
    d.Bind("InActiveView", &FortuneWardrobeDialog::_inActiveView);
    d.OnClick("SaveButton", &FortuneWardrobeDialog::OnSaveButton);
    d.OnClick("NewButton", &FortuneWardrobeDialog::OnAddButtonClick);
    d.OnClick("ClearButton", &FortuneWardrobeDialog::OnClearButton);
    d.OnClick("SearchButton", &FortuneWardrobeDialog::OnSearchButton);
    d.OnClick("CloseButton", &FortuneWardrobeDialog::OnCloseClick);
    d.OnToggle("CurrentTimeToggle", &FortuneWardrobeDialog::OnCurrentTimeToggle);
    d.Created(&FortuneWardrobeDialog::Init);
}

// The order matters. The books must be there before a language is chosen, because the book list is
// cut from them, and the slot views must exist before the first wheel is drawn. Choosing the
// language comes last and starts that first load.
Task<> FortuneWardrobeDialog::Init() {
    // Holds the dialog while the coroutine is suspended, so that its members can still be used
    // after each wait even if the dialog has been closed meanwhile. The other coroutines here do
    // the same.
    const Ref<FortuneWardrobeDialog> self = this;
    ShowAddContent(false);
    co_await LoadBooks();
    co_await CreateSlotViews();
    _dropLang->OnDropdownValueChanged.Subscribe(this, &FortuneWardrobeDialog::OnLanguageChanged);
    _dropBook->OnDropdownValueChanged.Subscribe(this, &FortuneWardrobeDialog::OnBookChanged);
    _dropActor->OnDropdownValueChanged.Subscribe(this, &FortuneWardrobeDialog::OnDropDownChanged);
    for (const Ref<InputField>& input :
         {_appearancesInput, _clothesInput, _weightInput, _startTimeInput, _endTimeInput}) {
        input->OnEndEdit.Subscribe(this, &FortuneWardrobeDialog::OnInputChanged);
    }
    // This field reports each change of value, while the inputs above report the end of an edit. A
    // picture put in by `OnSearchButton` is set by code, without the author ever typing in the
    // field.
    _prerenderSearchInput->OnValueChanged.Subscribe(this, &FortuneWardrobeDialog::OnPrerenderChanged);
    UpdateLangDropDown();
}

// Keeps released books only. A prize may still name a book that is not in this list, which is why
// `BookTitle` has a fallback text and `GetTranslatedBookSlots` skips books it cannot find.
Task<> FortuneWardrobeDialog::LoadBooks() {
    const Ref<FortuneWardrobeDialog> self = this;
    _allBooks.clear();
    for (const Ref<Book>& book : co_await _bookService->GetAll()) {
        if (book->Status == PublishStatus::RELEASED) {
            _allBooks.push_back(book);
        }
    }
}

/// Eight slots of each kind: the currency views first, so that the wardrobe views above them take the taps. The wheel
/// stands as the game's does before a spin, with the first slot at the top.
Task<> FortuneWardrobeDialog::CreateSlotViews() {
    const Ref<FortuneWardrobeDialog> self = this;
    _dmdWheel->SetRotation(FIRST_SLOT_ROTATION);
    for (int index = 0; index < SLOT_COUNT; ++index) {
        co_await _uiService->CreateAsync<FortuneWheelSlotIndex>(
            UiModel::Create<FortuneWheelSlotIndex>(index, FortuneWheelSlotDescriptor())
                .Container(_dmdWheel)
                .Name("Slot" + QString::number(index)));
    }
    for (int index = 0; index < SLOT_COUNT; ++index) {
        co_await _uiService->CreateAsync<FortuneWheelWardrobeSlotIndex>(
            UiModel::Create<FortuneWheelWardrobeSlotIndex>(index).Container(_dmdWheel).Name("WardrobeSlot" +
                                                                                            QString::number(index)));
    }
}

// `langId` is an index in the language list and is compared with the number stored in the book.
// The order of `BookLanguageUtil::All()` therefore has to agree with the numeric values of the
// languages.
std::vector<Ref<Book>> FortuneWardrobeDialog::GetBooksByLang(int langId) const {
    std::vector<Ref<Book>> books;
    std::ranges::copy_if(_allBooks, std::back_inserter(books),
                         [langId](const Ref<Book>& book) { return book->Language == langId; });
    return books;
}

void FortuneWardrobeDialog::UpdateLangDropDown() {
    QStringList names;
    for (const BookLanguage lang : BookLanguageUtil::All()) {
        names << EnumName(lang).toLower();
    }
    _dropLang->AddOptions(DropdownUtils::ConvertToOptions(names, *_translator));
    _dropLang->SetValueIndex(0);
    // Recorded before the load starts, since `UpdateWheel` drops an answer whose language is not
    // the requested one.
    _requestedLang = _dropLang->ValueIndex();
    UpdateBooksDropdown(_requestedLang);
}

void FortuneWardrobeDialog::OnCloseClick() {
    CloseUnlessKept(*_dialogManager.Require(), *_translator, UnsavedWork(),
                    Action<>(Bind(this, [this] { _dialogManager->Hide(this); })));
}

// A field's text reaches its slot only when the field is left, so a text still being typed counts too.
bool FortuneWardrobeDialog::HoldsUnsavedWork() const {
    return UnsavedWork() != FormChange::NONE;
}

// Two sources are joined. The wheel counts as changed when its diamond slots differ from those
// last loaded, and the form adds its own change only while it is open. Before the first load there
// is no wheel, and that part counts as unchanged.
FormChange FortuneWardrobeDialog::UnsavedWork() const {
    const Ref<FortuneWheelDescriptor> wheel = _wardrobeService->FortuneWheelDescriptor();
    return ChangedIf(wheel && wheel->DiamondsSlots != _loadedSlots) |
           (_addContentObj->IsActiveSelf() ? _shownForm.Change() : FormChange::NONE);
}

// The list tells of every opening and closing: only a new choice loads. Another wheel would drop the slots changed
// here, so the author is asked first; No keeps this wheel and its language.
void FortuneWardrobeDialog::OnLanguageChanged(int index, const QString& /*value*/) {
    if (index == _requestedLang) {
        return;
    }
    if (!HoldsUnsavedWork()) {
        _requestedLang = index;
        UpdateBooksDropdown(index);
        return;
    }
    // The list already shows the new choice, so it is put back while the question is open. The
    // value equals `_requestedLang`, so a change event caused by this ends at the check at the
    // top.
    _dropLang->SetValueIndex(_requestedLang);
    _dialogManager->ShowModal<ConfirmKeeping>(_translator->Message("#fortuneWardrobeLanguageDiscardTitle"),
                                              _translator->Message("#fortuneWardrobeLanguageDiscardMessage"),
                                              Action<>(Bind(this,
                                                            [this, index] {
                                                                // Must come before the list is set: the event for
                                                                // the same index is then ignored and the language is
                                                                // loaded once, by the call below.
                                                                _requestedLang = index;
                                                                _dropLang->SetValueIndex(index);
                                                                UpdateBooksDropdown(index);
                                                            })),
                                              Action<>());
}

// `value` is the book id as text, the first half of the options made in `BookOptions`. The empty
// actor name tells `UpdateActorDropdown` that the book was changed and that no stored actor has to
// be shown.
void FortuneWardrobeDialog::OnBookChanged(int /*index*/, const QString& value) {
    UpdateActorDropdown(value.toInt(), QString());
}

Task<> FortuneWardrobeDialog::UpdateBooksDropdown(int langId) {
    const Ref<FortuneWardrobeDialog> self = this;
    // Also covers a choice taken back while loading. With language 0 shown, choosing 1 and then 0
    // again returns here, and the late answer for 1 is dropped in `UpdateWheel` because 0 is now
    // requested.
    if (langId == _currentLang) {
        co_return;
    }
    if (!co_await UpdateWheel(langId)) {
        co_return;
    }
    // Set only after the wheel has arrived. `UpdateWheel` still needs the former language, both to
    // go back to it on failure and to tell the first load from a later one.
    _currentLang = langId;
    const std::vector<Ref<Book>> books = GetBooksByLang(langId);
    ShowActiveView(!books.empty());
    if (books.empty()) {
        co_return;
    }
    _dropBook->AddOptions(BookOptions(books));
    _dropBook->SetValueIndex(0);
    co_await UpdateActorDropdown(_dropBook->Value().toInt(), QString());
}

Dropdown::Options FortuneWardrobeDialog::BookOptions(const std::vector<Ref<Book>>& books) {
    Dropdown::Options options;
    for (const Ref<Book>& book : books) {
        // The id is the option's value and the title its label, so code reading the list's value
        // gets an id to convert with `toInt`.
        options.Add(QString::number(book->Id), book->Title);
    }
    return options;
}

QString FortuneWardrobeDialog::BookTitle(int bookId) const {
    const auto book = std::ranges::find(_allBooks, bookId, [](const Ref<Book>& b) { return b->Id; });
    return book == _allBooks.end()
               ? _translator->Message("#fortuneWardrobeUnlistedBook", {{"id", QString::number(bookId)}})
               : (*book)->Title;
}

// A prize of a book that is not among the wheel language's books, or of one unpublished since, shows its own book
// rather than the list's first: a save that did not touch the book keeps it. A new prize, of no book yet, takes the
// list's first.
void FortuneWardrobeDialog::ShowBookOf(const WardrobeAwardInfo& prize) {
    _dropBook->AddOptions(BookOptions(GetBooksByLang(_currentLang)));
    if (HasBook(prize)) {
        _dropBook->ShowStored(QString::number(prize.BookId), BookTitle(prize.BookId));
    }
}

// Works in two ways. With an actor name it shows that stored actor and lets `UpdateCurrentSlot`
// finish the filling of the form. With an empty name it takes the first actor of the book and
// records that as an edit, and it does nothing if the book's actors are already listed.
Task<> FortuneWardrobeDialog::UpdateActorDropdown(int bookId, QString actor) {
    const Ref<FortuneWardrobeDialog> self = this;
    if (actor.isEmpty() && bookId == _currentBook) {
        co_return;
    }
    const std::vector<Ref<Character>> characters = co_await _characterService->GetByBook(bookId);
    Dropdown::Options options;
    for (const Ref<Character>& character : characters) {
        // The character's name is the stored value, and the name used in the book is the label.
        // Prizes are therefore compared and saved by `Name`.
        options.Add(character->Name, character->BookName);
    }
    _dropActor->AddOptions(options);
    _currentBook = bookId;
    if (actor.isEmpty()) {
        _dropActor->SetValueIndex(0);
        // The add button is visible exactly when the form is hidden, see `ShowAddContent`. Without
        // this check, listing the actors after a language load could write a prize into a slot
        // whose form is not open.
        if (!_addButtonObj->IsActiveSelf()) {
            OnDataChanged(_currentSlotIndex, _currentWardrobeItemIndex, false);
        }
        co_return;
    }
    _dropActor->ShowStored(actor, actor);
    co_await UpdateCurrentSlot();
}

// Last step of showing a prize: redraws the picked slot with the picture of the selected prize,
// then lets the form count as edited by the author again.
Task<> FortuneWardrobeDialog::UpdateCurrentSlot() {
    const Ref<FortuneWardrobeDialog> self = this;
    // A drawing of the whole wheel may be under way and would fill the same views, so this one
    // waits for its end.
    if (_wheelUpdate) {
        co_await _wheelUpdate->GetTask();
    }
    if (_slots.contains(_currentSlotIndex) && _currentSlotIndex < int(Slots().size())) {
        co_await FillSlot(FortuneWheelType::DIAMONDS, Slots()[_currentSlotIndex], _slots[_currentSlotIndex], true);
    }
    // Cleared only now, because until this point changes in the fields come from the code that
    // fills them, and `OnDataChanged` must go on ignoring them.
    _wardrobeItemClicking = false;
}

/// False when a later choice of language has been made meanwhile: then this answer is dropped.
Task<bool> FortuneWardrobeDialog::UpdateWheel(int langId) {
    const Ref<FortuneWardrobeDialog> self = this;
    // The marks and the picked slot belong to the wheel being replaced. Kept, they would point at
    // slots of the new wheel that nobody has edited.
    _markedSlots.clear();
    _currentSlotIndex = -1;
    _currentWardrobeItemIndex = 0;
    try {
        co_await _wardrobeService->UpdateFortuneWheel(langId);
    } catch (...) {
        // Goes back to the language still shown, but only if this failed load is the latest choice
        // and a wheel was loaded before. An outdated failure must not undo a newer choice.
        // `_requestedLang` is set first, so the list's own event is ignored.
        if (langId == _requestedLang && _currentLang >= 0) {
            _requestedLang = _currentLang;
            _dropLang->SetValueIndex(_currentLang);
        }
        throw;
    }
    if (langId != _requestedLang) {
        // The service now holds the wheel of a language no longer wanted. `Slots()` reads from the
        // service, so the wheel on show is put back there.
        _wardrobeService->SetFortuneWheelDescriptor(_wheel);
        co_return false;
    }
    _wheel = _wardrobeService->FortuneWheelDescriptor();
    // The state that `UnsavedWork` compares with. Edits are made in the descriptor itself, so
    // `_wheel` cannot serve as the unchanged original.
    _loadedSlots = _wheel->DiamondsSlots;
    // Follows the resetting of the slot index above, so the add button comes back disabled until a
    // slot is picked.
    ShowAddContent(false);
    ShareWheel(FortuneWheelType::COINS);
    // False for the first wheel, whose drawing also registers the slot views, and true later, when
    // the views still show the former language and have to be reset in full.
    TryFillDmdWheel(_currentLang != -1);
    co_return true;
}

// Queues a drawing and lets one runner at a time work through the queue. A call made during a
// drawing adds its request and returns at once, so awaiting such a call does not mean the wheel
// has been drawn. The runner picks the request up in its next round.
Task<> FortuneWardrobeDialog::TryFillDmdWheel(bool langUpdate) {
    const Ref<FortuneWardrobeDialog> self = this;
    _wheelTasks.push_back(langUpdate);
    if (_wheelUpdating) {
        co_return;
    }
    _wheelUpdating = true;
    try {
        while (!_wheelTasks.empty()) {
            const bool next = _wheelTasks.front();
            _wheelTasks.pop_front();
            co_await FillDmdWheel(next);
        }
    } catch (...) {
        // A later drawing may still succeed.
        _wheelTasks.clear();
        _wheelUpdating = false;
        if (_wheelUpdate) {
            _wheelUpdate->TrySetResult();
        }
        throw;
    }
    _wheelUpdating = false;
}

Task<> FortuneWardrobeDialog::FillDmdWheel(bool langUpdate) {
    const Ref<FortuneWardrobeDialog> self = this;
    if (_wheelUpdate) {
        co_await _wheelUpdate->GetTask();
    }
    // Opens a new signal for this pass, after the previous one has been awaited. Replacing it
    // earlier would take the signal away from under those waiting for it.
    _wheelUpdate.emplace();
    std::vector<SlotViews> views;
    // Once each slot has its pair of views in `_slots`, the pairs are reused. Until then they are
    // found in the scene and matched by index. The loop below runs over a local list because
    // `FillSlot` may add to `_slots`.
    if (int(_slots.size()) == SLOT_COUNT) {
        for (const auto& [index, pair] : _slots) {
            views.push_back(pair);
        }
    } else {
        for (const Ref<SceneObject>& child : SceneObjectExtension::GetChildren(_dmdWheel)) {
            child->SetActive(true);
        }
        _slots.clear();
        const auto defaults = _dmdWheel->GetComponentsInChildren<FortuneWheelSlotIndex>(true);
        const auto wardrobes = _dmdWheel->GetComponentsInChildren<FortuneWheelWardrobeSlotIndex>(true);
        if (int(defaults.size()) != SLOT_COUNT || int(wardrobes.size()) != SLOT_COUNT) {
            LOG->Error("Displaing UI error. Not enough indexes in diamond wheel");
        }
        for (const Ref<FortuneWheelSlotIndex>& view : defaults) {
            const auto wardrobe =
                std::ranges::find_if(wardrobes, [&view](const auto& other) { return other->Index() == view->Index(); });
            // Each slot needs both views, since one is hidden in favour of the other. A missing
            // partner ends the drawing here, before any slot is filled.
            if (wardrobe == wardrobes.end()) {
                throw std::runtime_error("The diamond wheel has no wardrobe view for slot " +
                                         std::to_string(view->Index()));
            }
            views.push_back({view, *wardrobe});
        }
    }
    // Held for the whole pass, so that a language change during one of the waits cannot mix slots
    // of two wheels in one drawing.
    const Ref<FortuneWheelDescriptor> wheel = _wardrobeService->FortuneWheelDescriptor();
    for (const SlotViews& pair : views) {
        const int index = pair.Default->Index();
        // A wheel may have fewer slots than there are views; the surplus views are left as they
        // are.
        if (index < int(wheel->DiamondsSlots.size())) {
            co_await FillSlot(FortuneWheelType::DIAMONDS, wheel->DiamondsSlots[index], pair, langUpdate);
        }
    }
    _wheelUpdate->TrySetResult();
}

// Draws one slot, either as a currency icon with its count or as a wardrobe picture. The slot and
// the views are taken by value because the coroutine waits for the picture, and the author can
// change the descriptor meanwhile.
Task<> FortuneWardrobeDialog::FillSlot(FortuneWheelType wheelType, FortuneWheelSlotDescriptor slot, SlotViews views,
                                       bool isUpdate) {
    const Ref<FortuneWardrobeDialog> self = this;
    ResetSlot(slot, views, isUpdate);
    if (!views.Wardrobe->OnClick) {
        views.Wardrobe->OnClick = Bind(this, [this](int index) { OnItemClick(index); });
    }
    const int index = views.Default->Index();
    // Only a drawing that is not an update registers the views. `OnItemHover` and
    // `UpdateCurrentSlot` find a slot's views through this map.
    if (!isUpdate && !_slots.contains(index)) {
        _slots[index] = views;
    }
    if (slot.AwardType != StoryAwardType::WARDROBE) {
        FirstImage(views.Default->Owner())
            ->SetSprite(_assetManager->GetSpriteFromAtlas(ATLAS, IconName(slot.AwardType)));
        FirstText(views.Default->Owner())->RenderText(QString::number(slot.Count));
        co_return;
    }
    views.Wardrobe->SetSlot(slot);
    ShareWheel(wheelType);
    if (const Ref<SceneObject> background = ItemBackground(views.Wardrobe)) {
        background->SetActive(true);
    }
    // The currency view is hidden so that its icon and count do not show together with the prize.
    // `ResetSlot` shows it again on an update.
    views.Default->Owner()->SetActive(false);
    const Ref<Image> image = ActorImage(views.Wardrobe);
    if (!image) {
        co_return;
    }
    const QStringList prizes = JsonUtils::GetArray(slot.Info);
    if (prizes.isEmpty()) {
        co_return;
    }
    // A slot shows its first prize, except the picked slot, which shows the one selected in the
    // list. With slot 3 picked and prize 2 of three selected, slot 3 shows `prizes[2]` and the
    // others `prizes[0]`. The bound check covers a list that has become shorter.
    int prize = 0;
    if (index == _currentSlotIndex && _currentWardrobeItemIndex < prizes.size()) {
        prize = _currentWardrobeItemIndex;
    }
    const Ref<Sprite> sprite = co_await _wardrobeService->GetPrerenderSlotByInfo<WardrobeAwardInfo>(prizes[prize]);
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
}

void FortuneWardrobeDialog::ResetSlot(const FortuneWheelSlotDescriptor& slot, const SlotViews& views, bool isUpdate) {
    const Ref<Image> image = ActorImage(views.Wardrobe);
    const bool hasSprite = image && image->GetSprite();
    // Outside an update, a slot is left alone when its picture agrees with its prizes. No prizes
    // and no picture gives true != false, and prizes with a picture gives false != true, so both
    // return. A slot just cleared still has its picture, true != true, and goes on to be reset.
    if (!isUpdate && slot.Info.isEmpty() != hasSprite) {
        return;
    }
    if (const Ref<SceneObject> background = ItemBackground(views.Wardrobe)) {
        background->SetActive(false);
    }
    if (image) {
        image->SetSprite(nullptr);
    }
    // A neutral state of diamond icon and "0". For a currency slot `FillSlot` replaces it right
    // away, and for a wardrobe slot it hides the view.
    FirstImage(views.Default->Owner())->SetSprite(_assetManager->GetSpriteFromAtlas(ATLAS, DMD_ICON));
    FirstText(views.Default->Owner())->RenderText("0");
    // The former wheel may have had a wardrobe prize here and so a hidden currency view. Both are
    // shown again, and `FillSlot` hides whichever is not wanted.
    if (isUpdate) {
        views.Wardrobe->Owner()->SetActive(true);
        views.Default->Owner()->SetActive(true);
    }
}

void FortuneWardrobeDialog::ShareWheel(FortuneWheelType fortuneWheelType) {
    Vector2 position = _wheelArrowRect->LocalPosition();
    position.Y = fortuneWheelType == FortuneWheelType::DIAMONDS ? DIAMONDS_ARROW_Y : COINS_ARROW_Y;
    _wheelArrowRect->SetLocalPosition(position);
}

// Repaints the highlight over the whole wheel: each background goes back to white, then the given
// slot gets the dark tint. The other slots return to their normal look, which hides the currency
// view for a wardrobe prize and the background for a currency.
void FortuneWardrobeDialog::OnItemHover(int slotIndex) {
    const FortuneWheelSlots& slots = Slots();
    for (const auto& [index, views] : _slots) {
        const Ref<SceneObject> background = ItemBackground(views.Wardrobe);
        const Ref<Image> backgroundImage = background ? background->GetComponent<Image>() : nullptr;
        if (backgroundImage) {
            backgroundImage->SetColor(UNSELECT_COLOR);
        }
        const bool wardrobe = index < int(slots.size()) && slots[index].AwardType == StoryAwardType::WARDROBE;
        if (index == slotIndex) {
            if (backgroundImage) {
                backgroundImage->SetColor(SELECT_COLOR);
                background->SetActive(true);
            }
            // The weight beside the wheel is shown for currency slots. A wardrobe slot has its
            // weight in the form instead.
            _defaultWeightText->SetActive(!wardrobe);
            _defaultWeight->Owner()->SetActive(!wardrobe);
            if (index < int(slots.size())) {
                _defaultWeight->RenderText(QString::number(slots[index].Weight));
            }
        } else if (wardrobe) {
            views.Default->Owner()->SetActive(false);
        } else {
            if (background) {
                background->SetActive(false);
            }
            views.Default->Owner()->SetActive(true);
        }
    }
}

// The form and the add button take turns: one is active exactly when the other is not.
// `UpdateActorDropdown` relies on this to learn whether the form is open. The picked index must be
// set before the call, as it decides whether the button can be pressed.
void FortuneWardrobeDialog::ShowAddContent(bool isShow) {
    _addContentObj->SetActive(isShow);
    _addButtonObj->SetActive(!isShow);
    // The button makes the picked slot a wardrobe prize: with none picked there is no slot for it to change.
    _addButtonObj->SetInteractable(IsSlotPicked());
}

bool FortuneWardrobeDialog::IsSlotPicked() const {
    // The index is tested first, so with no slot picked `Slots()` is not called. That matters
    // while no wheel is loaded yet, as `Slots()` uses the descriptor without a null check.
    return _currentSlotIndex >= 0 && _currentSlotIndex < int(Slots().size());
}

void FortuneWardrobeDialog::ShowActiveView(bool isShow) {
    _activeView->SetActive(isShow);
    _inActiveView->SetActive(!isShow);
}

// Gives the service's live slots, not a copy, so writing through it changes the wheel that will be
// saved, even from a const method. Fetch it again after a wait instead of keeping the reference: a
// language load puts another descriptor in place.
FortuneWheelSlots& FortuneWardrobeDialog::Slots() const {
    return _wardrobeService->FortuneWheelDescriptor()->DiamondsSlots;
}

// Editing the prizes of a slot.

Task<> FortuneWardrobeDialog::OnItemClick(int slotIndex) {
    const Ref<FortuneWardrobeDialog> self = this;
    if (slotIndex < 0 || slotIndex >= int(Slots().size())) {
        co_return;
    }
    OnItemHover(slotIndex);
    // A language without a published book shows no prize form: there is no book to give a prize in.
    if (!_activeView->IsActiveSelf() || _dropBook->IsEmpty()) {
        co_return;
    }
    // Set before the form is touched. Switching the time toggle off below can reach
    // `OnDataChanged`, which would otherwise write the previous slot's field texts into this slot.
    _wardrobeItemClicking = true;
    _currentWardrobeItemIndex = 0;
    _currentSlotIndex = slotIndex;
    ShowAddContent(false);
    _currentTimeToggle->SetIsOn(false);
    // A slot without wardrobe prizes opens no form. It stays picked with the add button enabled,
    // and `OnAddButtonClick` then makes it a wardrobe slot.
    if (Slots()[slotIndex].Info.isEmpty()) {
        _wardrobeItemClicking = false;
        co_return;
    }
    co_await CreateWardrobeItems(slotIndex);
    OnWardrobeItemClick(slotIndex, 0);
}

// Opens the form, fills the fields that belong to the slot as a whole and makes one row per prize.
// The fields of a single prize are filled afterwards by `OnWardrobeItemClick`. A call made while
// rows are still being made only opens the form.
Task<> FortuneWardrobeDialog::CreateWardrobeItems(int slotIndex) {
    const Ref<FortuneWardrobeDialog> self = this;
    ShowAddContent(true);
    if (_isUpdating) {
        co_return;
    }
    _isUpdating = true;
    try {
        SceneObjectExtension::RemoveChildren(_specialItemsContainer);
        // The list keeps its scroll as its rows are made again: a slot opens on its first prize in full, however far
        // the prizes of the slot before were scrolled.
        _prizeList->StopMovement();
        _prizeList->SetOffset({0, 0});
        // This reference is used only before the first wait below, while the descriptor is sure to
        // be the same.
        const FortuneWheelSlotDescriptor& slot = Slots()[slotIndex];
        _startTimeInput->SetText(ShownStart(slot.StartTime));
        _endTimeInput->SetText(ShownEnd(slot.EndTime));
        _weightInput->SetText(QString::number(slot.Weight));
        // An unreadable text lists no prizes.
        const int count = int(JsonUtils::FromJson<std::vector<WardrobeAwardInfo>>(slot.Info).size());
        std::vector<Task<Ref<FortuneWardrobeSelectItem>>> rows;
        for (int id = 0; id < count; ++id) {
            rows.push_back(CreateItemRow(id));
        }
        _listItems.clear();
        // Awaited in the order they were started, so a row's position in `_listItems` equals the
        // index of its prize in the slot. `OnRecountWardrobeItems` depends on this when it removes
        // prizes.
        for (Task<Ref<FortuneWardrobeSelectItem>>& row : rows) {
            _listItems.push_back(co_await row);
        }
        OnRecountWardrobeItems();
    } catch (...) {
        // Released on failure too, or no slot could list its prizes again.
        _isUpdating = false;
        throw;
    }
    _isUpdating = false;
}

// The callbacks read `_currentSlotIndex` when they run, not when the row is made. Choosing a row
// shows its prize, the second callback appends a prize and the third renumbers the rows.
Task<Ref<FortuneWardrobeSelectItem>> FortuneWardrobeDialog::CreateItemRow(int id) {
    const Ref<FortuneWardrobeDialog> self = this;
    co_return co_await _uiService->CreateAsync<FortuneWardrobeSelectItem>(
        _specialItemsContainer, id,
        Action<int>(Bind(this, [this](int item) { OnWardrobeItemClick(_currentSlotIndex, item); })),
        Action<>(Bind(this, [this] { OnAddWardrobeItem(); })),
        Action<>(Bind(this, &FortuneWardrobeDialog::OnRecountWardrobeItems)));
}

// Shows one prize in the form without recording anything. The flag is set before the fields are
// written, and it falls when `UpdateCurrentSlot` has redrawn the slot, at the end of the
// `UpdateActorDropdown` call below.
void FortuneWardrobeDialog::OnWardrobeItemClick(int slotIndex, int wardrobeItemIndex) {
    for (const Ref<FortuneWardrobeSelectItem>& row : _listItems) {
        row->SelectItem(wardrobeItemIndex);
    }
    _currentWardrobeItemIndex = wardrobeItemIndex;
    _wardrobeItemClicking = true;
    const WardrobeAwardInfo prize =
        JsonUtils::FromJson<WardrobeAwardInfo>(JsonUtils::GetArray(Slots()[slotIndex].Info).value(wardrobeItemIndex));
    _appearancesInput->SetText(prize.Appearances.join(", "));
    _clothesInput->SetText(prize.Clothes.join(", "));
    _prerenderSearchInput->SetText(prize.Prerender);
    ShowBookOf(prize);
    if (prize.Actor.isEmpty()) {
        // Nothing would be selected, and so nothing would end the filling.
        _wardrobeItemClicking = false;
    }
    // Taken after the texts and the book are in place, so that these fillings do not count as
    // changes by the author when `UnsavedWork` asks.
    _shownForm = ShownForm(_addContentObj);
    UpdateActorDropdown(_dropBook->Value().toInt(), prize.Actor);
}

Task<> FortuneWardrobeDialog::OnAddWardrobeItem() {
    const Ref<FortuneWardrobeDialog> self = this;
    // Rows already removed must not be counted: the count is used as the index of the new prize,
    // and it has to lie just past the last one so that `ReplaceWardrobeItem` appends. With three
    // rows the new prize gets index 3.
    std::erase_if(_listItems, [](const Ref<FortuneWardrobeSelectItem>& row) { return !row->Enabled(); });
    const int count = int(_listItems.size());
    Slots()[_currentSlotIndex].Info = ReplaceWardrobeItem(_currentSlotIndex, count, WardrobeInfoTemplate());
    _listItems.push_back(co_await CreateItemRow(count));
    OnRecountWardrobeItems();
}

// Brings rows and prizes back in line. Rows no longer enabled lose their prize, the others are
// numbered from 0 and the last one is marked as such. With prizes A, B, C, D and D selected,
// removing B leaves A, C, D with ids 0 to 2, and the selection moves from 3 to 2.
void FortuneWardrobeDialog::OnRecountWardrobeItems() {
    if (_listItems.empty()) {
        return;
    }
    // The prize that stays selected: the one selected, or the one that takes its place when it goes.
    int selected = _currentWardrobeItemIndex;
    int counter = 0;
    int removed = 0;
    Ref<FortuneWardrobeSelectItem> last;
    for (int position = 0; position < int(_listItems.size()); ++position) {
        const Ref<FortuneWardrobeSelectItem>& row = _listItems[position];
        if (row->Enabled()) {
            row->UpdateId(counter);
            row->SetLast(false);
            ++counter;
            last = row;
        } else {
            // Earlier removals have already shortened the stored list, so the index is shifted
            // back by their number. If rows 1 and 2 both go, the calls are for index 1 and again
            // for 1 (2 - 1).
            ClearInfoIndex(_currentSlotIndex, position - removed);
            // A prize removed before the selected one moves it up by one. If the selected prize
            // itself goes, the number stays and the next prize takes its place; the clamp below
            // handles the case where it was the last.
            if (position - removed < selected) {
                --selected;
            }
            ++removed;
        }
    }
    // No row is left, so the slot is cleared as a whole and the form closed.
    if (!last) {
        OnClearButton();
        return;
    }
    last->SetLast(true);
    std::erase_if(_listItems, [](const Ref<FortuneWardrobeSelectItem>& row) { return !row->Enabled(); });
    // Only a removal can change which prize is shown. After an addition or a first listing the
    // form is left untouched.
    if (removed > 0) {
        OnWardrobeItemClick(_currentSlotIndex, std::clamp(selected, 0, int(_listItems.size()) - 1));
    }
}

void FortuneWardrobeDialog::ClearInfoIndex(int slotIndex, int wardrobeItemIndex) {
    FortuneWheelSlotDescriptor& slot = Slots()[slotIndex];
    if (slot.Info.isEmpty()) {
        return;
    }
    QStringList prizes = JsonUtils::GetArray(slot.Info);
    // Removing the last prize is the same as clearing the slot, which also ends its period.
    if (prizes.size() == 1) {
        ClearAllInfo(slotIndex);
        return;
    }
    if (wardrobeItemIndex >= prizes.size()) {
        return;
    }
    _markedSlots.insert(slotIndex);
    prizes.removeAt(wardrobeItemIndex);
    prizes.removeAll(QString());
    slot.Info = JsonUtils::JoinArray(prizes);
}

void FortuneWardrobeDialog::OnClearButton() {
    _listItems.clear();
    ClearAllInfo(_currentSlotIndex);
    ShowAddContent(false);
    // Not an update: the cleared slot still has a picture but no prizes, which is the case
    // `ResetSlot` acts on, so its picture goes.
    TryFillDmdWheel(false);
}

// Empties the slot and ends its period one second ago. The award type, weight, count and start
// stay as they were. The slot is marked, so the clearing is sent with the next save.
void FortuneWardrobeDialog::ClearAllInfo(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= int(Slots().size())) {
        return;
    }
    _markedSlots.insert(slotIndex);
    FortuneWheelSlotDescriptor& slot = Slots()[slotIndex];
    slot.Info.clear();
    slot.EndTime = NowSeconds() - 1;
}

// Turns the slot into a wardrobe slot with one blank prize, valid from now without end. This also
// replaces the past end that `ClearAllInfo` leaves. The weight is kept.
void FortuneWardrobeDialog::CreateInfoTemplate(int slotIndex) {
    FortuneWheelSlotDescriptor& slot = Slots()[slotIndex];
    slot.Count = 1;
    slot.AwardType = StoryAwardType::WARDROBE;
    slot.StartTime = NowSeconds();
    slot.EndTime = OPEN_END;
    slot.Info = JsonUtils::ToJson(std::vector<WardrobeAwardInfo>{WardrobeInfoTemplate()});
}

// The starting point for a new prize. Book 0 counts as no book, so `PrizeAsEdited` takes the one
// in the list. The picture and the names are empty, and `SlotRefusal` refuses the prize until a
// picture and at least one set of names are given.
WardrobeAwardInfo FortuneWardrobeDialog::WardrobeInfoTemplate() {
    return WardrobeAwardInfo{.Type = EnumName(StoryAwardType::WARDROBE),
                             .Prerender = QString(),
                             .BookId = 0,
                             .Actor = "hero",
                             .Appearances = {QString()},
                             .Clothes = {QString()}};
}

void FortuneWardrobeDialog::OnAddButtonClick() {
    if (!IsSlotPicked()) {
        return;
    }
    // The prize has to exist before the slot is opened, since `OnItemClick` shows no form for a
    // slot without prizes.
    CreateInfoTemplate(_currentSlotIndex);
    TryFillDmdWheel(false);
    OnItemClick(_currentSlotIndex);
}

void FortuneWardrobeDialog::OnSearchButton() {
    _dialogManager->ShowModal<SelectBackgroundDialog>(
        _translator->Message("#prerendersTitle"), _contentPreviewService->GetAssets(AssetType::PRERENDER),
        Action<ContentViewModel>([input = WeakRef<InputField>(_prerenderSearchInput)](const ContentViewModel& chosen) {
            if (const Ref<InputField> field = input.Lock()) {
                field->SetText(chosen.Id);
            }
        }),
        Action<>(), false);
}

void FortuneWardrobeDialog::OnCurrentTimeToggle(bool value) {
    _startTimeInput->Owner()->SetActive(!value);
    // Has to be set before the data is read, because the start time is worked out from this flag.
    _useCurrentTime = value;
    OnDataChanged(_currentSlotIndex, _currentWardrobeItemIndex, false);
}

void FortuneWardrobeDialog::OnInputChanged(const QString& /*value*/) {
    OnDataChanged(_currentSlotIndex, _currentWardrobeItemIndex, false);
}

void FortuneWardrobeDialog::OnDropDownChanged(int /*index*/, const QString& /*value*/) {
    OnDataChanged(_currentSlotIndex, _currentWardrobeItemIndex, false);
}

void FortuneWardrobeDialog::OnPrerenderChanged(const QString& /*value*/) {
    // True asks for the wheel to be redrawn, since a new prerender changes the picture on the
    // slot.
    OnDataChanged(_currentSlotIndex, _currentWardrobeItemIndex, true);
}

// Writes the form into one slot. It works on a copy and stores it only if something differs, so
// leaving a field unchanged does not mark the slot for saving. It does nothing while code fills
// the form or when no valid slot is picked.
void FortuneWardrobeDialog::OnDataChanged(int slotIndex, int wardrobeItemIndex, bool isPrerenderChanged) {
    if (slotIndex < 0 || _wardrobeItemClicking || slotIndex >= int(Slots().size())) {
        return;
    }
    bool weightRead = false;
    const int weight = _weightInput->Text().trimmed().toInt(&weightRead);
    // The form is taken as a whole or not at all: with an unreadable weight, or no book or actor,
    // changes in the other fields are not stored either. They are read again at the next change,
    // once the form is complete.
    if (!weightRead || _dropBook->Value().isEmpty() || _dropActor->Value().isEmpty()) {
        return;
    }
    const FortuneWheelSlotDescriptor& old = Slots()[slotIndex];
    FortuneWheelSlotDescriptor slot = old;
    slot.AwardType = StoryAwardType::WARDROBE;
    // A value left as the form shows it is kept as stored: a time keeps its seconds, a weight its spelling.
    const bool startAsShown = !_useCurrentTime && _startTimeInput->Text() == ShownStart(old.StartTime);
    slot.StartTime = startAsShown ? old.StartTime : StartOf(_startTimeInput->Text());
    slot.EndTime = _endTimeInput->Text() == ShownEnd(old.EndTime) ? old.EndTime : EndOf(_endTimeInput->Text());
    if (_weightInput->Text() != QString::number(old.Weight)) {
        // A minus sign is dropped, so "-5" is stored as 5. The smallest int has no positive
        // counterpart and would overflow in `std::abs`, so it becomes the largest int. Zero passes
        // here and is refused when saving.
        slot.Weight = weight == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(weight);
    }

    // A prize is known by its exact text: one that the form leaves as it was keeps its text.
    const QString oldPrize = JsonUtils::GetArray(old.Info).value(wardrobeItemIndex);
    const WardrobeAwardInfo prize =
        PrizeAsEdited(oldPrize.isEmpty() ? WardrobeInfoTemplate() : JsonUtils::FromJson<WardrobeAwardInfo>(oldPrize));
    // Both sides go through the same conversion to text, so a difference in spacing alone between
    // the stored text and a freshly written one does not count as an edit.
    const bool samePrize = !oldPrize.isEmpty() && JsonUtils::ToJson(JsonUtils::FromJson<WardrobeAwardInfo>(oldPrize)) ==
                                                      JsonUtils::ToJson(prize);
    slot.Info = samePrize ? old.Info : ReplaceWardrobeItem(slotIndex, wardrobeItemIndex, prize);
    if (slot == old) {
        return;
    }
    _markedSlots.insert(slotIndex);
    // `old` refers to this very element, so nothing may compare with it after this line.
    Slots()[slotIndex] = slot;
    if (isPrerenderChanged) {
        TryFillDmdWheel(true);
    }
}

// Each field that the author did not change keeps the stored value, also where the form cannot show it as stored
// (no appearance presets show as an empty field, which would read back as one empty name).
WardrobeAwardInfo FortuneWardrobeDialog::PrizeAsEdited(const WardrobeAwardInfo& stored) const {
    WardrobeAwardInfo prize = stored;
    prize.Type = EnumName(StoryAwardType::WARDROBE);
    if (_dropActor->Value() != stored.Actor) {
        prize.Actor = _dropActor->Value();
    }
    if (_appearancesInput->Text() != stored.Appearances.join(", ")) {
        prize.Appearances = SplitNames(_appearancesInput->Text());
    }
    if (_clothesInput->Text() != stored.Clothes.join(", ")) {
        prize.Clothes = SplitNames(_clothesInput->Text());
    }
    prize.Prerender = _prerenderSearchInput->Text();
    // A prize without a book always takes the listed one. Otherwise the book is replaced only when
    // the author has chosen another.
    if (!HasBook(stored) || _dropBook->Value() != QString::number(stored.BookId)) {
        prize.BookId = _dropBook->Value().toInt();
    }
    return prize;
}

// Reads a typed time as UTC seconds: "01.01.1970 00:01" gives 60. With the toggle on it gives the
// present time instead, unless `ignoreCurrent` is set. A text it cannot read gives 0, so an
// unreadable end fails the period check whenever the start is later than 0.
int FortuneWardrobeDialog::GetTimeFromFormat(const QString& timeFormat, bool ignoreCurrent) const {
    if (!ignoreCurrent && _useCurrentTime) {
        return NowSeconds();
    }
    QDateTime time = QLocale::c().toDateTime(timeFormat, QString::fromLatin1(TIME_FORMAT));
    if (!time.isValid()) {
        return 0;
    }
    // Relabels the typed clock time as UTC without shifting it, matching `GetFormatFromTime`,
    // which writes in UTC.
    time.setTimeSpec(Qt::UTC);
    // The time has to print back as exactly the text typed. This turns down input that was read
    // loosely, and anything that came out as another moment.
    if (QLocale::c().toString(time, QString::fromLatin1(TIME_FORMAT)) != timeFormat) {
        return 0;
    }
    return int(std::clamp<qint64>(time.toSecsSinceEpoch(), std::numeric_limits<int>::min(), OPEN_END));
}

// Minutes are the smallest unit shown, so 60 and 119 both give "01.01.1970 00:01". Reading the
// text back would lose the seconds, and for that reason `OnDataChanged` compares the shown texts
// before it takes over a new time.
QString FortuneWardrobeDialog::GetFormatFromTime(int time) {
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(time, Qt::UTC), QString::fromLatin1(TIME_FORMAT));
}

// An open start is shown as an empty field, and `StartOf` reads an empty field back as the same
// value. `ShownEnd` and `EndOf` form the same kind of pair for the end.
QString FortuneWardrobeDialog::ShownStart(int time) {
    return time == FROM_ALWAYS ? QString() : GetFormatFromTime(time);
}

QString FortuneWardrobeDialog::ShownEnd(int time) {
    return time == NO_END ? QString() : GetFormatFromTime(time);
}

int FortuneWardrobeDialog::StartOf(const QString& text) const {
    // The toggle goes before the text: with it on, even an empty field means now and not an open
    // start.
    return !_useCurrentTime && text.trimmed().isEmpty() ? FROM_ALWAYS : GetTimeFromFormat(text, false);
}

int FortuneWardrobeDialog::EndOf(const QString& text) const {
    // Passes true so that the toggle for the current time, which concerns the start, cannot change
    // the end.
    return text.trimmed().isEmpty() ? NO_END : GetTimeFromFormat(text, true);
}

// Builds the new text for a slot's prizes and leaves storing it to the caller. For [A, B], index 1
// gives [A, new], while index 2 or anything higher gives [A, B, new]. The other prizes keep their
// exact text.
QString FortuneWardrobeDialog::ReplaceWardrobeItem(int slotIndex, int wardrobeItemIndex,
                                                   const WardrobeAwardInfo& wardrobeItem) const {
    const QString& info = Slots()[slotIndex].Info;
    const QString itemText = JsonUtils::ToJson(wardrobeItem);
    if (info.isEmpty()) {
        return JsonUtils::JoinArray({itemText});
    }
    QStringList prizes = JsonUtils::GetArray(info);
    if (wardrobeItemIndex < prizes.size()) {
        prizes[wardrobeItemIndex] = itemText;
    } else {
        prizes.append(itemText);
    }
    return JsonUtils::JoinArray(prizes);
}

// Saving.

bool FortuneWardrobeDialog::CanSaveItems() const {
    return !SaveRefusal();
}

std::optional<QString> FortuneWardrobeDialog::SaveRefusal() const {
    // The marks are a sorted set, so the refusal shown is that of the lowest slot with a problem.
    // Slots that are not marked are not checked, as they are not sent.
    for (const int index : _markedSlots) {
        if (std::optional<QString> refusal = SlotRefusal(index)) {
            return refusal;
        }
    }
    return std::nullopt;
}

// Gives the first reason why a slot cannot be saved, or nothing. The period and weight are checked
// first and apply to a cleared slot too; the prize checks follow only if there are prizes.
std::optional<QString> FortuneWardrobeDialog::SlotRefusal(int index) const {
    const FortuneWheelSlotDescriptor& slot = Slots().at(index);
    const auto refused = [this, index](const char* key, Substitutions values = {}) {
        // Slots are counted from 1 in messages, so index 0 is reported as slot 1. The prize
        // numbers below start at 0, like the ids of the rows.
        values.Set("slot", QString::number(index + 1));
        return _translator->Message(key, values);
    };
    if (slot.StartTime > slot.EndTime) {
        return refused("#fortuneWardrobeRefusedPeriod");
    }
    if (slot.Weight < 1) {
        return refused("#fortuneWardrobeRefusedWeight");
    }
    if (slot.Info.isEmpty()) {
        return std::nullopt;
    }
    const auto prizes = JsonUtils::FromJson<std::vector<WardrobeAwardInfo>>(slot.Info);
    // The text is not empty but yields no prizes, so it could not be read. It is refused rather
    // than passed on unchecked.
    if (prizes.empty()) {
        return refused("#fortuneWardrobeRefusedUnread");
    }
    QStringList books;
    for (const WardrobeAwardInfo& prize : prizes) {
        const QString book = BookTitle(prize.BookId);
        if (!books.contains(book)) {
            books << book;
        }
    }
    // One slot must keep to one book. `GetTranslatedBookSlots` builds on this: it looks up the
    // hero of the first prize's book and gives the translated book to all prizes of the slot.
    // Books are told apart by title here.
    if (books.size() > 1) {
        return refused("#fortuneWardrobeRefusedBooks", {{"books", books.join(", ")}});
    }
    for (int number = 0; number < int(prizes.size()); ++number) {
        const WardrobeAwardInfo& prize = prizes[size_t(number)];
        if (prize.Prerender.isEmpty()) {
            return refused("#fortuneWardrobeRefusedPicture", {{"prize", QString::number(number)}});
        }
        // One complete list is enough. Appearances ["a", ""] with clothes ["b"] pass, while ["a",
        // ""] with [""] is refused.
        if (!(IsComplete(prize.Appearances) || IsComplete(prize.Clothes))) {
            return refused("#fortuneWardrobeRefusedPresets", {{"prize", QString::number(number)}});
        }
    }
    return std::nullopt;
}

Task<> FortuneWardrobeDialog::OnSaveButton() {
    const Ref<FortuneWardrobeDialog> self = this;
    if (_markedSlots.empty()) {
        ShowAlert("#fortuneWardrobeSaveEmpty");
        co_return;
    }
    if (const std::optional<QString> refusal = SaveRefusal()) {
        _dialogManager->ShowModal<Alert>(*refusal, Action<>());
        co_return;
    }
    std::vector<DuplicateSlot> translated = co_await GetTranslatedBookSlots();
    // Translations are offered only from the Russian wheel, and only if there are any. Otherwise
    // the slots are saved for the current language without a question.
    if (_currentLang != int(BookLanguage::RUSSIAN) || translated.empty()) {
        OnTranslatedSaveNo();
        co_return;
    }
    _dialogManager->ShowModal<ConfirmKeeping>(
        _translator->Message("#fortuneWardrobeSaveConfirmTitle"),
        _translator->Message("#fortuneWardrobeSaveConfirmMessage"),
        Action<>(Bind(this, [this, translated] { OnTranslatedSaveYes(translated); })),
        Action<>(Bind(this, [this] { OnTranslatedSaveNo(); })));
}

// Finds the same prizes in translated books. From the book's hero it follows the characters linked
// to it, and for each one in a released book it makes a copy with that book's id and language. If
// the linked books are 20 and 30 and only 20 is released, the slot gives one copy.
Task<std::vector<FortuneWardrobeDialog::DuplicateSlot>> FortuneWardrobeDialog::GetTranslatedBookSlots() {
    const Ref<FortuneWardrobeDialog> self = this;
    std::vector<DuplicateSlot> copies;
    // Copied because the set can change during the waits below, which would invalidate the loop.
    // `ToSaveSlots` does the same.
    const std::set<int> marked = _markedSlots;
    for (const int index : marked) {
        const QString info = Slots().at(index).Info;
        if (info.isEmpty()) {
            continue;
        }
        auto prizes = JsonUtils::FromJson<std::vector<WardrobeAwardInfo>>(info);
        if (prizes.empty()) {
            continue;
        }
        const Ref<Character> hero = co_await _characterService->GetHeroByBook(prizes.front().BookId);
        // A book without a hero has no translations to find.
        if (!hero) {
            continue;
        }
        for (const Ref<Character>& linked : co_await _characterService->GetCharactersByParent(hero->Id)) {
            const auto book = std::ranges::find(_allBooks, linked->BookId, [](const Ref<Book>& b) { return b->Id; });
            if (book == _allBooks.end()) {
                continue;
            }
            // The same prizes are reused for each linked book. That works because every prize gets
            // its book id written anew before the text is made.
            for (WardrobeAwardInfo& prize : prizes) {
                prize.BookId = linked->BookId;
            }
            copies.push_back({index, JsonUtils::ToJson(prizes), (*book)->Language});
        }
    }
    co_return copies;
}

// The translations go first, and the current language follows only if all of them were saved.
// After a failure the slots stay marked, so another save sends everything again.
Task<> FortuneWardrobeDialog::OnTranslatedSaveYes(std::vector<DuplicateSlot> translatedSlots) {
    const Ref<FortuneWardrobeDialog> self = this;
    if (co_await ToSaveTranslatedSlots(std::move(translatedSlots))) {
        OnTranslatedSaveNo();
    } else {
        ShowAlert("#fortuneWardrobeSaveError");
    }
}

// Saves the current language alone. It serves as the answer No and also as the last step after the
// translations.
Task<> FortuneWardrobeDialog::OnTranslatedSaveNo() {
    const Ref<FortuneWardrobeDialog> self = this;
    if (co_await ToSaveSlots()) {
        ShowAlert("#fortuneWardrobeSaveSuccess", Action<>(Bind(this, [this] { OnRestartAfterSave(); })));
    } else {
        ShowAlert("#fortuneWardrobeSaveError");
    }
}

// Loads the wheel again to show what was stored and to clear the marks. It calls `UpdateWheel`
// directly, because `UpdateBooksDropdown` returns at once for the language already shown.
Task<> FortuneWardrobeDialog::OnRestartAfterSave() {
    const Ref<FortuneWardrobeDialog> self = this;
    // Makes the current language the requested one, since `UpdateWheel` would otherwise treat its
    // own answer as outdated and drop it.
    _requestedLang = _currentLang;
    co_await UpdateWheel(_currentLang);
}

// Stops at the first failure. Copies sent before it are not taken back.
Task<bool> FortuneWardrobeDialog::ToSaveTranslatedSlots(std::vector<DuplicateSlot> translatedSlots) {
    const Ref<FortuneWardrobeDialog> self = this;
    for (const DuplicateSlot& copy : translatedSlots) {
        if (!co_await SaveSlot(copy.SlotIndex, copy.Lang, copy.AwardInfo)) {
            co_return false;
        }
    }
    co_return true;
}

Task<bool> FortuneWardrobeDialog::ToSaveSlots() {
    const Ref<FortuneWardrobeDialog> self = this;
    const std::set<int> marked = _markedSlots;
    for (const int index : marked) {
        if (!co_await SaveSlot(index, _currentLang, std::nullopt)) {
            co_return false;
        }
    }
    co_return true;
}

// Sends the complete slot, not just what changed. With `awardInfo` the prizes are replaced by the
// translated ones, while the type, weight, count and period still come from the slot of the wheel
// on show. `at` throws for an index that this wheel does not have.
Task<bool> FortuneWardrobeDialog::SaveSlot(int slotIndex, int langId, std::optional<QString> awardInfo) {
    const Ref<FortuneWardrobeDialog> self = this;
    const FortuneWheelSlotDescriptor slot = Slots().at(slotIndex);
    co_return co_await _wardrobeService->UpdateWheelSlotByLang(
        langId, int(FortuneWheelType::DIAMONDS), slotIndex, EnumName(slot.AwardType), slot.Weight, slot.Count,
        awardInfo.value_or(slot.Info), slot.StartTime, slot.EndTime);
}

void FortuneWardrobeDialog::ShowAlert(const QString& key, Action<> onClose) {
    _dialogManager->ShowModal<Alert>(_translator->Message(key), std::move(onClose));
}

} // namespace Taleon::Editor
