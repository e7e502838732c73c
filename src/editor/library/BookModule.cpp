/*
 * Binds each service as a singleton in a module of its own, so users of one container share one
 * instance.
 */
#include "editor/library/BookModule.h"

#include "editor/library/service/BookService.h"
#include "editor/library/service/ChapterService.h"

namespace Taleon::Editor {

void BookModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<BookService>();
}

void ChapterModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<ChapterService>();
}

} // namespace Taleon::Editor
