#pragma once

#include "editor/base/api/EditorEndpoint.h"
#include "editor/translation/suggest/SuggestModel.h"

#include <optional>

namespace Taleon::Editor {

/// The "suggestTranslation/" paths of the editor API. A null answer is an empty optional.
class SuggestEndpoint final : public EditorEndpoint {
public:
    using EditorEndpoint::EditorEndpoint;
    using Page = std::optional<SuggestsInfo>;

    Task<Page> GetAll(int page, int sizePage) const;
    Task<Page> GetBy(int status, int bookId, int chapterIndex, int page, int sizePage) const;
    Task<Page> GetByStatusAndBook(int status, int bookId, int page, int sizePage) const;
    Task<Page> GetByStatusAndLang(int status, int langId, int page, int sizePage) const;
    Task<Page> GetByBookAndChapter(int bookId, int chapterIndex, int page, int sizePage) const;
    Task<Page> GetByBook(int bookId, int page, int sizePage) const;
    Task<Page> GetByStatus(int status, int page, int sizePage) const;
    Task<Page> GetByLang(int langId, int page, int sizePage) const;
    Task<std::optional<QList<BookFromSuggests>>> GetExistsBooks() const;
    /// False when no suggestion has that id.
    Task<bool> UpdateStatus(int suggestId, int status) const;
};

} // namespace Taleon::Editor
