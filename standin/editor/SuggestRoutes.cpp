#include "editor/EditorRoutes.h"
#include "editor/Suggestions.h"
#include "store/RecordTable.h"

#include <algorithm>
#include <functional>

namespace Taleon::Standin {
namespace {

constexpr const char* TABLE = "suggestions";
constexpr int SEEDED_COUNT = 51;
constexpr int LAST_STATUS = 4;

/// One player's wording for a line, with the line as the player saw it. Owned by its book.
struct Suggestion {
    int Id = 0;
    int Status = 0;
    int PlayerId = 0;
    std::string Version;
    int BookId = 0;
    int ChapterIndex = 0;
    int ChapterId = 0;
    int CurrentStep = 0;
    std::string SuggestText;
    std::string OriginalText;
    int LangId = 0;
    int RevisionId = 0;
    Seconds UpdateTime = 0;

    STANDIN_RECORD(Id, Status, PlayerId, Version, BookId, ChapterIndex, ChapterId, CurrentStep, SuggestText,
                   OriginalText, LangId, RevisionId, UpdateTime)
};

/// Lines of the seed, each with the wording a player offered for it.
constexpr std::pair<const char*, const char*> SEED_LINES[] = {
    {"Ты пришла слишком рано.", "Ты пришла очень рано."},
    {"Я не знаю, что сказать.", "Я не знаю, что ответить."},
    {"Пойдём домой.", "Пойдём домой!"},
    {"Это был длинный день.", "Это был трудный день."},
    {"Где ты была?", "Где же ты была?"},
};

/// Suggestions spread over the released books' chapters, every status present, so that pages and filters have
/// something to show.
void SeedSuggestions(const Call& call, RecordTable& table) {
    std::vector<const Book*> books;
    for (const Book& book : call.Books()) {
        if (book.IsReleased() && !book.Chapters.empty()) {
            books.push_back(&book);
        }
    }
    for (int index = 0; index < SEEDED_COUNT && !books.empty(); ++index) {
        const Book& book = *books[index % books.size()];
        const Chapter& chapter = book.Chapters[(index / books.size()) % book.Chapters.size()];
        const auto& [original, suggested] = SEED_LINES[index % std::size(SEED_LINES)];
        const Suggestion row{.Id = index + 1,
                             .Status = index % (LAST_STATUS + 1),
                             .PlayerId = 1000 + index,
                             .Version = "1.0." + std::to_string(index % 3),
                             .BookId = book.Id,
                             .ChapterIndex = chapter.Index,
                             .ChapterId = chapter.Id,
                             .CurrentStep = 10 + index,
                             .SuggestText = suggested,
                             .OriginalText = original,
                             .LangId = book.Language,
                             .UpdateTime = call.Now - 3600 * (SEEDED_COUNT - index)};
        table.Put(row.Id, row.BookId, row);
    }
}

RecordTable Suggestions(const Call& call) {
    RecordTable::Create(call.Db, TABLE);
    RecordTable table(call.Db, TABLE);
    if (table.All().empty()) {
        SeedSuggestions(call, table);
    }
    return table;
}

using Filter = std::function<bool(const Suggestion&)>;

/// One page of the suggestions that pass the filter, in the order of their ids.
Json Page(EditorCall& call, const Filter& passes) {
    const Form& params = call.Params();
    const int page = params.IntBetween("currentPage", 1, std::numeric_limits<int>::max());
    const int size = params.IntBetween("pageSize", 1, 1000);
    std::vector<Suggestion> found;
    for (const Suggestion& row : Suggestions(call.Base).AllAs<Suggestion>()) {
        if (passes(row)) {
            found.push_back(row);
        }
    }
    const int pages = std::max<int>(1, (static_cast<int>(found.size()) + size - 1) / size);
    Json suggests = Json::array();
    const std::size_t first = static_cast<std::size_t>(page - 1) * size;
    for (std::size_t index = first; index < found.size() && index < first + size; ++index) {
        suggests.push_back(found[index]);
    }
    return {{"suggests", suggests}, {"currentPage", page}, {"pages", pages}};
}

Filter ByStatus(const Form& params) {
    return [status = params.Int("status")](const Suggestion& row) { return row.Status == status; };
}
Filter ByBook(const Form& params) {
    return [book = params.Int("bookId")](const Suggestion& row) { return row.BookId == book; };
}
Filter ByChapter(const Form& params) {
    return [chapter = params.Int("chapterIndex")](const Suggestion& row) { return row.ChapterIndex == chapter; };
}
Filter ByLang(const Form& params) {
    return [lang = params.Int("langId")](const Suggestion& row) { return row.LangId == lang; };
}
Filter Both(Filter first, Filter second) {
    return [first, second](const Suggestion& row) { return first(row) && second(row); };
}

Json GetAll(EditorCall& call) {
    return Page(call, [](const Suggestion&) { return true; });
}
Json GetBy(EditorCall& call) {
    const Form& params = call.Params();
    return Page(call, Both(ByStatus(params), Both(ByBook(params), ByChapter(params))));
}
Json GetByStatusAndBook(EditorCall& call) {
    return Page(call, Both(ByStatus(call.Params()), ByBook(call.Params())));
}
Json GetByStatusAndLang(EditorCall& call) {
    return Page(call, Both(ByStatus(call.Params()), ByLang(call.Params())));
}
Json GetByBookAndChapter(EditorCall& call) {
    return Page(call, Both(ByBook(call.Params()), ByChapter(call.Params())));
}
Json GetByBook(EditorCall& call) {
    return Page(call, ByBook(call.Params()));
}
Json GetByStatus(EditorCall& call) {
    return Page(call, ByStatus(call.Params()));
}
Json GetByLang(EditorCall& call) {
    return Page(call, ByLang(call.Params()));
}

/// Each book with suggestions once, with the chapter indexes that have some, in the order they first appear.
Json GetExistsBooks(EditorCall& call) {
    Json books = Json::array();
    for (const Suggestion& row : Suggestions(call.Base).AllAs<Suggestion>()) {
        auto book = std::find_if(books.begin(), books.end(),
                                 [&](const Json& listed) { return listed["bookId"] == row.BookId; });
        if (book == books.end()) {
            books.push_back({{"bookId", row.BookId}, {"chapters", Json::array()}, {"langId", row.LangId}});
            book = books.end() - 1;
        }
        Json& chapters = (*book)["chapters"];
        if (std::find(chapters.begin(), chapters.end(), row.ChapterIndex) == chapters.end()) {
            chapters.push_back(row.ChapterIndex);
        }
    }
    return books;
}

Json UpdateStatus(EditorCall& call) {
    const Form& params = call.Params();
    const int status = params.IntBetween("status", 0, LAST_STATUS);
    RecordTable table = Suggestions(call.Base);
    std::optional<Suggestion> row = table.FindAs<Suggestion>(params.Int("id"));
    if (!row) {
        return false;
    }
    row->Status = status;
    row->UpdateTime = call.Base.Now;
    table.Put(row->Id, row->BookId, *row);
    return true;
}

EditorRoutes SuggestRoutes() {
    return {
        {"suggestTranslation/getAll", {&GetAll, Permission::ADMIN_TOOLS}},
        {"suggestTranslation/getBy", {&GetBy, Permission::ADMIN_TOOLS}},
        {"suggestTranslation/getByStatusAndBook", {&GetByStatusAndBook, Permission::ADMIN_TOOLS}},
        {"suggestTranslation/getByStatusAndLang", {&GetByStatusAndLang, Permission::ADMIN_TOOLS}},
        {"suggestTranslation/getByBookAndChapter", {&GetByBookAndChapter, Permission::ADMIN_TOOLS}},
        {"suggestTranslation/getByBook", {&GetByBook, Permission::ADMIN_TOOLS}},
        {"suggestTranslation/getByStatus", {&GetByStatus, Permission::ADMIN_TOOLS}},
        {"suggestTranslation/getByLang", {&GetByLang, Permission::ADMIN_TOOLS}},
        {"suggestTranslation/getExistsBooks", {&GetExistsBooks, Permission::ADMIN_TOOLS}},
        {"suggestTranslation/updateStatus", {&UpdateStatus, Permission::ADMIN_TOOLS}},
    };
}

} // namespace

Json StoreSuggestion(Call& call) {
    const Form& params = call.Params;
    const Chapter& chapter =
        Require(FindBy(call.NamedBook().Chapters, &Chapter::Id, params.Int("chapterId")), "chapter");
    RecordTable table = Suggestions(call);
    const Suggestion row{.Id = table.NextId(1),
                         .Status = 0,
                         .PlayerId = call.Me().Id,
                         .Version = params.TextOrEmpty("version"),
                         .BookId = call.NamedBook().Id,
                         .ChapterIndex = params.Int("chapterIndex"),
                         .ChapterId = chapter.Id,
                         .CurrentStep = params.Int("currentStep"),
                         .SuggestText = params.Text("suggestText"),
                         .OriginalText = params.TextOrEmpty("originalText"),
                         .LangId = params.Int("langId"),
                         .UpdateTime = call.Now};
    table.Put(row.Id, row.BookId, row);
    return true;
}

EDITOR_ROUTES(SuggestRoutes);

} // namespace Taleon::Standin
