/*
 * Fills in the desktop launch defaults, readies templates and the web engine before the scene
 * starts, then runs the editor and returns the scene's result as the exit code.
 */
#include "editor/app/EditorApplication.h"
#include "platform/device/Application.h"
#include "platform/quick/TemplateCache.h"
#include "platform/scene/Scene.h"
#include "webview/WebEngine.h"

int main(int argc, char** argv) {
    Taleon::LaunchOptions defaults;
    defaults.Platform = Taleon::RuntimePlatform::DESKTOP;
    defaults.WindowSize = {1600, 900};
    defaults.DefaultDataFolder = "taleon/editor";
    Taleon::TemplateCache::KeepCompiledTemplates();
    Taleon::WebEngine::Prepare();
    return Taleon::Scene::Run(argc, argv, defaults, &Taleon::Editor::EditorApplication::Launch);
}
