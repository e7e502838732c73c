#pragma once

#include "editor/books/chapters/model/Chapter.h"
#include "platform/base/Event.h"
#include "ui/Controller.h"

namespace Taleon::Editor {

class ChapterEditorScreen;
class InstructionService;

/// The right side of the chapter editor: the editing panel of the instruction on the caret's row. A panel writes its
/// line through the callback that it is given; a write that comes once the panel or its row is gone is dropped.
class EditorRightPanel final : public Component {
public:
    static constexpr auto EDITOR_RIGHT = "UI/ChapterEditor/pfRightPanel";
    /// What a panel calls with its instruction's canonical line.
    using WriteLine = Action<QString>;

    static void Describe(Describer<EditorRightPanel>& d);
    void Init(Ref<ChapterEditorScreen> screen, Ref<Chapter> chapter);

    /// The author asks for the caret row's panel again.
    Event<> OnUpdateRightPanel;

    /// Shows the panel of the row `text`, which hands every change to `callback`.
    void ShowInstructionPanel(const QString& text, WriteLine callback);
    void ClearInstructionPanel();
    bool Playing() const { return _playing; }
    /// The panel shown now, if any.
    const Ref<Component>& InstructionPanel() const { return _instructionPanel; }

private:
    Task<> PreparePanel(QString text, WriteLine callback, int generation);
    WriteLine TieToPanel(WriteLine callback, int generation);
    /// Whether a write of that generation's panel reaches the row: the panel is shown or still being made.
    bool WritesFor(int generation) const;
    void ClearContainers();
    void OnDestroy() override;
    void OnUpdateButtonClick();

    Ref<InstructionService> _instructionService;
    Ref<SceneObject> _playerContainer;
    Ref<SceneObject> _settingsContainer;
    Ref<ChapterEditorScreen> _screen;
    Ref<Chapter> _chapter;
    Ref<Component> _instructionPanel;
    /// Counts the panels asked for: a callback or a panel of an older one is stale.
    int _generation = 0;
    /// A panel of the current generation is being made: it may write its row while it fills, before it is shown.
    bool _preparing = false;
    bool _playing = false;
};

} // namespace Taleon::Editor
