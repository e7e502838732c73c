#pragma once

#include "editor/base/dialogs/DiscardQuestion.h"
#include "game/rewards/wheel/FortuneWheelModels.h"
#include "game/story/award/StoryAwardInfo.h"
#include "ui/Controller.h"
#include "ui/forms/Dropdown.h"

#include <deque>
#include <limits>
#include <set>

namespace Taleon {
class AssetManager;
class FortuneWheelSlotIndex;
class FortuneWheelWardrobeSlotIndex;
} // namespace Taleon

namespace Taleon::Editor {

struct Book;
class BookService;
class ContentPreviewService;
class EditorCharacterService;
class FortuneWardrobeSelectItem;
class FortuneWardrobeService;

/// The diamond wheel of each interface language, to put wardrobe prizes into its slots. A slot is edited in place in
/// the service's wheel and marked; Save sends the marked slots and, on the Russian wheel, offers to copy them into the
/// wheels of the book's translations. Closing asks before it drops what was not saved.
class FortuneWardrobeDialog final : public Component {
public:
    /// A slot copied into the wheel of a translation, its prizes re-pointed at the translated book.
    struct DuplicateSlot {
        int SlotIndex = 0;
        QString AwardInfo;
        int Lang = 0;
    };

    static void Describe(Describer<FortuneWardrobeDialog>& d);
    Task<> Init();

    /// Asks first while the wheel holds changes that were not sent.
    void OnCloseClick();
    void OnLanguageChanged(int index, const QString& value);
    void OnBookChanged(int index, const QString& value);
    void OnDropDownChanged(int index, const QString& value);
    void OnInputChanged(const QString& value);
    void OnPrerenderChanged(const QString& value);
    void OnAddButtonClick();
    void OnClearButton();
    void OnSearchButton();
    void OnCurrentTimeToggle(bool value);
    Task<> OnSaveButton();

    Task<> OnItemClick(int slotIndex);
    void OnWardrobeItemClick(int slotIndex, int wardrobeItemIndex);
    Task<> OnAddWardrobeItem();
    void OnRecountWardrobeItems();
    void OnDataChanged(int slotIndex, int wardrobeItemIndex, bool isPrerenderChanged);

    /// "dd.MM.yyyy HH:mm" in UTC; 0 for any other text. With the current-time switch on, a start is the present second.
    int GetTimeFromFormat(const QString& timeFormat, bool ignoreCurrent) const;
    static QString GetFormatFromTime(int time);
    /// The bounds of an offer that has none: a slot offered from always starts at 0, one that never ends ends at the
    /// last second that a slot can hold.
    static constexpr int FROM_ALWAYS = 0;
    static constexpr int NO_END = std::numeric_limits<int>::max();
    /// A bound as its field shows it: empty where the offer has none, so that the field's hint names it rather than a
    /// date of 1970 or 2038; else its date.
    static QString ShownStart(int time);
    static QString ShownEnd(int time);
    /// A field's text as the bound that it shows: an empty field is the offer without that bound.
    int StartOf(const QString& text) const;
    int EndOf(const QString& text) const;
    /// Every marked slot has a sound period and weight, and prizes that the game can give.
    bool CanSaveItems() const;
    /// Why the first marked slot that cannot be saved is refused, in words that name the slot and the reason.
    std::optional<QString> SaveRefusal() const;
    Task<std::vector<DuplicateSlot>> GetTranslatedBookSlots();

    int CurrentLang() const { return _currentLang; }
    int CurrentSlotIndex() const { return _currentSlotIndex; }
    int CurrentWardrobeItemIndex() const { return _currentWardrobeItemIndex; }
    const std::set<int>& MarkedSlots() const { return _markedSlots; }
    const std::vector<Ref<FortuneWardrobeSelectItem>>& ListItems() const { return _listItems; }
    /// Whether the wheel is being drawn or waits to be.
    bool IsDrawing() const { return _wheelUpdating; }
    /// A slot differs from the wheel as it was loaded, or a field of the slot's form was typed in and not yet left.
    bool HoldsUnsavedWork() const;
    FormChange UnsavedWork() const;

private:
    struct SlotViews {
        Ref<FortuneWheelSlotIndex> Default;
        Ref<FortuneWheelWardrobeSlotIndex> Wardrobe;
    };

    Task<> LoadBooks();
    Task<> CreateSlotViews();
    std::vector<Ref<Book>> GetBooksByLang(int langId) const;
    void UpdateLangDropDown();
    Task<> UpdateBooksDropdown(int langId);
    Task<> UpdateActorDropdown(int bookId, QString actor);
    Task<> UpdateCurrentSlot();
    Task<bool> UpdateWheel(int langId);
    Task<> TryFillDmdWheel(bool langUpdate);
    Task<> FillDmdWheel(bool langUpdate);
    Task<> FillSlot(FortuneWheelType wheelType, FortuneWheelSlotDescriptor slot, SlotViews views, bool isUpdate);
    void ResetSlot(const FortuneWheelSlotDescriptor& slot, const SlotViews& views, bool isUpdate);
    void ShareWheel(FortuneWheelType fortuneWheelType);
    void OnItemHover(int slotIndex);
    void ShowAddContent(bool isShow);
    /// A slot of the wheel is chosen, and the form speaks of it.
    bool IsSlotPicked() const;
    void ShowActiveView(bool isShow);

    Task<> CreateWardrobeItems(int slotIndex);
    Task<Ref<FortuneWardrobeSelectItem>> CreateItemRow(int id);
    void ClearInfoIndex(int slotIndex, int wardrobeItemIndex);
    void ClearAllInfo(int slotIndex);
    void CreateInfoTemplate(int slotIndex);
    static WardrobeAwardInfo WardrobeInfoTemplate();
    QString ReplaceWardrobeItem(int slotIndex, int wardrobeItemIndex, const WardrobeAwardInfo& wardrobeItem) const;
    FortuneWheelSlots& Slots() const;
    std::optional<QString> SlotRefusal(int index) const;
    static Dropdown::Options BookOptions(const std::vector<Ref<Book>>& books);
    /// The title of a published book; its number for any other.
    QString BookTitle(int bookId) const;
    void ShowBookOf(const WardrobeAwardInfo& prize);
    /// The prize that the form shows, made from the stored one.
    WardrobeAwardInfo PrizeAsEdited(const WardrobeAwardInfo& stored) const;

    Task<> OnTranslatedSaveYes(std::vector<DuplicateSlot> translatedSlots);
    Task<> OnTranslatedSaveNo();
    Task<> OnRestartAfterSave();
    Task<bool> ToSaveTranslatedSlots(std::vector<DuplicateSlot> translatedSlots);
    Task<bool> ToSaveSlots();
    Task<bool> SaveSlot(int slotIndex, int langId, std::optional<QString> awardInfo);
    void ShowAlert(const QString& key, Action<> onClose = {});

    IoCProvider<DialogManager> _dialogManager;
    Ref<AssetManager> _assetManager;
    Ref<UIService> _uiService;
    Ref<FortuneWardrobeService> _wardrobeService;
    Ref<IL10nService> _translator;
    Ref<BookService> _bookService;
    Ref<EditorCharacterService> _characterService;
    Ref<ContentPreviewService> _contentPreviewService;

    Ref<SceneObject> _specialItemsContainer;
    Ref<ScrollView> _prizeList;
    Ref<SceneObject> _addContentObj;
    Ref<SceneObject> _addButtonObj;
    Ref<Dropdown> _dropLang;
    Ref<Dropdown> _dropBook;
    Ref<Dropdown> _dropActor;
    Ref<InputField> _appearancesInput;
    Ref<InputField> _clothesInput;
    Ref<InputField> _startTimeInput;
    Ref<InputField> _endTimeInput;
    Ref<InputField> _prerenderSearchInput;
    Ref<InputField> _weightInput;
    Ref<SceneObject> _dmdWheel;
    Ref<SceneObject> _wheelArrowRect;
    Ref<Toggle> _currentTimeToggle;
    Ref<UILabel> _defaultWeight;
    Ref<SceneObject> _defaultWeightText;
    Ref<SceneObject> _activeView;
    Ref<SceneObject> _inActiveView;

    std::vector<Ref<Book>> _allBooks;
    std::map<int, SlotViews> _slots;
    std::set<int> _markedSlots;
    /// The slots as the server gave them, to tell what the author changed: a new prize marks no slot until edited.
    FortuneWheelSlots _loadedSlots;
    /// The texts of the slot's form as the dialog last filled it.
    ShownForm _shownForm;
    int _currentSlotIndex = -1;
    int _currentWardrobeItemIndex = 0;
    int _currentLang = -1;
    /// The language chosen last: only its wheel is applied, whichever answer comes last.
    int _requestedLang = -1;
    int _currentBook = -1;
    bool _useCurrentTime = false;
    std::vector<Ref<FortuneWardrobeSelectItem>> _listItems;
    bool _isUpdating = false;
    bool _wardrobeItemClicking = false;
    std::deque<bool> _wheelTasks;
    std::optional<TaskSource<>> _wheelUpdate;
    bool _wheelUpdating = false;
    /// The wheel that this dialog shows; the service holds it too, unless an answer for an older choice replaced it.
    Ref<FortuneWheelDescriptor> _wheel;
};

} // namespace Taleon::Editor
