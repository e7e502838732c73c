#pragma once

#include "editor/chapter/ui/left/ValidatePanel.h"
#include "engine/parser/VariableCheck.h"

namespace Taleon::Editor {

class ChapterEditorScreen;
class NavigatePanel;
class TestVariablesPanel;
class VariablePanel;

/// The left side of the chapter editor: one list at a time, the script's navigation by default, else the findings
/// of a check, the book's variables or the chapter's play-test values, with a close icon back to the navigation.
class EditorLeftPanel final : public Component {
public:
    static constexpr auto EDITOR_LEFT = "UI/ChapterEditor/pfLeftPanel";

    static void Describe(Describer<EditorLeftPanel>& d);
    void Init(Ref<ChapterEditorScreen> screen);

    void ShowValidatePanel(const ValidateResult& result, ValidatePanel::ShowType showType);
    void ShowVariablesPanel(std::vector<ChapterVariables> variables);
    /// Completes once the list has been filled; a failure of that ends it with the error, every list hidden.
    Task<> ShowTestVariablesPanel();
    /// Back to the navigation list; the code page's annotations go.
    void ClosePanels();
    void OnCloseClick() { ClosePanels(); }

    const Ref<Editor::NavigatePanel>& NavigatePanel() const { return _navigatePanel; }
    const Ref<Editor::ValidatePanel>& ValidatePanel() const { return _validatePanel; }
    const Ref<Editor::VariablePanel>& VariablePanel() const { return _variablePanel; }
    const Ref<Editor::TestVariablesPanel>& TestVariablesPanel() const { return _testVariablesPanel; }

private:
    void OnDestroy() override;
    void HideAll();

    Ref<Editor::NavigatePanel> _navigatePanel;
    Ref<Editor::ValidatePanel> _validatePanel;
    Ref<Editor::VariablePanel> _variablePanel;
    Ref<Editor::TestVariablesPanel> _testVariablesPanel;
    Ref<SceneObject> _closeButton;
    Ref<ChapterEditorScreen> _screen;
};

} // namespace Taleon::Editor
