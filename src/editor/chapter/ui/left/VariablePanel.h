#pragma once

#include "engine/parser/VariableCheck.h"
#include "ui/Controller.h"

namespace Taleon {
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

class EditorCodePanel;

/// One variable of one chapter in the variables list: a double click puts it at the caret.
class VariableItemPanel final : public Component {
public:
    static constexpr double DOUBLE_CLICK_SECONDS = 0.3;

    static void Describe(Describer<VariableItemPanel>& d);
    void Init(QString chapter, QString variable, Action<QString> onInsert);
    void OnClick();

private:
    Ref<UILabel> _chapterText;
    Ref<UILabel> _variableText;
    QString _variable;
    Action<QString> _onInsert;
    std::optional<double> _lastClick;
};

/// The variables that the book's chapters set, chapter by chapter, with a search field; a double click on one puts
/// "$" and its name at the caret of the code page.
class VariablePanel final : public Component {
public:
    static constexpr auto PATH = "VariablePanel";

    static void Describe(Describer<VariablePanel>& d);

    /// Starts filling the list and returns at once.
    void Show(std::vector<ChapterVariables> variables);
    void Hide();

    const Ref<EditorCodePanel>& CodePanel() const { return _codePanel; }
    void SetCodePanel(Ref<EditorCodePanel> codePanel) { _codePanel = std::move(codePanel); }
    bool IsRefreshing() const { return _isRefreshing; }

    /// Whether a name is listed under this search text: its lower case holds the text's.
    static bool Passes(const QString& name, const QString& search);

private:
    void OnDestroy() override;
    Task<> Fill(QString search);
    Task<> FillChapter(ChapterVariables chapter, QString search);
    void OnSearchChanged(const QString& search);
    void Insert(const QString& variable);

    Ref<UIService> _uiService;
    Ref<SceneObject> _container;
    Ref<TextInput> _searchInput;
    Ref<EditorCodePanel> _codePanel;
    std::optional<std::vector<ChapterVariables>> _currentVariables;
    bool _isSearchFieldChanged = false;
    bool _isRefreshing = false;
};

} // namespace Taleon::Editor
