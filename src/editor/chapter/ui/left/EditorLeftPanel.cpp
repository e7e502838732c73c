/*
 * Switches the left side between its four lists by hiding the others and showing the wanted one.
 * Init has to run first: it prepares the lists and keeps the screen, through which the code panel
 * is reached. The close icon follows the switches, off for the navigation and on for the other
 * lists once they are shown. ClosePanels leads back.
 */
#include "editor/chapter/ui/left/EditorLeftPanel.h"

#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/left/NavigatePanel.h"
#include "editor/chapter/ui/left/TestVariablesPanel.h"
#include "editor/chapter/ui/left/VariablePanel.h"
#include "platform/scene/SceneObject.h"

namespace Taleon::Editor {

void EditorLeftPanel::Describe(Describer<EditorLeftPanel>& d) {
    d.Template(QString(EDITOR_LEFT) + "@main");
    d.BindController(NavigatePanel::PATH, &EditorLeftPanel::_navigatePanel);
    d.BindController(ValidatePanel::PATH, &EditorLeftPanel::_validatePanel);
    d.BindController(VariablePanel::PATH, &EditorLeftPanel::_variablePanel);
    d.BindController(TestVariablesPanel::PATH, &EditorLeftPanel::_testVariablesPanel);
    d.Bind("CloseIcon", &EditorLeftPanel::_closeButton);
    d.OnClick("CloseIcon", &EditorLeftPanel::OnCloseClick);
    d.Created(&EditorLeftPanel::Init);
}

void EditorLeftPanel::Init(Ref<ChapterEditorScreen> screen) {
    _screen = std::move(screen);
    _navigatePanel->Init();
    // The ids are handed over before any show, because filling the list loads by book and chapter.
    _testVariablesPanel->Init(_screen->BookId(), _screen->ChapterId());
    _validatePanel->Hide();
    _variablePanel->Hide();
    _testVariablesPanel->Hide();
    _closeButton->SetActive(false);
}

void EditorLeftPanel::OnDestroy() {
    _screen = nullptr;
}

void EditorLeftPanel::HideAll() {
    _navigatePanel->Hide();
    _validatePanel->Hide();
    _variablePanel->Hide();
    _testVariablesPanel->Hide();
}

void EditorLeftPanel::ShowValidatePanel(const ValidateResult& result, ValidatePanel::ShowType showType) {
    HideAll();
    _validatePanel->Show(result, showType);
    _closeButton->SetActive(true);
}

void EditorLeftPanel::ShowVariablesPanel(std::vector<ChapterVariables> variables) {
    HideAll();
    // The code panel is fetched from the screen at each show, and is null once the screen has been
    // let go.
    _variablePanel->SetCodePanel(_screen ? _screen->CodePanel() : nullptr);
    _variablePanel->Show(std::move(variables));
    _closeButton->SetActive(true);
}

Task<> EditorLeftPanel::ShowTestVariablesPanel() {
    // The list itself stays as it is: a second show while it fills does nothing.
    _navigatePanel->Hide();
    _validatePanel->Hide();
    _variablePanel->Hide();
    // The icon is off while the list fills. An error thrown by Show leaves this coroutine before
    // the line that turns it on again.
    _closeButton->SetActive(false);
    co_await _testVariablesPanel->Show();
    _closeButton->SetActive(true);
}

void EditorLeftPanel::ClosePanels() {
    _validatePanel->Hide();
    _variablePanel->Hide();
    _testVariablesPanel->Hide();
    _navigatePanel->Show();
    _closeButton->SetActive(false);
    // The screen is null before Init and after OnDestroy, so it is checked before its code panel
    // is asked for.
    if (_screen && _screen->CodePanel()) {
        _screen->CodePanel()->ClearAnnotations();
    }
}

} // namespace Taleon::Editor
