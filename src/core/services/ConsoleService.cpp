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
    const Ref<SceneObject> console =
        Preconditions::CheckNotNull(_template, "The debug console has no template")->Instantiate(Owner());
    const auto manager = console->GetComponentInChildren<IDebugConsole>(true);
    manager->OnLogWindowShown.Subscribe(this, [this] { OnShow(); });
    manager->OnLogWindowHidden.Subscribe(this, [this] { OnHide(); });
    _created = true;
}

} // namespace Taleon
