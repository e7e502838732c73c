#pragma once

#include "platform/async/Task.h"

#include <QString>

#include <optional>

namespace Taleon {
class IL10nService;
}

namespace Taleon::Editor {

class BookService;
class ChapterService;

/// A chapter by its id as the author knows it: "chapter 1.4 “Title” of “Book”", in the editor's language; nothing
/// where the chapter cannot be found. A failed request is logged and reads as not found.
Task<std::optional<QString>> ChapterName(ChapterService& chapters, BookService& books, const IL10nService& l10n,
                                         int chapterId);

} // namespace Taleon::Editor
