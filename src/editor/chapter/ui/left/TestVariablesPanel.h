#pragma once

#include "game/story/model/StoryParams.h"
#include "ui/Controller.h"

namespace Taleon {
class AssetDescriptorAccess;
class Dropdown;
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

class EditorCharacterService;
class EditorScriptManager;
class TestVariablesService;
class UserService;
class VariableService;

/// One play-test value: its name, the value typed, and a delete button. Leading zeros go; a characteristic takes up
/// to three digits, a relation a whole number from -999 to 999.
class TestVariableItemPanel final : public Component {
public:
    static constexpr auto VARIABLE = "variable";
    static constexpr auto RELATION = "relation";
    static constexpr auto CHARACTERISTIC = "characteristic";

    static void Describe(Describer<TestVariableItemPanel>& d);
    void Init(QString key, QString value, Action<QString> onDelete, QString type);

    const QString& Key() const { return _key; }
    void SetKey(QString key) { _key = std::move(key); }
    const QString& Value() const { return _value; }
    void SetValue(QString value) { _value = std::move(value); }
    const Ref<TextInput>& ValueInput() const { return _valueText; }

    void OnDeleteClick();

    /// What the rule of the type leaves of a typed text, or none when it keeps it as it stands.
    static std::optional<QString> Corrected(const QString& text, const QString& type);

private:
    void OnDestroy() override;
    void OnTextChange(const QString& text);

    Ref<UILabel> _titleText;
    Ref<TextInput> _valueText;
    QString _key;
    QString _value;
    Action<QString> _onDelete;
    QString _type;
};

/// The play-test values of the open chapter in the left panel: story variables, characteristics and relations,
/// each a list with a drop-down of the names that can be added. It saves the set, and copies a set from one chapter
/// to paste into another. The server hands the names back camel-cased: a name is matched to a drop-down's name
/// through `StoredKeys`, and listed and saved under that name.
class TestVariablesPanel final : public Component {
public:
    static constexpr auto PATH = "TestVariablesPanel";
    static constexpr auto HERO = "hero";

    static void Describe(Describer<TestVariablesPanel>& d);

    /// The save button sent the set: the task ends when the server has it, and throws when the request fails.
    Event<Task<>> onSave;

    void Init(int bookId, int chapterId);
    /// Builds the lists from the server; a second call while one runs does nothing.
    Task<> Show();
    void Hide();

    void OnVarsAddClick();
    void OnCharacteristicsAddClick_();
    void OnRelationsAddClick();
    void OnSave();
    void OnCopy();
    void OnPaste();

    const Ref<TestVariables>& Edited() const { return _testVariables; }
    bool CreatingItems() const { return _creatingItems; }
    /// The copied set, shared by every panel while the program runs.
    static Ref<TestVariables>& Copied();

private:
    using Map = OrderedMap<QString, QString>;
    using Rows = OrderedMap<QString, Ref<TestVariableItemPanel>>;
    struct List {
        Ref<SceneObject> Container;
        Ref<Dropdown> Names;
        /// The names that the drop-down offers.
        QStringList Options;
        Rows Panels;
        const char* Type = nullptr;
    };
    enum Kind { VARIABLES, CHARACTERISTICS, RELATIONS, KINDS };

    Task<> Build();
    /// The names that the chapters set, each once in chapter order; then those that only the open text sets so far.
    Task<QStringList> VariableNames();
    Task<> CreateItems(Ref<TestVariables> testVariables);
    Task<> FillList(Kind kind);
    Task<Ref<TestVariableItemPanel>> CreatePanel(QString key, QString value, Kind kind);
    Map& MapOf(Kind kind);
    List& ListOf(Kind kind);
    void SetNames(Kind kind, const QStringList& names);
    void Add(Kind kind);
    Task<> AddRow(Kind kind, QString name);
    void Delete(Kind kind, const QString& name);
    void OnVariableDelete(const QString& name) { Delete(VARIABLES, name); }
    void OnPropertyDelete(const QString& name) { Delete(CHARACTERISTICS, name); }
    void OnRelationsDelete(const QString& name) { Delete(RELATIONS, name); }
    /// The name that the drop-down of the list offers for a stored key, or the key itself.
    QString NameOf(Kind kind, const QString& key);
    void ClearContent();

    Ref<UIService> _uiService;
    Ref<VariableService> _variableService;
    Ref<EditorCharacterService> _characterService;
    Ref<TestVariablesService> _testVariablesService;
    Ref<AssetDescriptorAccess> _assetDescriptorAccess;
    Ref<EditorScriptManager> _scriptManager;
    Ref<UserService> _userService;
    Ref<SceneObject> _varsContainer, _characteristicsContainer, _relationsContainer;
    Ref<Dropdown> _varsDropdown, _characteristicsDropdown, _relationsDropdown;
    List _lists[KINDS];
    int _bookId = 0;
    int _chapterId = 0;
    bool _maySave = true;
    Ref<TestVariables> _testVariables;
    bool _creatingItems = false;
};

} // namespace Taleon::Editor
