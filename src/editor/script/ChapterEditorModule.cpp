/*
 * Hands the container nine service types by their concrete class, with no interface, factory or
 * argument given, so how each one is built is left to the container. A service that the editor's
 * screens must share gets its line in this list; one that holds state for a single screen does not
 * belong here.
 */
#include "editor/script/ChapterEditorModule.h"

#include "editor/script/service/ChapterEditorService.h"
#include "editor/script/service/CharacterPreviews.h"
#include "editor/script/service/ContentPreviewService.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/script/service/InstructionService.h"
#include "editor/script/service/ScriptLocalStorage.h"
#include "editor/script/service/StatisticService.h"
#include "editor/script/service/VariableService.h"
#include "editor/script/service/validate/ScriptValidateService.h"

namespace Taleon::Editor {

void ChapterEditorModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<ChapterEditorService>();
    container.RegisterSingleton<ScriptLocalStorage>();
    container.RegisterSingleton<InstructionService>();
    container.RegisterSingleton<ScriptValidateService>();
    container.RegisterSingleton<StatisticService>();
    container.RegisterSingleton<VariableService>();
    container.RegisterSingleton<ContentPreviewService>();
    container.RegisterSingleton<CharacterPreviews>();
    container.RegisterSingleton<EditorScriptManager>();
}

} // namespace Taleon::Editor
