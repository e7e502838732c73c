#include "editor/script/service/ScriptNavigator.h"

#include "editor/chapter/ui/EditorTopPanel.h"
#include "editor/script/service/InstructionService.h"

namespace Taleon::Editor {

std::optional<NavigateType> NavigateTypeUtils::FromInstructionType(const QString& type) {
    for (const NavigateType value : EnumValues<NavigateType>()) {
        if (type == NavigateTypeExtensions::GetInstructionType(value)) {
            return value;
        }
    }
    return std::nullopt;
}

QString NavigateTypeExtensions::GetInstructionType(NavigateType type) {
    switch (type) {
    case NavigateType::CHOICE: return QStringLiteral("choice");
    case NavigateType::BACKGROUND: return QStringLiteral("background");
    case NavigateType::LABEL: return QStringLiteral("label");
    }
    throw ArgumentException("undefined instruction type for: " + EnumName(type));
}

void ScriptNavigator::Parse(const QString& code) {
    _code = code;
    _dirty = true;
}

void ScriptNavigator::TryDoParse() {
    if (!_dirty) {
        return;
    }
    DoParse();
    _code.clear();
    _dirty = false;
}

std::vector<NavigateRow> ScriptNavigator::GetRows() const {
    std::vector<NavigateRow> rows;
    for (const auto& [line, row] : _rows) {
        rows.push_back(row);
    }
    return rows;
}

void ScriptNavigator::OnEnableNavigatePanel(bool isEnabled) {
    if (isEnabled == _isEnabledCheckDirty) {
        return;
    }
    _isEnabledCheckDirty = isEnabled;
    if (isEnabled) {
        StartCheck();
    }
}

void ScriptNavigator::Start() {
    // The toolbar's switch is stored: a navigator made after the toolbar starts from what the switch says.
    _isEnabledCheckDirty = EditorTopPanel::NavigatePanelEnabledState();
    EditorTopPanel::OnEnableNavigatePanel().Subscribe(this, &ScriptNavigator::OnEnableNavigatePanel);
    TryDoParse();
    if (_isEnabledCheckDirty) {
        StartCheck();
    }
}

void ScriptNavigator::OnEnable() {
    TryDoParse();
}

void ScriptNavigator::OnDestroy() {
    EditorTopPanel::OnEnableNavigatePanel().Unsubscribe(this);
    if (_check) {
        _check->Stop();
    }
}

namespace {

/// Whether the list would show the same: each row's line, kind and preview.
bool SameRows(const std::map<int, NavigateRow>& one, const std::map<int, NavigateRow>& other) {
    return std::ranges::equal(one, other, [](const auto& a, const auto& b) {
        return a.first == b.first && a.second.Type == b.second.Type &&
               a.second.Instruction->GetNavigatePreview() == b.second.Instruction->GetNavigatePreview();
    });
}

} // namespace

void ScriptNavigator::DoParse() {
    std::map<int, NavigateRow> rows;
    // A line read before is not read again: while an author types, all lines but one stay as they were.
    QHash<QString, Ref<IScriptInstruction>> read;
    const QStringList lines = _code.split(u'\n');
    for (int line = 0; line < lines.size(); ++line) {
        const auto known = _read.constFind(lines[line]);
        Ref<IScriptInstruction> instruction = known != _read.cend() ? *known : InstructionService::Parse(lines[line]);
        std::optional<NavigateType> type;
        if (instruction) {
            type = NavigateTypeUtils::FromInstructionType(instruction->Type());
        }
        if (!type) {
            instruction = nullptr;
        }
        read.insert(lines[line], instruction);
        if (type) {
            rows[line] = NavigateRow{*type, line, instruction};
        }
    }
    _read = std::move(read);
    // Rebuilding the list of a long chapter takes a while, and typing in a line of text changes nothing in it.
    if (SameRows(rows, _rows)) {
        return;
    }
    _rows = std::move(rows);
    OnChange();
}

void ScriptNavigator::StartCheck() {
    if (_check && _check->IsRunning()) {
        return;
    }
    _check = Timer::Repeat(this, CHECK_INTERVAL, CHECK_INTERVAL, [this] {
        if (!_isEnabledCheckDirty) {
            _check->Stop();
            return;
        }
        // A hidden list is rebuilt when it is shown again.
        if (IsActiveAndEnabled()) {
            TryDoParse();
        }
    });
}

} // namespace Taleon::Editor
