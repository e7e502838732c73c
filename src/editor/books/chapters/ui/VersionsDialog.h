#pragma once

#include "ui/Controller.h"

namespace Taleon::Editor {

class IEditorRouter;
class ChapterEditorService;
struct Chapter;
struct ScriptRevision;
struct ScriptSnapshot;

/// A chapter's last saved and last published versions of its script; each opens read-only in the chapter editor.
class VersionsDialog final : public Component {
public:
    static void Describe(Describer<VersionsDialog>& d);
    void Init(Ref<Chapter> chapter);

private:
    Task<> LoadSnapshots();
    Task<> LoadRevisions();
    Task<> OpenSnapshot(Ref<ScriptSnapshot> snapshot);
    Task<> OpenRevision(Ref<ScriptRevision> revision);
    void OnCloseClick();

    IoCProvider<DialogManager> _dialogManager;
    Ref<UIService> _uiService;
    Ref<IEditorRouter> _router;
    Ref<IL10nService> _translator;
    Ref<ChapterEditorService> _chapterEditorService;
    Ref<UILabel> _versionTitleText;
    Ref<SceneObject> _versionContent;
    Ref<SceneObject> _publishContent;
    Ref<Chapter> _chapter;
};

/// One version of a chapter's script: its number, its author and time, and the first characters of its note.
template <class Version>
class VersionItemPanel : public Component {
public:
    static constexpr int MAX_LENGTH = 50;

    void Init(Ref<Version> version, Action<Ref<Version>> onClick);
    void OnEditorClick();

    // Bound by the two panels' tables.

    Ref<UILabel> _revisionText;
    Ref<UILabel> _dateText;
    Ref<UILabel> _descriptionText;
    Ref<Version> _version;
    Action<Ref<Version>> _onClick;
};

/// A saved version.
class VersionPanel final : public VersionItemPanel<ScriptSnapshot> {
public:
    static void Describe(Describer<VersionPanel>& d);
};

/// A published version.
class PublishPanel final : public VersionItemPanel<ScriptRevision> {
public:
    static void Describe(Describer<PublishPanel>& d);
};

} // namespace Taleon::Editor
