#pragma once

#include "engine/characters/model/CharacterEnums.h"
#include "ui/Controller.h"

namespace Taleon::Editor {

class IEditorRouter;
class ChapterService;
class EpisodeCheckingService;
struct Chapter;
struct CheckingEpisodeResult;

/// One chapter of the chapters tab: number, title, season and publish icon, and the way to the chapter editor, the
/// chapter's dialog and its versions. It has no role checks of its own: the tab says whether it is read-only.
class ChapterPanel final : public Component {
public:
    static constexpr auto PUBLISH = "UI/Icons/txPublish.png@main";
    static constexpr auto DRAFT = "UI/Icons/txDraft.png@main";
    static inline const QColor COLOR_EXIT = QColor::fromRgbF(1, 1, 1, 1);
    static inline const QColor COLOR_ENTER = QColor::fromRgbF(0.9f, 0.9f, 0.9f, 1);

    static void Describe(Describer<ChapterPanel>& d);
    void Init(Ref<Chapter> chapter, Ref<Chapter> originalChapter, const QString& currentBookName,
              std::optional<QString> originalBookName, bool readOnly, Action<> onRemoveChapter);

    void UpdateInfo();
    void ShowSelectPlace(bool isShow);
    bool ToCheck() const;
    void SetToCheck(bool toCheck);
    void AddRangeSelectedChapter(QList<Ref<Chapter>>& selectedChapters) const;
    bool HasCheckingResult() const { return _hasCheckingResult; }
    /// Checks a ticked row's chapter against its original and shows what was found; a clean check clears the row and
    /// its stored result.
    Task<> ToCheckChapter();
    /// Forgets the stored check result and hides it.
    void ClearCheckingResult();
    /// The check's log could not be written: its path, else empty.
    const QString& FailedLogPath() const { return _failedLogPath; }
    const Ref<Chapter>& GetChapter() const { return _chapter; }
    bool IsReadOnly() const { return _readOnly; }

    Task<> OnSave(QString title, QString description, PriceType priceType, int season, int serie);
    void OnPublish();
    Task<> OnRemove();

private:
    void UpdateStatusIcon();
    void ShowCheckResultBlock(const CheckingEpisodeResult& result);
    void OnTranslateLogClick();
    void OnPointerEnter();
    void OnPointerExit();
    void OnRowClick();
    void OnEditorClick();
    void OnDescriptionClick();
    void OnVersionsClick();
    Task<> Publish();
    Task<> Unpublish();

    IoCProvider<DialogManager> _dialogManager;
    Ref<ChapterService> _chapterService;
    Ref<ResourceService> _resourceService;
    Ref<IEditorRouter> _router;
    Ref<EpisodeCheckingService> _episodeCheckingService;
    Ref<IL10nService> _l10n;

    Ref<UILabel> _indexText;
    Ref<UILabel> _titleText;
    Ref<UILabel> _seasonText;
    Ref<Image> _statusImage;
    Ref<Image> _imagePanel;
    Ref<SceneObject> _selectCheckBlock;
    Ref<Toggle> _selectCheckToggle;
    Ref<SceneObject> _resultCheckBlock;
    Ref<SceneObject> _errorItem, _warningItem, _longTextItem, _translateLog;
    Ref<UILabel> _errorCount, _warningCount, _longTextCount;

    Ref<Chapter> _chapter;
    Ref<Chapter> _originalChapter;
    QString _currentBookName;
    std::optional<QString> _originalBookName;
    bool _readOnly = false;
    Action<> _onRemoveChapter;
    bool _isSelectable = false;
    bool _hasCheckingResult = false;
    QString _logResult;
    QString _failedLogPath;
};

} // namespace Taleon::Editor
