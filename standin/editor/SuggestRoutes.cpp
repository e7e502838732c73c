/*
 * Stores players' suggested wordings and lets the admin tools page through them, filter them and
 * set their status. The full suggestion is kept as a JSON record, with the filtered fields copied
 * into columns beside it. Handlers and StoreSuggestion reach the table through Suggestions, which
 * fills an empty table with samples first. The filter routes differ only in the conditions they
 * build, and Page does the counting and reading. CreateSuggestionTable must have run before, as it
 * makes the columns that the queries name.
 */
#include "base/Database.h"
#include "base/Text.h"
#include "editor/EditorRoutes.h"
#include "editor/Suggestions.h"
#include "store/RecordTable.h"

#include <algorithm>
#include <functional>

namespace Taleon::Standin {
namespace {

constexpr const char* TABLE = "suggestions";
constexpr int SEEDED_COUNT = 51;
// Statuses run from 0 to this number. It bounds what UpdateStatus accepts and sets the cycle of
// statuses in the seed.
constexpr int LAST_STATUS = 4;
/// The game's form takes this many characters (UTF-16 units) of a wording.
constexpr std::size_t MAX_WORDING_LENGTH = 1000;
/// The line as the reader saw it, which the form starts from: a few lines of a bubble, with room to spare.
constexpr std::size_t MAX_LINE_LENGTH = 2000;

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
    // Set when the suggestion is stored and again at each change of its status.
    Seconds UpdateTime = 0;

    // Create's SQL reads status, chapterIndex and langId from the stored record, so renaming one
    // of these fields means changing that SQL as well.
    STANDIN_RECORD(Id, Status, PlayerId, Version, BookId, ChapterIndex, ChapterId, CurrentStep, SuggestText,
                   OriginalText, LangId, RevisionId, UpdateTime)
};

/// The table keeps what pages are filtered by in columns of their own, so that a page reads its rows and no others.
class SuggestionTable {
public:
    // Both members work on the same table: the record table reads single records by id, and the
    // direct SQL handles the extra columns.
    explicit SuggestionTable(Database& database) : _database(database), _records(database, TABLE) {}

    /// Also gives the columns to a table of an earlier version, which kept only the records.
    static void Create(Database& database) {
        RecordTable::Create(database, TABLE);
        // The three columns are added together, so a missing status stands for all of them. Once
        // it exists the block is skipped, which makes Create repeatable.
        if (database.Run("SELECT 1 FROM pragma_table_info('suggestions') WHERE name = 'status'").empty()) {
            // Rows already stored get their column values out of their JSON. Without that UPDATE
            // the new columns would stay NULL and no filter on them would find those rows.
            database.Execute(
                "ALTER TABLE suggestions ADD COLUMN status INTEGER;"
                "ALTER TABLE suggestions ADD COLUMN chapter INTEGER;"
                "ALTER TABLE suggestions ADD COLUMN lang INTEGER;"
                "UPDATE suggestions SET status = json_extract(record, '$.status'),"
                " chapter = json_extract(record, '$.chapterIndex'), lang = json_extract(record, '$.langId');"
                "CREATE INDEX suggestions_filters ON suggestions (status, owner, chapter, lang)");
        }
    }

    bool IsEmpty() const { return _database.Run("SELECT 1 FROM suggestions LIMIT 1").empty(); }
    int NextId() const { return _records.NextId(1); }
    std::optional<Suggestion> Find(int id) const { return _records.FindAs<Suggestion>(id); }

    // The columns repeat fields of the record, so both are written in one statement; changing a
    // record by another way would leave the filters with old values. REPLACE covers a new id and a
    // stored one alike. The owner column holds the book's id.
    void Put(const Suggestion& row) {
        _database.Run("REPLACE INTO suggestions (id, owner, record, status, chapter, lang) VALUES (?, ?, ?, ?, ?, ?)",
                      {row.Id, row.BookId, ToText(row), row.Status, row.ChapterIndex, row.LangId});
    }

    /// The rows that match every condition: a column and its value.
    struct Match {
        // Column names go into the SQL as they stand, so they must be constants of the code and
        // not come from a request. The values are integers.
        std::vector<std::pair<const char*, int>> Columns;

        // Status 2 and owner 5 give " WHERE status = 2 AND owner = 5". Without conditions the text
        // is empty, and the query covers all rows.
        std::string Where() const {
            std::string where;
            for (const auto& [column, value] : Columns) {
                where += (where.empty() ? " WHERE " : " AND ") + std::string(column) + " = " + std::to_string(value);
            }
            return where;
        }
    };

    std::int64_t Count(const Match& match) const {
        // The database gives the count as text, and "0" stands in when there is no value, because
        // std::stoll throws on an empty text.
        return std::stoll(_database.Value(("SELECT COUNT(*) FROM suggestions" + match.Where()).c_str()).value_or("0"));
    }

    /// In the order of their ids.
    std::vector<Suggestion> Page(const Match& match, std::int64_t first, std::int64_t size) const {
        std::vector<Suggestion> rows;
        // The fixed order by id is what makes LIMIT and OFFSET cut pages that neither overlap nor
        // leave gaps while the table is unchanged.
        const std::string sql = "SELECT record FROM suggestions" + match.Where() + " ORDER BY id LIMIT ? OFFSET ?";
        for (const Database::Row& row : _database.Run(sql.c_str(), {size, first})) {
            rows.push_back(ParseStored(row.front()).get<Suggestion>());
        }
        return rows;
    }

    /// Book, language and chapter index of every row, in the order of their ids.
    std::vector<Database::Row> Places() const {
        // Callers read these columns by position: book at 0, language at 1, chapter index at 2.
        return _database.Run("SELECT owner, lang, chapter FROM suggestions ORDER BY id");
    }

private:
    Database& _database;
    RecordTable _records;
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
void SeedSuggestions(const Call& call, SuggestionTable& table) {
    // Holds pointers into the call's books to avoid copying them, so they are good only while that
    // list stays unchanged.
    std::vector<const Book*> books;
    for (const Book& book : call.Books()) {
        if (book.IsReleased() && !book.Chapters.empty()) {
            books.push_back(&book);
        }
    }
    // Without a released book that has chapters, the loop does not run and the table stays empty,
    // so the next use tries the seed again.
    for (int index = 0; index < SEEDED_COUNT && !books.empty(); ++index) {
        // Suggestions go round the books, and the chapter moves on after each full round. With 3
        // books, index 7 takes book 7 % 3 = 1 and chapter 7 / 3 = 2, wrapped by that book's number
        // of chapters.
        const Book& book = *books[index % books.size()];
        const Chapter& chapter = book.Chapters[(index / books.size()) % book.Chapters.size()];
        const auto& [original, suggested] = SEED_LINES[index % std::size(SEED_LINES)];
        // The ids run from 1 to 51 and the statuses cycle from 0 to 4. The times lie an hour
        // apart, from 51 hours ago for the first row to one hour ago for the last.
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
        table.Put(row);
    }
}

// The seed is written on first use, not at creation, because it needs the call's books and time. A
// table with even one row is left as it is.
SuggestionTable Suggestions(const Call& call) {
    SuggestionTable table(call.Db);
    if (table.IsEmpty()) {
        SeedSuggestions(call, table);
    }
    return table;
}

using Match = SuggestionTable::Match;

// Counts UTF-16 units to match the limit of the game's form, so a character outside the basic
// plane, such as most emoji, counts as two. The text is returned so that the check can stand
// inside an initializer.
std::string AtMost(std::string text, const char* name, std::size_t length) {
    if (Utf16Length(text) > length) {
        throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS,
                       std::string(name) + " is longer than " + std::to_string(length) + " characters");
    }
    return text;
}

/// One page of the suggestions that match, in the order of their ids. Only the page's rows are read.
Json Page(EditorCall& call, const Match& match) {
    const Form& params = call.Params();
    const int page = params.IntBetween("currentPage", 1, std::numeric_limits<int>::max());
    const int size = params.IntBetween("pageSize", 1, 1000);
    const SuggestionTable table = Suggestions(call.Base);
    // Rounds up: 51 rows at a size of 20 give (51 + 19) / 20 = 3 pages. No rows still give one
    // page, so page 1 exists even for an empty result.
    const std::int64_t pages = std::max<std::int64_t>(1, (table.Count(match) + size - 1) / size);
    Json suggests = Json::array();
    // Page 3 at a size of 20 skips 40 rows. The product is made in 64 bits, since the highest page
    // times 1000 would overflow an int. A page past the end gives an empty list, while "pages"
    // still tells the real number.
    for (const Suggestion& row : table.Page(match, std::int64_t{page - 1} * size, size)) {
        suggests.push_back(row);
    }
    return {{"suggests", suggests}, {"currentPage", page}, {"pages", pages}};
}

// Each pair names a column and the form field that holds its value. All pairs must match at once,
// since Where joins them with AND.
Match By(std::initializer_list<std::pair<const char*, const char*>> fields, const Form& params) {
    Match match;
    for (const auto& [column, field] : fields) {
        match.Columns.emplace_back(column, params.Int(field));
    }
    return match;
}

// The first name is the table's column, the second the form's field. They differ for the book,
// which the table keeps as the row's owner.
constexpr std::pair<const char*, const char*> STATUS{"status", "status"};
constexpr std::pair<const char*, const char*> BOOK{"owner", "bookId"};
constexpr std::pair<const char*, const char*> CHAPTER{"chapter", "chapterIndex"};
constexpr std::pair<const char*, const char*> LANG{"lang", "langId"};

Json GetAll(EditorCall& call) {
    // An empty match sets no conditions, so the pages run over the whole table.
    return Page(call, {});
}
Json GetBy(EditorCall& call) {
    return Page(call, By({STATUS, BOOK, CHAPTER}, call.Params()));
}
Json GetByStatusAndBook(EditorCall& call) {
    return Page(call, By({STATUS, BOOK}, call.Params()));
}
Json GetByStatusAndLang(EditorCall& call) {
    return Page(call, By({STATUS, LANG}, call.Params()));
}
Json GetByBookAndChapter(EditorCall& call) {
    return Page(call, By({BOOK, CHAPTER}, call.Params()));
}
Json GetByBook(EditorCall& call) {
    return Page(call, By({BOOK}, call.Params()));
}
Json GetByStatus(EditorCall& call) {
    return Page(call, By({STATUS}, call.Params()));
}
Json GetByLang(EditorCall& call) {
    return Page(call, By({LANG}, call.Params()));
}

/// Each book with suggestions once, with the chapter indexes that have some, in the order they first appear.
Json GetExistsBooks(EditorCall& call) {
    Json books = Json::array();
    for (const Database::Row& place : Suggestions(call.Base).Places()) {
        const int bookId = std::stoi(place.at(0));
        const int chapterIndex = std::stoi(place.at(2));
        auto book =
            std::find_if(books.begin(), books.end(), [&](const Json& listed) { return listed["bookId"] == bookId; });
        // The entry is made at a book's first row, so its "langId" is the language of that row,
        // and later rows of the book do not change it.
        if (book == books.end()) {
            books.push_back({{"bookId", bookId}, {"chapters", Json::array()}, {"langId", std::stoi(place.at(1))}});
            // Adding to the array may move its elements and make the old iterator invalid, so it
            // is taken anew from the end.
            book = books.end() - 1;
        }
        Json& chapters = (*book)["chapters"];
        // Rows of the same chapter add its index once. A book with rows for chapters 2, 1 and 2
        // lists 2 and 1.
        if (std::find(chapters.begin(), chapters.end(), chapterIndex) == chapters.end()) {
            chapters.push_back(chapterIndex);
        }
    }
    return books;
}

Json UpdateStatus(EditorCall& call) {
    const Form& params = call.Params();
    const int status = params.IntBetween("status", 0, LAST_STATUS);
    SuggestionTable table = Suggestions(call.Base);
    std::optional<Suggestion> row = table.Find(params.Int("id"));
    // An unknown id is answered with false, and nothing is written.
    if (!row) {
        return false;
    }
    row->Status = status;
    row->UpdateTime = call.Base.Now;
    // Put writes the record and the status column together, so from here on the row is found under
    // its new status.
    table.Put(*row);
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

// Takes a player's call rather than an editor's and is the one way here to add a suggestion
// besides the seed. The new row starts at status 0 and belongs to the book that the call names.
Json StoreSuggestion(Call& call) {
    const Form& params = call.Params;
    // The chapter is looked for among the named book's chapters only, so an id from another book
    // is refused.
    const Chapter& chapter =
        Require(FindBy(call.NamedBook().Chapters, &Chapter::Id, params.Int("chapterId")), "chapter");
    // Comes before the new id is taken: if the table is empty, the seed writes its fixed ids
    // first, and a later seed cannot replace a player's row.
    SuggestionTable table = Suggestions(call);
    // AtMost throws while the row is still being built, so a text that is too long is refused
    // before anything is stored.
    const Suggestion row{.Id = table.NextId(),
                         .Status = 0,
                         .PlayerId = call.Me().Id,
                         .Version = params.TextOrEmpty("version"),
                         .BookId = call.NamedBook().Id,
                         .ChapterIndex = params.Int("chapterIndex"),
                         .ChapterId = chapter.Id,
                         .CurrentStep = params.Int("currentStep"),
                         .SuggestText = AtMost(params.Text("suggestText"), "suggestText", MAX_WORDING_LENGTH),
                         .OriginalText = AtMost(params.TextOrEmpty("originalText"), "originalText", MAX_LINE_LENGTH),
                         .LangId = params.Int("langId"),
                         .UpdateTime = call.Now};
    table.Put(row);
    return true;
}

// SuggestionTable is local to this source, so this function is how code elsewhere gets the table
// created.
void CreateSuggestionTable(Database& database) {
    SuggestionTable::Create(database);
}

EDITOR_ROUTES(SuggestRoutes);

} // namespace Taleon::Standin
