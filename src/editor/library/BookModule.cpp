#include "editor/library/BookModule.h"

#include "editor/admin/ratings/BookRatingService.h"
#include "editor/library/service/BookService.h"
#include "editor/library/service/ChapterService.h"

namespace Taleon::Editor {

void BookModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<BookService>();
    container.RegisterSingleton<BookRatingService>();
}

void ChapterModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<ChapterService>();
}

} // namespace Taleon::Editor
