#pragma once

#include "editor/translation/suggest/SuggestModel.h"
#include "ui/Controller.h"

namespace Taleon {
class Dropdown;
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

class SuggestService;
class TextDiffService;

/// The review of players' suggested wordings: four filters, pages of fifty with arrows and a page field, and a row per
/// suggestion. A failed load is logged and leaves the dialog ready for another search.
class SuggestTranslationDialog final : public Component {
public:
    static constexpr int PAGE_SIZE = 50;
    static constexpr int ALL_LANGUAGES = -1;
    static constexpr auto ALL_KEY = "suggesttypeall";
    static constexpr float SIZE_COEFFICIENT = 0.96F;

    static void Describe(Describer<SuggestTranslationDialog>& d);
    void Init(const QString& title, Action<> onClose, float width, float height);

    /// Raised by the open-all button; every row listens.
    Event<> OnOpenItem;

    int CurrentPage() const { return _currentPage; }
    int Pages() const { return _pages; }
    bool IsFirstStart() const { return _isFirstStart; }

    void OnSearch();
    void OnRightClick();
    void OnLeftClick();
    void OnPagesClick();
    void OnCurrentPageEdit(const QString& text);
    void OnAllOpenClick() { OnOpenItem(); }
    void OnCloseClick();

private:
    void OnDestroy() override;
    void OnPointerDown();
    void OnBookDropdownChanged(int index);
    void OnLangDropdownChanged(int index);

    Task<> CreatingSuggestItems();
    Task<> CreatingSuggestItems(std::optional<SuggestsInfo> page);
    Task<> Search();
    Task<std::optional<SuggestsInfo>> GetSuggests(int statusId, int langId, int bookId, int chapter, int page);
    void UpdateDialog(bool isNotNullData);
    /// A load that failed: the dialog is ready for another search, its rows as they were.
    void RestoreAfterFailure();
    void UpdateScrollInfo();
    void UpdateTypeDropdown();
    void UpdateLangDropdown(int current);
    void UpdateBookDropdown(bool isUpdateLangs);
    void UpdateChapterDropdown(bool isUpdateBooks);
    void UpdateDropDownIndexes();
    bool IsUpdateDropDowns() const;
    /// The wording as its row shows it: its head, with the parts that the line's head lacks in green.
    QString ShownWording(const SuggestObject& suggest) const;
    void DropdownsSetLock(bool isLock);
    void SearchButtonSetShow(bool isShow);
    void PageInfoSetShow(bool isShow);
    void PageButtonsSetShow(bool isShow);
    void PageInputSetShow(bool isShow);

    IoCProvider<DialogManager> _dialogManager;
    Ref<UIService> _uiService;
    Ref<IL10nService> _l10n;
    Ref<SuggestService> _suggestService;
    Ref<TextDiffService> _textDiffService;

    Ref<UILabel> _titleText;
    Ref<SceneObject> _suggestContainer;
    Ref<SceneObject> _scrollInfo;
    Ref<UILabel> _scrollInfoText;
    Ref<SceneObject> _rightButton;
    Ref<SceneObject> _leftButton;
    Ref<SceneObject> _searchButton;
    Ref<TextInput> _pageInputField;
    Ref<SceneObject> _allOpenButton;
    Ref<SceneObject> _iconLoad;
    Ref<Dropdown> _dropType;
    Ref<Dropdown> _dropLang;
    Ref<Dropdown> _dropBook;
    Ref<Dropdown> _dropChapter;

    int _lastDropTypeIndex = 0;
    int _lastDropLangIndex = 0;
    int _lastDropBookIndex = 0;
    int _lastDropChapterIndex = 0;
    /// The positions the book and language handlers last acted on: the drop-down also reports opening and closing.
    int _seenBookIndex = 0;
    int _seenLangIndex = 0;
    std::optional<SuggestsInfo> _suggestsInfo;
    std::optional<QList<BookFromSuggests>> _booksFromSuggests;
    Action<> _onClose;
    int _currentPage = 1;
    int _pages = 1;
    bool _isFirstStart = true;
};

/// One suggestion of the review: its data, the wording with its new parts in green, its status with a colour, the
/// four status buttons and the two copy buttons. A status change that fails leaves the row as it was. A line or a
/// wording longer than a row shows is cut there, and its reader button opens it whole, a page at a time; the copy
/// buttons copy it whole.
class SuggestItem final : public Component {
public:
    static constexpr qsizetype SHOWN_LENGTH = 600;

    static inline const QColor STATUS_COLOR[] = {
        QColor::fromRgbF(0.38F, 0.71F, 0.41F, 1), QColor::fromRgbF(0.89F, 0.18F, 0.18F, 1),
        QColor::fromRgbF(0.89F, 0.65F, 0.18F, 1), QColor::fromRgbF(0.67F, 0.67F, 0.67F, 1),
        QColor::fromRgbF(0.18F, 0.59F, 0.89F, 1)};

    static void Describe(Describer<SuggestItem>& d);
    void Init(SuggestObject suggest, const QString& bookName, Ref<SceneObject> parent,
              Ref<SuggestTranslationDialog> panel, const QString& shownWording);
    /// The head of a text that a row shows, with "…" where it is cut.
    static QString Shown(const QString& text);

    const SuggestObject& Suggest() const { return _suggest; }
    bool IsOpen() const;
    /// The status a suggestion shows: its own when defined, else NEW.
    static SuggestStatus ShownStatus(int status);
    /// The status in the interface language, as the status filter names it, with a capital first letter.
    QString StatusName(SuggestStatus status) const;

    void OnClickDrop();
    void OnOnlyOpen();
    void PreOpen(SuggestStatus status);
    Task<> UpdateStatusItem(SuggestStatus type);

private:
    void OnDestroy() override;
    void UpdateItem();
    void ShowStatus(SuggestStatus status);
    void OnActualStatusClick() { UpdateStatusItem(SuggestStatus::ACTUAL).Forget(); }
    void OnDublicateStatusClick() { UpdateStatusItem(SuggestStatus::DUBLICATE).Forget(); }
    void OnFixedStatusClick() { UpdateStatusItem(SuggestStatus::FIXED).Forget(); }
    void OnSkipStatusClick() { UpdateStatusItem(SuggestStatus::SKIPPED).Forget(); }
    void OnCopyOriginalClick() const;
    void OnCopySuggestClick() const;
    void OnReadOriginalClick();
    void OnReadSuggestClick();

    Ref<SuggestService> _suggestService;
    Ref<IL10nService> _l10n;
    IoCProvider<DialogManager> _dialogManager;
    Ref<SceneObject> _readOriginal;
    Ref<SceneObject> _readSuggest;
    QString _shownWording;

    Ref<UILabel> _typeListText;
    Ref<UILabel> _playerIdText;
    Ref<UILabel> _versionText;
    Ref<UILabel> _bookText;
    Ref<UILabel> _episodeText;
    Ref<UILabel> _currentStepText;
    Ref<UILabel> _originalText;
    Ref<UILabel> _suggestText;
    Ref<SceneObject> _dropImage;
    Ref<SceneObject> _description;
    Ref<UILabel> _actualText, _dublicateText, _fixedText, _skipText;
    Ref<Image> _typeImage;

    SuggestObject _suggest;
    QString _book;
    Ref<SceneObject> _parent;
    Ref<SuggestTranslationDialog> _panel;
};

} // namespace Taleon::Editor
