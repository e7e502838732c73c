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

void ScriptNavigator::DoParse() {
    _rows.clear();
    const QStringList lines = _code.split(u'\n');
    for (int line = 0; line < lines.size(); ++line) {
        const Ref<IScriptInstruction> instruction = InstructionService::Parse(lines[line]);
        if (!instruction) {
            continue;
        }
        if (const std::optional<NavigateType> type = NavigateTypeUtils::FromInstructionType(instruction->Type())) {
            _rows[line] = NavigateRow{*type, line, instruction};
        }
    }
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
