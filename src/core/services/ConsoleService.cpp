#include "core/services/ConsoleService.h"

#include "core/util/Preconditions.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

IngameConsoleService::IngameConsoleService(Ref<ObjectTemplate> consoleTemplate)
    : _template(consoleTemplate ? std::move(consoleTemplate) : ObjectTemplate::FindEmbedded(TEMPLATE)) {}

void IngameConsoleService::Create() {
    if (_created) {
        return;
    }
    _console = Preconditions::CheckNotNull(_template, "The debug console has no template")->Instantiate(Owner());
    PlaceOpener();
    const auto manager = _console->GetComponentInChildren<IDebugConsole>(true);
    manager->OnLogWindowShown.Subscribe(this, [this] { OnShow(); });
    manager->OnLogWindowHidden.Subscribe(this, [this] { OnHide(); });
    _created = true;
}

void IngameConsoleService::PutOpenerInCorner() {
    _openerInCorner = true;
    PlaceOpener();
}

void IngameConsoleService::PlaceOpener() {
    // The template keeps the opener on the left edge by itself; only a move is written, and only to a built console.
    if (_console && _openerInCorner) {
        _console->View().Write("openerInCorner", _openerInCorner);
    }
}

} // namespace Taleon
