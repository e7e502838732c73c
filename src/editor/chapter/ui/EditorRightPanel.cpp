#include "editor/chapter/ui/EditorRightPanel.h"

#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/script/service/InstructionService.h"
#include "platform/scene/SceneObject.h"

namespace Taleon::Editor {

namespace {

const auto LOG = LoggerFactory::GetLogger("EditorRightPanel");

} // namespace

void EditorRightPanel::Describe(Describer<EditorRightPanel>& d) {
    d.Template("UI/ChapterEditor/pfRightPanel@main");
    d.Inject(&EditorRightPanel::_instructionService);
    d.Bind("PlayerContainer", &EditorRightPanel::_playerContainer);
    d.Bind("SettingsContainer", &EditorRightPanel::_settingsContainer);
    d.OnClick("UpdateButton", &EditorRightPanel::OnUpdateButtonClick);
    d.Created(&EditorRightPanel::Init);
}

void EditorRightPanel::Init(Ref<ChapterEditorScreen> screen, Ref<Chapter> chapter) {
    _screen = std::move(screen);
    _chapter = std::move(chapter);
}

void EditorRightPanel::ShowInstructionPanel(const QString& text, WriteLine callback) {
    if (_playing) {
        return;
    }
    ClearContainers();
    _settingsContainer->SetActive(true);
    PreparePanel(text, std::move(callback), ++_generation).Forget();
}

Task<> EditorRightPanel::PreparePanel(QString text, WriteLine callback, int generation) {
    const WriteLine tied = TieToPanel(std::move(callback), generation);
    _preparing = true;
    const Ref<Component> panel =
        co_await _instructionService->PreparePanel(text, {InitParameter(_screen), InitParameter(tied)});
    if (generation == _generation) {
        _preparing = false;
    }
    if (!panel) {
        co_return;
    }
    if (generation != _generation || !Owner()) {
        // Another row was chosen while this panel was made.
        panel->Owner()->Destroy();
        co_return;
    }
    _instructionPanel = panel;
    panel->Owner()->SetParent(_settingsContainer);
    panel->Owner()->Stretch();
}

EditorRightPanel::WriteLine EditorRightPanel::TieToPanel(WriteLine callback, int generation) {
    return [weak = WeakRef<EditorRightPanel>(this), callback = std::move(callback), generation](const QString& line) {
        const Ref<EditorRightPanel> panel = weak.Lock();
        if (!panel || panel->_generation != generation || !panel->WritesFor(generation)) {
            LOG->Warn("a panel wrote its line after its row was left: dropped: " + line);
            return;
        }
        callback(line);
    };
}

bool EditorRightPanel::WritesFor(int generation) const {
    if (generation != _generation) {
        return false;
    }
    return _instructionPanel ? bool(_instructionPanel->Owner()) : _preparing;
}

void EditorRightPanel::ClearInstructionPanel() {
    if (!_playing) {
        ++_generation;
        ClearContainers();
    }
}

void EditorRightPanel::ClearContainers() {
    _instructionPanel = nullptr;
    _playerContainer->SetActive(false);
    _settingsContainer->SetActive(false);
    SceneObjectExtension::RemoveChildren(_playerContainer);
    SceneObjectExtension::RemoveChildren(_settingsContainer);
}

void EditorRightPanel::OnDestroy() {
    _instructionPanel = nullptr;
    _screen = nullptr;
}

void EditorRightPanel::OnUpdateButtonClick() {
    if (!OnUpdateRightPanel.IsEmpty()) {
        OnUpdateRightPanel.Invoke();
    }
}

} // namespace Taleon::Editor
