/*
 * Runs one row of the chapter list: it shows the chapter, opens its dialogs and editor, and sends
 * changes through ChapterService. The description dialog gets callbacks into the row, so OnSave,
 * OnPublish and OnRemove do the real work, and the row changes only once the service call has
 * succeeded. The chapter object is shared and updated in place, so its other holders see the edit.
 * Checking is a second path: ToCheckChapter checks a ticked row and stores what was found, and
 * UpdateInfo shows a stored result again.
 */
#include "editor/books/chapters/ui/ChapterPanel.h"

#include "core/l10n/IL10nService.h"

#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/navigation/IEditorRouter.h"
#include "editor/books/chapters/ui/ChapterDialogs.h"
#include "editor/books/chapters/ui/VersionsDialog.h"
#include "editor/library/service/ChapterService.h"
#include "editor/script/model/ChapterEditorSettings.h"
#include "editor/translation/check/EpisodeCheckingService.h"
#include "resources/ResourceService.h"

#include <QFileInfo>

namespace Taleon::Editor {

void ChapterPanel::Describe(Describer<ChapterPanel>& d) {
    d.Template("UI/Chapter/pfChapterPanel@main");
    d.Inject(&ChapterPanel::_dialogManager, &ChapterPanel::_chapterService, &ChapterPanel::_resourceService,
             &ChapterPanel::_router, &ChapterPanel::_episodeCheckingService, &ChapterPanel::_l10n);
    d.Bind("IndexText", &ChapterPanel::_indexText);
    d.Bind("TitleText", &ChapterPanel::_titleText);
    d.Bind("SeasonText", &ChapterPanel::_seasonText);
    d.Bind("StatusImage", &ChapterPanel::_statusImage);
    d.Bind("ImagePanel", &ChapterPanel::_imagePanel);
    d.Bind("SelectCheckBlock", &ChapterPanel::_selectCheckBlock);
    d.Bind("SelectCheckToggle", &ChapterPanel::_selectCheckToggle);
    d.Bind("ResultCheckBlock", &ChapterPanel::_resultCheckBlock);
    d.Bind("Error", &ChapterPanel::_errorItem);
    d.Bind("ErrorCount", &ChapterPanel::_errorCount);
    d.Bind("Warning", &ChapterPanel::_warningItem);
    d.Bind("WarningCount", &ChapterPanel::_warningCount);
    d.Bind("LongText", &ChapterPanel::_longTextItem);
    d.Bind("LongTextCount", &ChapterPanel::_longTextCount);
    d.Bind("TranslateLog", &ChapterPanel::_translateLog);
    d.OnClick("", &ChapterPanel::OnRowClick);
    d.OnClick("EditorButton", &ChapterPanel::OnEditorClick);
    d.OnClick("DescriptionButton", &ChapterPanel::OnDescriptionClick);
    d.OnClick("VersionsButton", &ChapterPanel::OnVersionsClick);
    // The same node is bound above as `_translateLog`, so the row shows and hides the very link
    // that is clicked here.
    d.OnClick("TranslateLog", &ChapterPanel::OnTranslateLogClick);
    d.Created(&ChapterPanel::Init);
}

// `originalChapter` may be null, and the editor is then opened without translation info. A missing
// `originalBookName` is passed on as an empty string. UpdateInfo comes last because it needs the
// chapter and the book name.
void ChapterPanel::Init(Ref<Chapter> chapter, Ref<Chapter> originalChapter, const QString& currentBookName,
                        std::optional<QString> originalBookName, bool readOnly, Action<> onRemoveChapter) {
    _chapter = std::move(chapter);
    _originalChapter = std::move(originalChapter);
    _currentBookName = currentBookName;
    _originalBookName = std::move(originalBookName);
    _readOnly = readOnly;
    _onRemoveChapter = std::move(onRemoveChapter);
    // One signal reports both directions, so the present value is read to tell entering from
    // leaving.
    Owner()->View().Connect("hoveredChanged", this,
                            [this] { Owner()->View().Read<bool>("hovered") ? OnPointerEnter() : OnPointerExit(); });
    if (_readOnly) {
        // The chapter opens to be read: the button says so rather than offering a pencil.
        const QmlObject editor = Owner()->FindDescendant("EditorButton")->View();
        editor.Write("glyph", QString("eye"));
        editor.Write("text", QString("#eViewChapter"));
    }
    UpdateInfo();
}

// Runs at creation and again after each saved edit, so it must be repeatable.
void ChapterPanel::UpdateInfo() {
    _indexText->RenderText(QString::number(_chapter->Index));
    _titleText->RenderText(_chapter->Title.value_or(QString()));
    // "Сезон 1" in Russian, in the reader's language otherwise.
    _seasonText->RenderText(_l10n->Message("#eSeasonNumber", {{"season", QString::number(_chapter->Season)}}));
    UpdateStatusIcon();
    const std::optional<CheckingEpisodeResult> stored =
        _episodeCheckingService->GetLocalResult(*_chapter, _currentBookName);
    // Without a stored result the block is left as it is; hiding it is the work of ToCheckChapter
    // and ClearCheckingResult.
    if (stored && stored->HasResult()) {
        ShowCheckResultBlock(*stored);
    }
}

/// The items of an earlier result are reset, so that a new result shows only its own findings.
void ChapterPanel::ShowCheckResultBlock(const CheckingEpisodeResult& result) {
    _resultCheckBlock->SetActive(true);
    _hasCheckingResult = true;
    // A result with 0 errors and 3 warnings hides the error item and shows the warning item with
    // "3". The old number of a hidden item stays in its label, unseen.
    const auto show = [](const Ref<SceneObject>& item, const Ref<UILabel>& label, int count) {
        item->SetActive(count > 0);
        if (count > 0) {
            label->RenderText(QString::number(count));
        }
    };
    show(_errorItem, _errorCount, result.ErrorCount);
    show(_warningItem, _warningCount, result.WarningCount);
    show(_longTextItem, _longTextCount, result.LongBubbleCount);
    _translateLog->SetActive(!result.LogPath.isEmpty());
    // Kept for OnTranslateLogClick; an empty path has just hidden the link that would use it.
    _logResult = result.LogPath;
}

Task<> ChapterPanel::ToCheckChapter() {
    // Cleared before the tick is looked at, so that a row left out of this check does not go on
    // reporting the failed log of an earlier one.
    _failedLogPath.clear();
    if (!ToCheck()) {
        co_return;
    }
    const CheckingEpisodeResult result = co_await _episodeCheckingService->CheckChapter(
        _chapter, _currentBookName, _originalChapter, _originalBookName.value_or(QString()));
    // Looked at before the early return below, so that a log that could not be written is reported
    // even when the check found nothing.
    if (result.LogSaveFailed) {
        _failedLogPath = EpisodeCheckingService::LogPathOf(result.InternalName);
    }
    if (!result.HasResult()) {
        // A clean check leaves nothing of an earlier one behind.
        _episodeCheckingService->ClearLocalResult(*_chapter, _currentBookName);
        _resultCheckBlock->SetActive(false);
        _hasCheckingResult = false;
        co_return;
    }
    // Stored as well as shown, so that a later UpdateInfo finds the same result again.
    _episodeCheckingService->SaveLocalResult(result);
    ShowCheckResultBlock(result);
}

void ChapterPanel::ClearCheckingResult() {
    // The flag is set wherever a result is shown, so a stored one that UpdateInfo brought back is
    // cleared too.
    if (!_hasCheckingResult) {
        return;
    }
    _episodeCheckingService->ClearLocalResult(*_chapter, _currentBookName);
    _resultCheckBlock->SetActive(false);
    _hasCheckingResult = false;
}

/// Logs are written below the working directory, so they are opened from there. A log that has gone takes its link
/// with it.
void ChapterPanel::OnTranslateLogClick() {
    // The link goes only if opening failed and the file is missing. A log that exists but would
    // not open keeps its link, and the click can be repeated.
    if (!OpenOrSay(*_dialogManager.Require(), *_l10n, _logResult) && !QFileInfo::exists(_logResult)) {
        _translateLog->SetActive(false);
    }
}

/// A late icon of a row that has gone is dropped.
void ChapterPanel::UpdateStatusIcon() {
    _resourceService->LoadSprite(
        _chapter->Status != 0 ? PUBLISH : DRAFT,
        [this](const Ref<Sprite>& icon) {
            // A failed load gives no icon, and the image shown so far stays.
            if (icon) {
                _statusImage->SetSprite(icon);
            }
        },
        this);
}

void ChapterPanel::ShowSelectPlace(bool isShow) {
    // Each selection starts unticked. On hiding, the tick is left alone, so ToCheck still answers
    // with the last choice.
    if (isShow) {
        _selectCheckToggle->SetIsOn(false);
    }
    _selectCheckBlock->SetActive(isShow);
    // This flag also decides whether the row takes clicks and changes colour under the pointer.
    _isSelectable = isShow;
}

bool ChapterPanel::ToCheck() const {
    return _selectCheckToggle->IsOn();
}

void ChapterPanel::SetToCheck(bool toCheck) {
    _selectCheckToggle->SetIsOn(toCheck);
}

// Appends without clearing, so that one list can be passed along several rows. What is added is
// the row's own chapter object, not a copy.
void ChapterPanel::AddRangeSelectedChapter(QList<Ref<Chapter>>& selectedChapters) const {
    if (ToCheck()) {
        selectedChapters.append(_chapter);
    }
}

void ChapterPanel::OnPointerEnter() {
    // The darker colour shows that a click would do something, so outside selection the row keeps
    // its normal colour.
    _imagePanel->SetColor(_isSelectable ? COLOR_ENTER : COLOR_EXIT);
}

void ChapterPanel::OnPointerExit() {
    _imagePanel->SetColor(COLOR_EXIT);
}

void ChapterPanel::OnRowClick() {
    // A click anywhere on the row works the toggle, but only during selection; otherwise a hidden
    // tick would change.
    if (_isSelectable) {
        _selectCheckToggle->SetIsOn(!_selectCheckToggle->IsOn());
    }
}

void ChapterPanel::OnEditorClick() {
    // Stays null for a chapter without an original, which is how the router is told that there is
    // nothing to translate from.
    Ref<EditorTranslationInfo> translationInfo;
    if (_originalChapter) {
        translationInfo = New<EditorTranslationInfo>(_chapter, _originalChapter, _currentBookName,
                                                     _originalBookName.value_or(QString()));
    }
    _router->OpenChapter(_chapter, ChapterEditorSettings(nullptr, nullptr, _readOnly), translationInfo);
}

void ChapterPanel::OnDescriptionClick() {
    // The dialog reads the row's own chapter object and sends its decisions back through these
    // callbacks. OnRemove returns a task, so a lambda drops it to fit the plain action.
    _dialogManager.Require()->ShowModal<ChapterDescriptionDialog>(
        _chapter, _readOnly,
        ChapterDescriptionDialog::SaveAction([self = WeakRef<ChapterPanel>(this)](QString title, QString description,
                                                                                  PriceType price, int season,
                                                                                  int serie) {
            // The save callback may outlive the row, so it holds a weak reference. If the row has
            // gone, an empty task is returned and nothing is sent.
            const Ref<ChapterPanel> panel = self.Lock();
            return panel ? panel->OnSave(std::move(title), std::move(description), price, season, serie) : Task<>();
        }),
        Action<>(Bind(this, &ChapterPanel::OnPublish)), Action<>(Bind(this, [this] { OnRemove(); })));
}

void ChapterPanel::OnVersionsClick() {
    _dialogManager.Require()->ShowModal<VersionsDialog>(_chapter);
}

/// The row's chapter takes the edit once the server has it, so that a refused edit shows nothing the server lacks.
Task<> ChapterPanel::OnSave(QString title, QString description, PriceType priceType, int season, int serie) {
    // Starts as a full copy, so that the fields the form does not edit, such as the id and the
    // status, go to the server unchanged.
    const Ref<Chapter> edited = New<Chapter>(*_chapter);
    edited->Title = title;
    edited->Summary = description;
    edited->PriceType = priceType;
    edited->Season = season;
    edited->Serie = serie;
    co_await _chapterService->UpdateChapter(edited);
    *_chapter = *edited;
    // The chapter was assigned into, not replaced, so the reference held by the tab or an open
    // dialog stays valid and shows the new values.
    UpdateInfo();
}

// Turns the present state round: status 0 publishes, anything else unpublishes. The tasks are not
// awaited, so the caller goes on before the server has answered.
void ChapterPanel::OnPublish() {
    if (_chapter->Status != 0) {
        Unpublish();
    } else {
        Publish();
    }
}

Task<> ChapterPanel::Publish() {
    // A false answer leaves both status and icon alone, so the row keeps showing the state before
    // the click.
    if (co_await _chapterService->Publish(_chapter->BookId, _chapter->Id)) {
        _chapter->Status = 1;
        UpdateStatusIcon();
    }
}

Task<> ChapterPanel::Unpublish() {
    if (co_await _chapterService->Unpublish(_chapter->BookId, _chapter->Id)) {
        // Back at 0, the dialog offers publishing again the next time it opens and, to an admin,
        // deletion.
        _chapter->Status = 0;
        UpdateStatusIcon();
    }
}

Task<> ChapterPanel::OnRemove() {
    // A refused deletion keeps the row, and the callback is not told.
    if (!co_await _chapterService->Delete(_chapter->BookId, _chapter->Id)) {
        co_return;
    }
    // Detached first, so that the row is no longer among its parent's children when the callback
    // runs, whenever the destruction takes effect.
    Owner()->SetParent(nullptr);
    Owner()->Destroy();
    if (_onRemoveChapter) {
        _onRemoveChapter();
    }
}

} // namespace Taleon::Editor
