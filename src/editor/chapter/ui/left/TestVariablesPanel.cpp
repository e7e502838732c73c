/*
 * Edits the play-test values of one chapter in three lists: variables, characteristics and
 * relations. Show loads the names on offer first and the stored values after them, because stored
 * keys are matched to those names. The set in _testVariables holds the entries, while typed values
 * stay in the row panels until OnSave collects them. Rows are created asynchronously, so the fill
 * and AddRow compare the set they began with to the current one. Copy and paste go through one
 * holder shared by all panels.
 */
#include "editor/chapter/ui/left/TestVariablesPanel.h"

#include "core/scene/SceneObjectExtensions.h"
#include "editor/base/users/UserService.h"
#include "editor/chapter/service/TestVariablesService.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/script/service/VariableService.h"
#include "engine/state/StoredKeys.h"
#include "platform/scene/SceneObject.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <QSet>
#include <algorithm>

namespace Taleon::Editor {
namespace {

// These limits serve both the input fields and Corrected. A relation has one character more, for
// its minus sign.
constexpr int CHARACTERISTIC_LENGTH = 3;
constexpr int RELATION_LENGTH = 4;

// Each name is both key and label, so the value that Add reads from the drop-down is the name
// itself.
Dropdown::Options OptionsOf(const QStringList& names) {
    Dropdown::Options options;
    for (const QString& name : names) {
        options.Set(name, name);
    }
    return options;
}

} // namespace

void TestVariableItemPanel::Describe(Describer<TestVariableItemPanel>& d) {
    d.Template("UI/ChapterEditor/TestVariables/pfTestVariableItemPanel@main");
    d.Bind("TitleText", &TestVariableItemPanel::_titleText);
    d.Bind("ValueText", &TestVariableItemPanel::_valueText);
    d.OnClick("DeleteButton", &TestVariableItemPanel::OnDeleteClick);
    d.Created(&TestVariableItemPanel::Init);
}

void TestVariableItemPanel::Init(QString key, QString value, Action<QString> onDelete, QString type) {
    _key = std::move(key);
    _value = std::move(value);
    _onDelete = std::move(onDelete);
    _type = std::move(type);
    _titleText->RenderText(_key);
    if (const Ref<InputField> field = _valueText->Owner()->GetComponent<InputField>()) {
        if (_type == CHARACTERISTIC) {
            field->SetCharacterLimit(CHARACTERISTIC_LENGTH);
        } else if (_type == RELATION) {
            field->SetCharacterLimit(RELATION_LENGTH);
        }
    }
    // The text is set before the subscription, so the stored value does not pass through
    // OnTextChange; _value already holds it.
    _valueText->SetText(_value);
    _valueText->OnTextValueChanged.Subscribe(this, &TestVariableItemPanel::OnTextChange);
    // Without `onDelete` the row is only shown: its value can be read, not changed, and it has no delete button.
    _valueText->Owner()->SetInteractable(bool(_onDelete));
    Owner()->FindDescendant("DeleteButton")->SetActive(bool(_onDelete));
}

void TestVariableItemPanel::OnDestroy() {
    if (_valueText) {
        _valueText->OnTextValueChanged.Unsubscribe(this);
    }
}

// Returns the next text to put in the field, or nothing when the text can stand. It may take
// several rounds, each started by the input's change event: "007" becomes "07", then "7", which is
// accepted.
std::optional<QString> TestVariableItemPanel::Corrected(const QString& text, const QString& type) {
    // Leading zeros go for every type; "0" alone stays.
    if (text.startsWith(u'0') && text.size() > 1) {
        return text.mid(1);
    }
    QString kept;
    if (type == CHARACTERISTIC) {
        for (const QChar c : text) {
            if (c >= u'0' && c <= u'9') {
                kept += c;
            }
        }
        // The letters go before the cut, so "1a234" becomes "1234" and then "123".
        kept = kept.left(CHARACTERISTIC_LENGTH);
    } else if (type == RELATION) {
        if (text.startsWith("-0")) {
            return QString("-");
        }
        // A minus counts only in the first place: "4-2" becomes "42". The field's limit of four
        // characters lets "1234" through, which is cut to "123" here, while "-123" keeps all four.
        for (qsizetype at = 0; at < text.size(); ++at) {
            if ((text[at] >= u'0' && text[at] <= u'9') || (at == 0 && text[at] == u'-')) {
                kept += text[at];
            }
        }
        // Levels stay within -999 and 999.
        kept = kept.left(kept.startsWith(u'-') ? RELATION_LENGTH : RELATION_LENGTH - 1);
    } else {
        // Other types get no check beyond the leading zeros.
        return std::nullopt;
    }
    return kept == text ? std::nullopt : std::optional(kept);
}

void TestVariableItemPanel::OnTextChange(const QString& text) {
    // Every correction is shorter than the text it replaces, so the repeated events come to an
    // end. _value takes only a text that needs no correction.
    if (const std::optional<QString> corrected = Corrected(text, _type)) {
        // The input tells again, with the corrected text.
        _valueText->SetText(*corrected);
        return;
    }
    _value = text;
}

void TestVariableItemPanel::OnDeleteClick() {
    if (_onDelete) {
        _onDelete(_key);
    }
}

// One static holder for all panels, empty until the first copy. It outlives Hide, so values copied
// in one chapter can be pasted in another.
Ref<TestVariables>& TestVariablesPanel::Copied() {
    static Ref<TestVariables> copied;
    return copied;
}

void TestVariablesPanel::Describe(Describer<TestVariablesPanel>& d) {
    d.Inject(&TestVariablesPanel::_uiService, &TestVariablesPanel::_variableService,
             &TestVariablesPanel::_characterService, &TestVariablesPanel::_testVariablesService,
             &TestVariablesPanel::_assetDescriptorAccess, &TestVariablesPanel::_scriptManager,
             &TestVariablesPanel::_userService);
    d.Bind("VarsContainer", &TestVariablesPanel::_varsContainer);
    d.Bind("CharacteristicsContainer", &TestVariablesPanel::_characteristicsContainer);
    d.Bind("RelationsContainer", &TestVariablesPanel::_relationsContainer);
    d.Bind("VarsDropdown", &TestVariablesPanel::_varsDropdown);
    d.Bind("CharacteristicsDropdown", &TestVariablesPanel::_characteristicsDropdown);
    d.Bind("RelationsDropdown", &TestVariablesPanel::_relationsDropdown);
    d.OnClick("VarsAddButton", &TestVariablesPanel::OnVarsAddClick);
    d.OnClick("CharacteristicsAddButton", &TestVariablesPanel::OnCharacteristicsAddClick_);
    d.OnClick("RelationsAddButton", &TestVariablesPanel::OnRelationsAddClick);
    d.OnClick("SaveTestVariables", &TestVariablesPanel::OnSave);
    d.OnClick("CopyTestVariables", &TestVariablesPanel::OnCopy);
    d.OnClick("PasteTestVariables", &TestVariablesPanel::OnPaste);
}

void TestVariablesPanel::Init(int bookId, int chapterId) {
    _bookId = bookId;
    _chapterId = chapterId;
    // The play-test reads the stored values, and only a role that may change the book stores them, as the server
    // checks: for any other the lists are only shown, with nothing that adds, deletes, pastes, types or saves.
    _maySave = _userService->IsBookAllowed(bookId);
    for (const char* editing : {"VarsDropdown", "VarsAddButton", "CharacteristicsDropdown", "CharacteristicsAddButton",
                                "RelationsDropdown", "RelationsAddButton", "SaveTestVariables", "PasteTestVariables"}) {
        Owner()->FindDescendant(editing)->SetActive(_maySave);
    }
}

// Fills a list's entry at its first use, with a null Type marking one not yet filled. The tables
// here are indexed by Kind and have to keep its order. The containers and drop-downs must be bound
// before the first call, since they are copied into the entry.
TestVariablesPanel::List& TestVariablesPanel::ListOf(Kind kind) {
    static constexpr const char* TYPES[KINDS] = {TestVariableItemPanel::VARIABLE, TestVariableItemPanel::CHARACTERISTIC,
                                                 TestVariableItemPanel::RELATION};
    List& list = _lists[kind];
    if (!list.Type) {
        const Ref<SceneObject>* containers[KINDS] = {&_varsContainer, &_characteristicsContainer, &_relationsContainer};
        const Ref<Dropdown>* dropdowns[KINDS] = {&_varsDropdown, &_characteristicsDropdown, &_relationsDropdown};
        list.Container = *containers[kind];
        list.Names = *dropdowns[kind];
        list.Type = TYPES[kind];
    }
    return list;
}

// Needs a current set: _testVariables is null before the first load and after Hide, so a caller
// has to check it or have just set it.
OrderedMap<QString, QString>& TestVariablesPanel::MapOf(Kind kind) {
    switch (kind) {
    case VARIABLES: return _testVariables->Variables;
    case CHARACTERISTICS: return _testVariables->Characteristics;
    default: return _testVariables->Relations;
    }
}

Task<> TestVariablesPanel::Show() {
    // A call made during a fill returns at once and does not wait for that fill to end.
    if (_creatingItems) {
        co_return;
    }
    _creatingItems = true;
    ClearContent();
    Owner()->SetActive(true);
    try {
        co_await Build();
    } catch (...) {
        // The panel can be opened again.
        _creatingItems = false;
        throw;
    }
    _creatingItems = false;
}

Task<QStringList> TestVariablesPanel::VariableNames() {
    std::vector<ChapterVariables> chapters = co_await _variableService->FindVariables(_bookId);
    // The first mention of a name decides its place in the drop-down, so the chapters are put in
    // order before the names are gathered.
    std::ranges::stable_sort(chapters, {}, &ChapterVariables::Chapter);
    // The server has the saved text: a variable that the author has just written is offered too.
    if (_scriptManager->ChapterId() == _chapterId) {
        // Added after the sort, so names found only in the open text come last. The chapter number
        // 0 plays no part below, where only the names are read.
        chapters.push_back(VariableService::ParseChapter(0, _scriptManager->Text()));
    }
    QStringList variables;
    for (const ChapterVariables& chapter : chapters) {
        for (const QString& name : chapter.Variables) {
            const QString trimmed = name.trimmed();
            // " gold" and "gold" give one entry, but the comparison is case-sensitive, so "Gold"
            // would be another.
            if (!trimmed.isEmpty() && !variables.contains(trimmed)) {
                variables.append(trimmed);
            }
        }
    }
    co_return variables;
}

// All three lists of names have to be set before CreateItems runs, because it matches the stored
// keys against them.
Task<> TestVariablesPanel::Build() {
    SetNames(VARIABLES, co_await VariableNames());

    QStringList actors;
    for (const QString& actor : co_await _characterService->GetActorNames(_bookId)) {
        // The hero is left out of the relations, whatever the case of the name.
        if (actor.compare(HERO, Qt::CaseInsensitive) != 0) {
            actors.append(actor);
        }
    }
    SetNames(RELATIONS, actors);

    QStringList properties;
    for (const Ref<PropertyMetaDescriptor>& property : *_assetDescriptorAccess->GetAllProperties()) {
        properties.append(property->Name);
    }
    std::ranges::stable_sort(properties);
    SetNames(CHARACTERISTICS, properties);

    co_await CreateItems(co_await _testVariablesService->GetTestVariable(_chapterId));
}

void TestVariablesPanel::SetNames(Kind kind, const QStringList& names) {
    List& list = ListOf(kind);
    // The names are kept beside the drop-down because NameOf looks stored keys up in them.
    list.Options = names;
    list.Names->AddOptions(OptionsOf(names));
}

QString TestVariablesPanel::NameOf(Kind kind, const QString& key) {
    return StoredKeys::NameOf(key, ListOf(kind).Options);
}

Task<> TestVariablesPanel::CreateItems(Ref<TestVariables> testVariables) {
    // A chapter without a stored set gets an empty one, so that Add and OnSave have something to
    // write to.
    if (!testVariables) {
        testVariables = New<TestVariables>();
        testVariables->ChapterId = _chapterId;
    }
    // From here on this object marks the current set; a fill or AddRow still waiting with another
    // one sees the difference and stops.
    _testVariables = testVariables;
    // Stored names come back camel-cased: each is listed, and saved again, under the drop-down's own spelling.
    for (const Kind kind : {VARIABLES, CHARACTERISTICS, RELATIONS}) {
        Map named;
        for (const auto& [key, value] : MapOf(kind)) {
            const QString name = NameOf(kind, key);
            // When two stored keys come to the same name, the first one's value stays.
            if (!named.Contains(name)) {
                named.Set(name, value);
            }
        }
        // The map is replaced after the loop, which is still reading it until then.
        MapOf(kind) = std::move(named);
    }
    Task<> variables = FillList(VARIABLES);
    Task<> characteristics = FillList(CHARACTERISTICS);
    Task<> relations = FillList(RELATIONS);
    co_await variables;
    co_await characteristics;
    co_await relations;
}

Task<> TestVariablesPanel::FillList(Kind kind) {
    List& list = ListOf(kind);
    TransformExtensions::RemoveAllChildren(list.Container);
    list.Panels.Clear();
    const Ref<TestVariables> set = _testVariables;
    // The loop runs over a copy, since Add and Delete can change the map while a row is being
    // created.
    const Map entries = MapOf(kind);
    for (const auto& [name, value] : entries) {
        const Ref<TestVariableItemPanel> panel = co_await CreatePanel(name, value, kind);
        if (set != _testVariables) {
            // Another set took this one's place meanwhile.
            co_return;
        }
        list.Panels.Set(name, panel);
    }
}

// The strings are taken by value, so the coroutine owns them while it waits. DELETES follows the
// order of Kind. Without the right to save, the row gets an empty callback, which makes it
// read-only.
Task<Ref<TestVariableItemPanel>> TestVariablesPanel::CreatePanel(QString key, QString value, Kind kind) {
    static constexpr void (TestVariablesPanel::* DELETES[KINDS])(const QString&) = {
        &TestVariablesPanel::OnVariableDelete, &TestVariablesPanel::OnPropertyDelete,
        &TestVariablesPanel::OnRelationsDelete};
    const List& list = ListOf(kind);
    const Action<QString> onDelete = _maySave ? Action<QString>(Bind(this, DELETES[kind])) : Action<QString>();
    co_return co_await _uiService->CreateAsync<TestVariableItemPanel>(list.Container, std::move(key), std::move(value),
                                                                      onDelete, QString(list.Type));
}

void TestVariablesPanel::OnVarsAddClick() {
    Add(VARIABLES);
}

void TestVariablesPanel::OnCharacteristicsAddClick_() {
    Add(CHARACTERISTICS);
}

void TestVariablesPanel::OnRelationsAddClick() {
    Add(RELATIONS);
}

void TestVariablesPanel::Add(Kind kind) {
    List& list = ListOf(kind);
    if (!_testVariables || !_maySave || list.Names->IsEmpty()) {
        return;
    }
    const QString name = list.Names->Value();
    // The map and the panels are both checked, so a name already listed is not added twice.
    if (name.isEmpty() || StoredKeys::Contains(MapOf(kind), name) || list.Panels.Contains(name)) {
        return;
    }
    // The entry is made before its row exists, so a second click during the creation is refused.
    // The row starts with an empty field, which OnSave also stores as "0".
    MapOf(kind).Set(name, "0");
    AddRow(kind, name).Forget();
}

Task<> TestVariablesPanel::AddRow(Kind kind, QString name) {
    const Ref<TestVariables> set = _testVariables;
    const Ref<TestVariableItemPanel> panel = co_await CreatePanel(name, QString(), kind);
    if (set == _testVariables) {
        ListOf(kind).Panels.Set(name, panel);
    } else {
        // The set was replaced or dropped during the wait, so this row would have no entry behind
        // it.
        panel->Owner()->Destroy();
    }
}

void TestVariablesPanel::Delete(Kind kind, const QString& name) {
    List& list = ListOf(kind);
    // A name without a finished row is left alone, its map entry included.
    const Ref<TestVariableItemPanel> panel = list.Panels.Get(name);
    if (!panel) {
        return;
    }
    panel->Owner()->Destroy();
    list.Panels.Remove(name);
    MapOf(kind).Remove(name);
}

void TestVariablesPanel::OnSave() {
    if (!_testVariables || !_maySave) {
        return;
    }
    // A pasted set may come from another chapter, so it is given this one's id before it is saved.
    _testVariables->ChapterId = _chapterId;
    for (const Kind kind : {VARIABLES, CHARACTERISTICS, RELATIONS}) {
        for (const auto& [name, panel] : ListOf(kind).Panels) {
            // Typed values reach the map here, an empty field as "0". An entry whose row is not
            // ready yet keeps the value in the map.
            MapOf(kind).Set(name, panel->Value().isEmpty() ? QString("0") : panel->Value());
        }
    }
    // The save is not awaited here; its result goes to the subscribers of onSave.
    onSave.Invoke(_testVariablesService->Save(*_testVariables));
}

void TestVariablesPanel::OnCopy() {
    if (_testVariables) {
        Copied() = TestVariablesService::Copy(*_testVariables);
    }
}

void TestVariablesPanel::OnPaste() {
    if (!Copied() || !_maySave) {
        return;
    }
    ClearContent();
    // CreateItems rewrites the maps of the set it is given, so it gets a copy and not the shared
    // one.
    CreateItems(TestVariablesService::Copy(*Copied())).Forget();
}

void TestVariablesPanel::Hide() {
    Owner()->SetActive(false);
    // Dropping the set discards unsaved changes, stops rows still being created from being listed,
    // and makes Add, OnSave and OnCopy do nothing until the next load.
    _testVariables = nullptr;
    for (const Kind kind : {VARIABLES, CHARACTERISTICS, RELATIONS}) {
        ListOf(kind).Names->ClearOptions();
        ListOf(kind).Options.clear();
    }
    ClearContent();
}

// Rows and their panel entries go together, so Delete and OnSave do not meet a removed row. The
// set itself is not touched.
void TestVariablesPanel::ClearContent() {
    for (const Kind kind : {VARIABLES, CHARACTERISTICS, RELATIONS}) {
        List& list = ListOf(kind);
        TransformExtensions::RemoveAllChildren(list.Container);
        list.Panels.Clear();
    }
}

} // namespace Taleon::Editor
