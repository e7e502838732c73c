/*
 * Registers the book, book rating and chapter services as singletons, split over two modules, so
 * that whoever asks the container for one shares a single instance.
 */
#include "editor/books/BookModule.h"

#include "editor/admin/ratings/BookRatingService.h"
#include "editor/books/chapters/service/ChapterService.h"
#include "editor/books/service/BookService.h"

namespace Taleon::Editor {

void BookModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<BookService>();
    container.RegisterSingleton<BookRatingService>();
}

void ChapterModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<ChapterService>();
}

} // namespace Taleon::Editor
