/*
 * Edits a vibration row whose Line is a quoted list of numbers: with a comma it is a pattern shown
 * as rows of pairs, without one it is a single value. The panel and its rows hold the same
 * instruction, so Line is their shared state: an edit changes it first and then hands the whole
 * instruction's text to the callback. A row finds its pair by index alone, so after an add or a
 * delete the panel renumbers the rows that are still enabled. Rows are created asynchronously, one
 * after another.
 */
#include "editor/panels/ui/instructions/VibrInstructionPanel.h"

#include "editor/panels/ui/instructions/CommandPanelValues.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "platform/scene/Scene.h"
#include "ui/UIService.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

// Empty, non-numeric or overflowing text counts as 0, so a half-typed input still gives a complete
// pair: " 12 " gives 12, "1.5" gives 0.
int WholeNumberOr0(const QString& text) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? number : 0;
}

QString Quoted(const QString& text) {
    return '"' + text + '"';
}

// Splitting keeps empty parts, so even an empty text gives one part and the size is at least 1.
QStringList PatternParts(const QString& line) {
    return WithoutQuotes(line).split(',');
}

} // namespace

void VibrInstructionPanelItem::Describe(Describer<VibrInstructionPanelItem>& d) {
    using Self = VibrInstructionPanelItem;
    d.Template("UI/ChapterEditor/Settings/pfVibrSettingsListItem.prefab@main");
    d.Bind("CountItemText", &Self::_countItemText);
    d.Bind("DelayInput", &Self::_delayInput);
    d.Bind("VibrationInput", &Self::_vibrationInput);
    d.Bind("AddButton", &Self::_addButton);
    d.Bind("DelButton", &Self::_delButton);
    d.OnClick("AddButton", &Self::OnAddClick);
    d.OnClick("DelButton", &Self::OnDeleteClick);
    d.Created(&Self::Init);
}

// The parameters match the arguments CreateItem passes after the container; change both together.
// The index has to be stored before CurrentLine runs, which uses it to pick the pair to show.
void VibrInstructionPanelItem::Init(int id, const Ref<VibrInstruction>& instruction, IPanelHost::WriteLine callback,
                                    Action<> onAdd, Action<> onDelete) {
    _instruction = instruction;
    _callback = std::move(callback);
    _onAdd = std::move(onAdd);
    _onDelete = std::move(onDelete);
    _id = id;
    // The inputs are filled before they are listened to: filling one while the other still shows nothing would
    // otherwise write a half pair.
    CurrentLine(LineOperation::UPDATE, 0, 0);
    _delayInput->OnTextValueChanged.Subscribe(this, &VibrInstructionPanelItem::OnTimeChanged);
    _vibrationInput->OnTextValueChanged.Subscribe(this, &VibrInstructionPanelItem::OnTimeChanged);
    UpdateId(id);
}

void VibrInstructionPanelItem::UpdateId(int id) {
    _id = id;
    _countItemText->RenderText(QStringLiteral("#%1").arg(id));
}

void VibrInstructionPanelItem::SetLast(bool isLast) {
    _addButton->SetActive(isLast);
    _delButton->SetActive(!isLast);
}

// The row is only hidden and marked here. It stays in the panel's list, where OnRecountElement
// skips it and the next AddItem erases it.
void VibrInstructionPanelItem::Disable() {
    Owner()->SetActive(false);
    Enabled = false;
}

void VibrInstructionPanelItem::OnAddClick() {
    SetLast(false);
    // The new pair must be in Line before _onAdd runs, since the row created there reads its
    // values from Line.
    AddNewLine();
    InvokeCallback();
    if (_onAdd) {
        _onAdd();
    }
}

// The pair is cut while _id still matches its place in Line; _onDelete renumbers the remaining
// rows, so it comes last.
void VibrInstructionPanelItem::OnDeleteClick() {
    Disable();
    CurrentLine(LineOperation::DELETE, 0, 0);
    InvokeCallback();
    if (_onDelete) {
        _onDelete();
    }
}

// Both inputs are read whichever of them changed, because the pair is replaced as a whole.
void VibrInstructionPanelItem::OnTimeChanged(const QString& /*text*/) {
    CurrentLine(LineOperation::EDIT, WholeNumberOr0(_delayInput->Text()), WholeNumberOr0(_vibrationInput->Text()));
    InvokeCallback();
}

// Rebuilds all of Line, treating the pair at _id according to the operation: UPDATE keeps it and
// copies it into the inputs, EDIT replaces it, DELETE leaves it out. With "10,20,30,40", editing
// index 1 to 5 and 6 gives "10,20,5,6", and deleting index 0 gives "30,40". The delay and
// vibration arguments matter only to EDIT.
void VibrInstructionPanelItem::CurrentLine(LineOperation operation, int delay, int vibration) {
    const QStringList parts = PatternParts(_instruction->Line);
    // Integer division drops an unpaired last number, which is why UpdateSpecialList completes the
    // pattern before it creates rows.
    const int pairs = int(parts.size()) / DIVIDER;
    QString built;
    for (int i = 0; i < pairs; ++i) {
        const bool mine = i == _id;
        if (operation == LineOperation::UPDATE || !mine) {
            built += parts[i * DIVIDER] + ',' + parts[i * DIVIDER + 1];
            if (operation == LineOperation::UPDATE && mine) {
                _delayInput->SetText(parts[i * DIVIDER]);
                _vibrationInput->SetText(parts[i * DIVIDER + 1]);
            }
        } else if (operation == LineOperation::EDIT) {
            built += QString::number(delay) + ',' + QString::number(vibration);
        }
        // A deleted pair takes the comma after it along. This relies on a pair following it, which
        // holds because SetLast hides the delete button on the last row.
        const bool deleted = mine && operation == LineOperation::DELETE;
        if (i != pairs - 1 && !deleted) {
            built += ',';
        }
    }
    _instruction->Line = Quoted(built);
}

// Swaps the closing quote for a zero pair and a new quote, so "1,2" becomes "1,2,0,0". Line has to
// end with its quote, as CurrentLine leaves it.
void VibrInstructionPanelItem::AddNewLine() {
    QString line = _instruction->Line;
    line.chop(1);
    _instruction->Line = line + ",0,0\"";
}

void VibrInstructionPanelItem::InvokeCallback() const {
    if (_callback) {
        _callback(_instruction->ToString());
    }
}

void VibrInstructionPanel::Describe(Describer<VibrInstructionPanel>& d) {
    using Self = VibrInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfVibrSettings.prefab@main");
    d.Inject(&Self::_uiService);
    d.Bind("SpecialInfo", &Self::_specialInfo);
    d.Bind("SingleInfo", &Self::_singleInfo);
    d.Bind("pfVerticalScrollView", &Self::_specialScroll);
    d.Bind("ContentItems", &Self::_specialItemsContainer);
    d.Bind("Special", &Self::_specialToggle);
    d.Bind("Single", &Self::_singleToggle);
    d.Bind("VibrationInput", &Self::_vibrationInput);
    d.Bind("RepeatsInput", &Self::_repeatsInput);
    d.OnToggle("Special", &Self::ChangeSpecialToggle);
    d.OnToggle("Single", &Self::ChangeSingleToggle);
    d.Created(&Self::Init);
}

void VibrInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> /*host*/,
                                IPanelHost::WriteLine callback) {
    _instruction = instruction.As<VibrInstruction>();
    _callback = std::move(callback);
    // Runs before the form is filled, so the row is written back even if nothing is edited.
    InvokeCallback();
    UpdateForm();
    _vibrationInput->OnTextValueChanged.Subscribe(this, &VibrInstructionPanel::OnSingleVibrationsChanged);
    _repeatsInput->OnTextValueChanged.Subscribe(this, &VibrInstructionPanel::OnSpecialRepeatsChanged);
    _inited = true;
}

void VibrInstructionPanel::UpdateForm() {
    // The mode is not stored anywhere: the comma alone decides it. The toggles are set without
    // notifying, as their handlers would replace Line with zeros.
    const bool pattern = _instruction->Line.contains(',');
    _specialToggle->SetIsOnWithoutNotify(pattern);
    _singleToggle->SetIsOnWithoutNotify(!pattern);
    _specialInfo->SetActive(pattern);
    _specialScroll->SetActive(pattern);
    _singleInfo->SetActive(!pattern);
    // The other mode's input is filled without being listened to: the handlers are off while the form fills.
    const bool inited = std::exchange(_inited, false);
    if (pattern) {
        _repeatsInput->SetText(WithoutQuotes(_instruction->Repeat));
        UpdateSpecialList().Forget();
    } else {
        _vibrationInput->SetText(WithoutQuotes(_instruction->Line));
    }
    // Restores the earlier value instead of setting true, so during Init the handlers stay off
    // until Init itself finishes.
    _inited = inited;
}

Task<> VibrInstructionPanel::UpdateSpecialList() {
    if (_isUpdating) {
        co_return;
    }
    _isUpdating = true;
    for (const Ref<SceneObject>& row : _specialItemsContainer->Children()) {
        row->Destroy();
    }
    _listItems.clear();
    int count = int(PatternParts(_instruction->Line).size());
    // Three numbers such as "10,20,30" become "10,20,30,0", which makes two rows. Without this,
    // the first row's Init would rewrite Line without the 30.
    if (count % DIVIDER != 0) {
        QString line = _instruction->Line;
        line.chop(1);
        _instruction->Line = line + ",0\"";
        InvokeCallback();
        ++count;
    }
    std::vector<Ref<VibrInstructionPanelItem>> rows;
    for (int id = 0; id < count / DIVIDER; ++id) {
        const Ref<VibrInstructionPanelItem> row = co_await CreateItem(id);
        // The panel may be destroyed while a row is being created, so this is checked after the
        // wait and before its members are used again.
        if (::Taleon::IsDestroyed(Owner())) {
            co_return;
        }
        rows.push_back(row);
    }
    _listItems = std::move(rows);
    OnRecountElement();
    _isUpdating = false;
}

Task<Ref<VibrInstructionPanelItem>> VibrInstructionPanel::CreateItem(int id) {
    return _uiService->CreateAsync<VibrInstructionPanelItem>(
        _specialItemsContainer, id, _instruction, _callback, Action<>(Bind(this, [this] { AddItem().Forget(); })),
        Action<>(Bind(this, &VibrInstructionPanel::OnRecountElement)));
}

Task<> VibrInstructionPanel::AddItem() {
    // Disabled rows go first, so that the list's size is the index of the pair just appended: with
    // three rows and one deleted, the new row gets index 2.
    std::erase_if(_listItems, [](const Ref<VibrInstructionPanelItem>& row) { return !row->Enabled; });
    const Ref<VibrInstructionPanelItem> row = co_await CreateItem(int(_listItems.size()));
    if (::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    _listItems.push_back(row);
    OnRecountElement();
}

// Gives the enabled rows consecutive indexes from 0, matching the pairs in Line. The last one
// shows the add button and the others show delete, so a sole remaining row cannot be deleted.
void VibrInstructionPanel::OnRecountElement() {
    std::vector<Ref<VibrInstructionPanelItem>> enabled;
    for (const Ref<VibrInstructionPanelItem>& row : _listItems) {
        if (row->Enabled) {
            enabled.push_back(row);
        }
    }
    for (int id = 0; id < int(enabled.size()); ++id) {
        enabled[id]->UpdateId(id);
        enabled[id]->SetLast(false);
    }
    if (!enabled.empty()) {
        enabled.back()->SetLast(true);
    }
}

// Switching mode discards the former numbers but leaves Repeat alone. Line must be replaced before
// UpdateForm, which reads the mode from it. Turning one toggle off acts as turning the other on.
void VibrInstructionPanel::ChangeSpecialToggle(bool value) {
    _specialToggle->SetIsOnWithoutNotify(value);
    _singleToggle->SetIsOnWithoutNotify(!value);
    _instruction->Line = Quoted(value ? "0,0" : "0");
    InvokeCallback();
    UpdateForm();
}

void VibrInstructionPanel::ChangeSingleToggle(bool value) {
    ChangeSpecialToggle(!value);
}

void VibrInstructionPanel::OnSingleVibrationsChanged(const QString& text) {
    // Ignores the text UpdateForm puts in while it fills the form, so only later changes reach the
    // script.
    if (!_inited) {
        return;
    }
    _instruction->Line = QuotedWholeNumber(text);
    InvokeCallback();
}

void VibrInstructionPanel::OnSpecialRepeatsChanged(const QString& text) {
    if (!_inited) {
        return;
    }
    _instruction->Repeat = QuotedWholeNumber(text);
    InvokeCallback();
}

void VibrInstructionPanel::InvokeCallback() const {
    if (_callback) {
        _callback(_instruction->ToString());
    }
}

} // namespace Taleon::Editor
