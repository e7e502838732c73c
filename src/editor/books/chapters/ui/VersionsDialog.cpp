/*
 * Lists the saved and the published versions of one chapter's script in two columns and opens a
 * chosen one in the chapter editor. Init starts both loads, and each fills its own container with
 * panels when its answer arrives. A click travels from the panel through the action it was given
 * back to the dialog, which fetches that version by its id and hands it to the router. The two
 * kinds of panel share their code in VersionItemPanel and differ in the version type and the
 * template.
 */
#include "editor/books/chapters/ui/VersionsDialog.h"

#include "core/scene/SceneObjectExtensions.h"
#include "core/util/TimeUtils.h"
#include "editor/base/navigation/IEditorRouter.h"
#include "editor/library/model/Chapter.h"
#include "editor/library/ui/BooksUi.h"
#include "editor/script/model/ChapterEditorSettings.h"
#include "editor/script/service/ChapterEditorService.h"

namespace Taleon::Editor {
namespace {

// One table serves both panels, so their two templates must use the same object names. The members
// it points to have to stay public, because this is a free function.
template <class Panel>
void DescribeItem(Describer<Panel>& d, const char* templateName) {
    d.Template(templateName);
    d.Bind("RevisionText", &Panel::_revisionText);
    d.Bind("DateText", &Panel::_dateText);
    d.Bind("DescriptionText", &Panel::_descriptionText);
    d.OnClick("EditorButton", &Panel::OnEditorClick);
    d.Created(&Panel::Init);
}

} // namespace

void VersionsDialog::Describe(Describer<VersionsDialog>& d) {
    d.Template("UI/Chapter/pfVersionsDialog@main").Fog(EDITOR_FOG);
    d.Inject(&VersionsDialog::_dialogManager, &VersionsDialog::_uiService, &VersionsDialog::_router,
             &VersionsDialog::_translator, &VersionsDialog::_chapterEditorService);
    d.Bind("VersionTitleText", &VersionsDialog::_versionTitleText);
    d.Bind("VersionContent", &VersionsDialog::_versionContent);
    d.Bind("PublishContent", &VersionsDialog::_publishContent);
    d.OnClick("CloseButton", &VersionsDialog::OnCloseClick);
    d.Created(&VersionsDialog::Init);
}

void VersionsDialog::Init(Ref<Chapter> chapter) {
    // Stored before the loads start, as both read the chapter's id from it.
    _chapter = std::move(chapter);
    _versionTitleText->SetText(
        _translator->Message("#episodeVersions", {{"episode", QString::number(_chapter->Index)}}));
    // Neither load waits for the other: a slow or failed answer for one list does not hold back
    // the other.
    LoadSnapshots();
    LoadRevisions();
}

/// The answer's current snapshot shows only when the list holds it too.
Task<> VersionsDialog::LoadSnapshots() {
    const ScriptSnapshotResponse answer = co_await _chapterEditorService->GetLastSnapshots(_chapter->Id);
    // Both containers have a child of this name, so the search starts from the container and not
    // from the dialog.
    const Ref<SceneObject> content = TransformExtensions::FindChildRecursive(_versionContent, "Content");
    for (const Ref<ScriptSnapshot>& snapshot : answer.Snapshots) {
        _uiService
            ->Create(UiModel::Create<VersionPanel>(
                         snapshot, Action<Ref<ScriptSnapshot>>(Bind(
                                       this, [this](Ref<ScriptSnapshot> chosen) { OpenSnapshot(std::move(chosen)); })))
                         .Container(content))
            .Done();
    }
}

Task<> VersionsDialog::LoadRevisions() {
    const std::vector<Ref<ScriptRevision>> revisions = co_await _chapterEditorService->GetLastRevisions(_chapter->Id);
    const Ref<SceneObject> content = TransformExtensions::FindChildRecursive(_publishContent, "Content");
    for (const Ref<ScriptRevision>& revision : revisions) {
        _uiService
            ->Create(UiModel::Create<PublishPanel>(
                         revision, Action<Ref<ScriptRevision>>(Bind(
                                       this, [this](Ref<ScriptRevision> chosen) { OpenRevision(std::move(chosen)); })))
                         .Container(content))
            .Done();
    }
}

/// The list holds no script texts: the chosen version is fetched whole.
Task<> VersionsDialog::OpenSnapshot(Ref<ScriptSnapshot> snapshot) {
    const Ref<ScriptSnapshot> full = co_await _chapterEditorService->GetSnapshotById(snapshot->Id);
    _router->OpenChapter(_chapter, ChapterEditorSettings::ViewSnapshot(full), nullptr);
}

Task<> VersionsDialog::OpenRevision(Ref<ScriptRevision> revision) {
    // The same second request as for a snapshot, but with the settings for viewing a revision.
    const Ref<ScriptRevision> full = co_await _chapterEditorService->GetRevisionById(revision->Id);
    _router->OpenChapter(_chapter, ChapterEditorSettings::ViewRevision(full), nullptr);
}

void VersionsDialog::OnCloseClick() {
    _dialogManager.Require()->Hide(Owner());
}

template <class Version>
void VersionItemPanel<Version>::Init(Ref<Version> version, Action<Ref<Version>> onClick) {
    _version = std::move(version);
    _onClick = std::move(onClick);
    _revisionText->RenderText(QString::number(_version->Index));
    // A version without an author shows the two spaces and the time.
    _dateText->RenderText(_version->Author.value_or(QString()) + "  " +
                          TimeUtils::ConvertToDateTimeFormat(_version->SaveTime));
    // Cut without a mark: of a note of 80 characters the first 50 are shown, one of 20 is shown
    // whole, and a missing note gives an empty text.
    _descriptionText->RenderText(_version->Description.value_or(QString()).left(MAX_LENGTH));
}

template <class Version>
void VersionItemPanel<Version>::OnEditorClick() {
    if (_onClick) {
        _onClick(_version);
    }
}

// The template's method bodies stand in this source file, so these lines provide the code for
// users of the header in other files. A further version type used elsewhere needs its own line
// here.
template class VersionItemPanel<ScriptSnapshot>;
template class VersionItemPanel<ScriptRevision>;

void VersionPanel::Describe(Describer<VersionPanel>& d) {
    DescribeItem(d, "UI/Chapter/pfVersionPanel@main");
}

void PublishPanel::Describe(Describer<PublishPanel>& d) {
    DescribeItem(d, "UI/Chapter/pfPublishPanel@main");
}

} // namespace Taleon::Editor
