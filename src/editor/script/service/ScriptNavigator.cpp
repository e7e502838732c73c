#include "editor/script/service/ScriptNavigator.h"

#include "core/services/PageText.h"
#include "editor/script/service/InstructionService.h"
#include "editor/script/service/NavigationSwitch.h"
#include "platform/async/Background.h"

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
    if (!_source) {
        _code = code;
    }
    _dirty = true;
}

void ScriptNavigator::TryDoParse() {
    if (_reading) {
        _readAgain = true;
        return;
    }
    if (!_dirty) {
        return;
    }
    DoParse().Forget();
}

std::vector<NavigateRow> ScriptNavigator::GetRows() const {
    std::vector<NavigateRow> rows;
    rows.reserve(_rows->size());
    for (const auto& [line, row] : *_rows) {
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
    _isEnabledCheckDirty = NavigationSwitch::IsOn();
    NavigationSwitch::OnChange().Subscribe(this, &ScriptNavigator::OnEnableNavigatePanel);
    TryDoParse();
    if (_isEnabledCheckDirty) {
        StartCheck();
    }
}

void ScriptNavigator::OnEnable() {
    TryDoParse();
}

void ScriptNavigator::OnDestroy() {
    NavigationSwitch::OnChange().Unsubscribe(this);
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

struct ScriptNavigator::Reading {
    std::shared_ptr<const Rows> Rows;
    ReadLines Read;
    bool Changed = false;
};

ScriptNavigator::Reading ScriptNavigator::Read(const QString& code, ReadLines known,
                                               const std::shared_ptr<const Rows>& previous) {
    auto rows = std::make_shared<ScriptNavigator::Rows>();
    // A line read before is not read again: while an author types, all lines but one stay as they were.
    ReadLines read;
    // A line's end is none of its characters: a CRLF chapter's rows read as they do with LF.
    const std::vector<PageText::Line> lines = PageText::LinesOf(code);
    for (int line = 0; line < int(lines.size()); ++line) {
        const QString text = lines[size_t(line)].Text.toString();
        const auto found = known.constFind(text);
        Ref<IScriptInstruction> instruction = found != known.cend() ? *found : InstructionService::Parse(text);
        std::optional<NavigateType> type;
        if (instruction) {
            type = NavigateTypeUtils::FromInstructionType(instruction->Type());
        }
        if (!type) {
            instruction = nullptr;
        }
        read.insert(text, instruction);
        if (type) {
            rows->emplace(line, NavigateRow{*type, line, instruction});
        }
    }
    // Rebuilding the list of a long chapter takes a while, and typing in a line of text changes nothing in it.
    const bool changed = !SameRows(*rows, *previous);
    return {changed ? std::move(rows) : previous, std::move(read), changed};
}

Task<> ScriptNavigator::DoParse() {
    _reading = true;
    const Finally done([this] { _reading = false; });
    do {
        _readAgain = false;
        const QString code = _source ? _source() : std::exchange(_code, QString());
        _dirty = false;
        Reading reading = co_await Background::Compute(
            // The lines read last time are handed over whole, so that the pool thread frees them too.
            [code, known = std::make_shared<ReadLines>(std::move(_read)), previous = _rows] {
                return Read(code, std::move(*known), previous);
            });
        if (IsDestroyed()) {
            co_return;
        }
        _read = std::move(reading.Read);
        _rows = std::move(reading.Rows);
        if (reading.Changed) {
            OnChange();
        }
    } while (_readAgain && _dirty && !IsDestroyed());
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
