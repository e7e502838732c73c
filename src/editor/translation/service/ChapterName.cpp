/*
 * Reads a chapter and then its book, and puts the season, the number and both titles into one
 * localized message.
 */
#include "editor/translation/service/ChapterName.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "editor/library/model/Book.h"
#include "editor/library/model/Chapter.h"
#include "editor/library/service/BookService.h"
#include "editor/library/service/ChapterService.h"
#include "platform/base/Exception.h"
#include "platform/scene/TextLiteral.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("ChapterName");

} // namespace

Task<std::optional<QString>> ChapterName(ChapterService& chapters, BookService& books, const IL10nService& l10n,
                                         int chapterId) {
    Ref<Chapter> chapter;
    Ref<Book> book;
    try {
        chapter = co_await chapters.GetById(chapterId);
        // The book is asked for only when the chapter was found.
        book = chapter ? co_await books.Get(chapter->BookId) : nullptr;
    } catch (const OperationCanceledException&) {
        // Cancellation goes on to the caller instead of reading as a chapter that was not found.
        throw;
    } catch (const std::exception& failure) {
        LOG->Warn("chapter " + QString::number(chapterId) + " could not be read: " + QString::fromUtf8(failure.what()));
    }
    // If only the book's request failed, the chapter is already set, so the name is still built,
    // with an empty book title.
    if (!chapter) {
        co_return std::nullopt;
    }
    co_return l10n.Message("#importChapterName", {{"season", QString::number(chapter->Season)},
                                                  {"serie", QString::number(chapter->Serie)},
                                                  {"title", LiteralText(chapter->Title.value_or(QString()))},
                                                  {"book", LiteralText(book ? book->Title : QString())}});
}

} // namespace Taleon::Editor
