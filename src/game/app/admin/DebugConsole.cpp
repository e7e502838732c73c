/*
 * Connects the console window to the EngineLog and to ConsoleCommands. Start finds the controls by
 * name and subscribes to them; Submit passes the typed line on, and its output comes back through
 * the log, which Update reads while the window is open.
 */
#include "game/app/admin/DebugConsole.h"

#include "core/ioc/AppContext.h"
#include "core/logging/EngineLog.h"
#include "game/app/admin/ConsoleCommands.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

REGISTER_COMPONENT(DebugConsole);

void DebugConsole::Start() {
    // The explicit reference type makes callers subscribe to the button's own event, not to a
    // copy.
    const auto clicked = [this](const char* name) -> Event<>& {
        return Owner()->FindDescendant(name)->GetComponent<Button>()->OnClick;
    };
    _opener = Owner()->FindDescendant("OpenConsoleButton");
    _window = Owner()->FindDescendant("ConsoleWindow");
    _commandLine = Owner()->FindDescendant("CommandLine")->GetComponent<InputField>();
    _commandLine->OnSubmit.Subscribe(this, &DebugConsole::Submit);
    clicked("RunCommandButton").Subscribe(this, &DebugConsole::Submit);
    clicked("ClearConsoleButton").Subscribe(this, &DebugConsole::Clear);
    clicked("OpenConsoleButton").Subscribe(this, [this] { SetShown(true); });
    clicked("CloseConsoleButton").Subscribe(this, [this] { SetShown(false); });
}

void DebugConsole::Update() {
    // While the window is folded _lastShownEntry stays put, so reopening appends the entries still
    // held after that number.
    if (!_window->IsActiveSelf()) {
        return;
    }
    for (const EngineLog::Entry& entry : EngineLog::EntriesAfter(_lastShownEntry)) {
        _lastShownEntry = entry.Number;
        Owner()->View().Call("append", {EnumName(entry.Level), entry.Text.trimmed()});
    }
}

void DebugConsole::SetShown(bool shown) {
    _opener->SetActive(!shown);
    _window->SetActive(shown);
    _commandLine->SetFocused(shown);
    (shown ? OnLogWindowShown : OnLogWindowHidden)();
}

void DebugConsole::Submit() {
    const QString line = _commandLine->Text();
    _commandLine->SetText({});
    AppContext::Resolve<ConsoleCommands>()->Execute(line);
}

void DebugConsole::Clear() {
    // Both are needed: the log drops its entries, and the view drops lines already appended.
    EngineLog::Clear();
    Owner()->View().Call("clear");
}

} // namespace Taleon
