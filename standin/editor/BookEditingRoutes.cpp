#include "editor/EditorRoutes.h"
#include "game/CharacterTable.h"
#include "game/Wording.h"

#include <array>

// The editor's books and chapters. They are the books that the game reads: a published book is in the catalog, a
// published chapter can be read, and the newest published script is what readers get.
namespace Taleon::Standin {
namespace {

constexpr std::array BOOK_STATES = {0, 1, 2, 4};
constexpr int ANNOUNCED = 1;
constexpr int RELEASED = 1;
constexpr int USUAL_PRICE_KEYS = 1;
constexpr int BONUS_PRICE_DIAMONDS = 15;

BookStore& Store(EditorCall& call) {
    return call.Base.Store;
}

bool IsReviewer(const EditorCall& call) {
    return call.Me().UserRole == Role::ADMIN || call.Me().UserRole == Role::REVIEWER;
}

Book RequireBook(EditorCall& call, int id) {
    return Require(Store(call).FindBook(id), "book");
}

Json TagsOf(const Book& book) {
    return TagsInLanguage(book, book.Language);
}

/// The editor sees a book in its one language.
Json EditorBook(EditorCall& call, const Book& book) {
    return {{"id", book.Id},
            {"title", InLanguage(book.Title, book.Language)},
            {"summary", InLanguage(book.Summary, book.Language)},
            {"coverPrefix", book.CoverPrefix},
            {"endEpisodeBack", book.EndEpisodeBack},
            {"wardrobeBack", book.WardrobeBack},
            {"tags", TagsOf(book)},
            {"chaptersCount", Store(call).ChaptersOf(book.Id).size()},
            {"status", book.Status},
            {"startBook", book.StartBook},
            {"oldBook", book.OldBook},
            {"chaptersPlanned", book.ChaptersPlanned},
            {"bookKey", book.BookKey},
            {"language", book.Language},
            {"state", book.State}};
}

/// A book as the store holds it, read back after a write: what the editor compares with what it sent.
Json StoredBook(EditorCall& call, int id) {
    return EditorBook(call, Require(Store(call).FindBook(id), "book"));
}

Json EditorBooks(EditorCall& call, const std::vector<Book>& books) {
    Json list = Json::array();
    for (const Book& book : books) {
        list.push_back(EditorBook(call, book));
    }
    return list;
}

/// The texts that the book edit dialog sends, in the book's language. A book's cover prefix and key are changed by
/// administrators alone: another role sends them as they were. A new book is made by an administrator or a reviewer,
/// who gives a translated book its original's cover and key.
void TakeBookFields(EditorCall& call, Book& book, bool isNew) {
    const Form& params = call.Params();
    const std::string coverPrefix = params.TextOrEmpty("coverPrefix");
    const std::string bookKey = params.TextOrEmpty("bookKey");
    const bool mayName = call.Me().UserRole == Role::ADMIN || (isNew && IsReviewer(call));
    if (!mayName && (coverPrefix != book.CoverPrefix || bookKey != book.BookKey)) {
        throw ApiError(ErrorCode::ACCESS_DENIED, "the cover prefix and the book key are for administrators");
    }
    book.Language = params.IntBetween("language", 0, INT32_MAX);
    SetInLanguage(book.Title, book.Language, params.Text("title"));
    SetInLanguage(book.Summary, book.Language, params.TextOrEmpty("summary"));
    book.CoverPrefix = coverPrefix;
    book.BookKey = bookKey;
    book.EndEpisodeBack = params.TextOrEmpty("endEpisodeBack");
    book.WardrobeBack = params.TextOrEmpty("wardrobeBack");
    book.ChaptersPlanned = params.IntBetween("chaptersPlanned", 0, INT32_MAX);
    book.StartBook = params.Bool("startBook");
}

/// The editor users of the list, when one was sent, may work on the book; those left out no longer may.
void TakeUsers(EditorCall& call, int bookId) {
    if (call.Params().Has("users")) {
        call.Users.AssignBook(bookId, call.Params().As<std::vector<int>>("users"));
    }
}

Json Get(EditorCall& call) {
    return EditorBook(call, RequireBook(call, call.Params().Int("id")));
}

Json GetAll(EditorCall& call) {
    return EditorBooks(call, Store(call).AllBooks());
}

/// A user's own books. Only administrators and reviewers may ask for another user's.
Json BooksOfUser(EditorCall& call) {
    const int userId = call.Params().Int("userId");
    if (userId != call.Me().Id && !IsReviewer(call)) {
        throw ApiError(ErrorCode::ACCESS_DENIED, "the books of another user");
    }
    std::vector<Book> books;
    for (const int id : call.Users.BookIds(userId)) {
        if (auto book = Store(call).FindBook(id)) {
            books.push_back(std::move(*book));
        }
    }
    return EditorBooks(call, books);
}

/// A new book is a draft without changes, with a fresh id.
Json Create(EditorCall& call) {
    Book book{.Id = Store(call).Books.NextId(BookStore::FIRST_CREATED_BOOK_ID), .Status = 0, .State = 0};
    TakeBookFields(call, book, true);
    Store(call).PutBook(book);
    TakeUsers(call, book.Id);
    return StoredBook(call, book.Id);
}

/// A state that the game knows, else the field is refused.
int SentState(EditorCall& call) {
    const int state = call.Params().Int("state");
    if (std::ranges::count(BOOK_STATES, state) == 0) {
        Form::Refuse("state");
    }
    return state;
}

/// The state as the edit dialog sets it: a released book's badge. Announcing a book, and any other change of a
/// draft's state, is the administrators' alone, as "books/updateState" is: another role sends those as they were.
void TakeState(EditorCall& call, Book& book) {
    if (!call.Params().Has("state")) {
        return;
    }
    const int state = SentState(call);
    const bool isBadge = book.Status == RELEASED && state != ANNOUNCED;
    if (state != book.State && !isBadge && call.Me().UserRole != Role::ADMIN) {
        throw ApiError(ErrorCode::ACCESS_DENIED, "announcing a book and a draft's state are for administrators");
    }
    book.State = state;
}

Json Update(EditorCall& call) {
    Book book = RequireBook(call, call.Params().Int("id"));
    TakeBookFields(call, book, false);
    TakeState(call, book);
    book.OldBook = call.Params().Flag("oldBook");
    Store(call).PutBook(book);
    TakeUsers(call, book.Id);
    return StoredBook(call, book.Id);
}

Json UpdateState(EditorCall& call) {
    Book book = RequireBook(call, call.Params().Int("bookId"));
    book.State = SentState(call);
    Store(call).PutBook(book);
    return true;
}

/// Tags that keep their text in the book's language keep their other languages too.
Json UpdateTags(EditorCall& call) {
    Book book = RequireBook(call, call.Params().Int("bookId"));
    std::vector<Json> tags;
    for (const std::string& text : call.Params().As<std::vector<std::string>>("tags")) {
        const auto known =
            std::ranges::find_if(book.Tags, [&](const Json& tag) { return InLanguage(tag, book.Language) == text; });
        tags.push_back(known != book.Tags.end() ? *known : Json(text));
    }
    book.Tags = std::move(tags);
    Store(call).PutBook(book);
    return true;
}

Json SetBookStatus(EditorCall& call, int status) {
    Book book = RequireBook(call, call.Params().Int("id"));
    book.Status = status;
    Store(call).PutBook(book);
    return true;
}

Json Publish(EditorCall& call) {
    return SetBookStatus(call, 1);
}

Json Unpublish(EditorCall& call) {
    SetBookStatus(call, 0);
    return nullptr;
}

/// With its chapters, their scripts and its cast.
Json Delete(EditorCall& call) {
    const Book book = RequireBook(call, call.Params().Int("id"));
    CharacterTable cast(call.Base.Db, call.Base.Game);
    for (const Json& character : cast.Current(book.Id)) {
        cast.Delete(character.value("id", 0));
    }
    Store(call).RemoveBook(book.Id);
    call.Users.AssignBook(book.Id, {});
    return nullptr;
}

// Chapters.

/// In the language of its book.
Json EditorChapter(EditorCall& call, const Chapter& chapter) {
    const std::optional<Book> book = Store(call).FindBook(chapter.BookId);
    const int language = book ? book->Language : 1;
    return {{"id", chapter.Id},
            {"bookId", chapter.BookId},
            {"title", InLanguage(chapter.Title, language)},
            {"summary", InLanguage(chapter.Summary, language)},
            {"cover", chapter.Cover},
            {"banner", chapter.Banner},
            {"status", chapter.Status},
            {"scriptId", chapter.Id},
            {"index", chapter.Index},
            {"priceType", chapter.PriceType},
            {"season", chapter.Season},
            {"serie", chapter.Serie != 0 ? chapter.Serie : chapter.Index}};
}

/// The chapter of "chapterId", which must be of the book of "bookId".
Chapter NamedChapter(EditorCall& call) {
    const Chapter chapter = Require(Store(call).FindChapter(call.Params().Int("chapterId")), "chapter");
    if (chapter.BookId != call.Params().Int("bookId")) {
        throw ApiError(ErrorCode::NOT_FOUND, "chapter not found in this book");
    }
    return chapter;
}

void TakeChapterFields(EditorCall& call, Chapter& chapter) {
    const Form& params = call.Params();
    const int language = Require(Store(call).FindBook(chapter.BookId), "book").Language;
    SetInLanguage(chapter.Title, language, params.TextOrEmpty("title"));
    SetInLanguage(chapter.Summary, language, params.TextOrEmpty("summary"));
    chapter.Season = params.IntBetween("season", 0, INT32_MAX);
    chapter.Serie = params.IntBetween("serie", 0, INT32_MAX);
    chapter.PriceType = static_cast<ChapterPrice>(params.IntBetween("priceType", 0, 2));
    chapter.Price = chapter.PriceType == ChapterPrice::KEYS       ? USUAL_PRICE_KEYS
                    : chapter.PriceType == ChapterPrice::DIAMONDS ? BONUS_PRICE_DIAMONDS
                                                                  : 0;
}

/// A chapter as the store holds it, read back after a write: what the editor compares with what it sent.
Json StoredChapter(EditorCall& call, int id) {
    return EditorChapter(call, Require(Store(call).FindChapter(id), "chapter"));
}

Json ChapterById(EditorCall& call) {
    return EditorChapter(call, Require(Store(call).FindChapter(call.Params().Int("id")), "chapter"));
}

Json ChaptersOfBook(EditorCall& call) {
    Json list = Json::array();
    for (const Chapter& chapter : Store(call).ChaptersOf(RequireBook(call, call.Params().Int("bookId")).Id)) {
        list.push_back(EditorChapter(call, chapter));
    }
    return list;
}

/// A new chapter comes last in its book, unpublished and without a script.
Json CreateChapter(EditorCall& call) {
    const Book book = RequireBook(call, call.Params().Int("bookId"));
    const std::vector<Chapter> chapters = Store(call).ChaptersOf(book.Id);
    Chapter chapter{.Id = Store(call).Chapters.NextId(BookStore::FIRST_CREATED_ID),
                    .BookId = book.Id,
                    .Index = chapters.empty() ? 1 : chapters.back().Index + 1,
                    .Status = 0};
    TakeChapterFields(call, chapter);
    Store(call).PutChapter(chapter);
    return StoredChapter(call, chapter.Id);
}

std::optional<int> BookOfUpdatedChapter(EditorCall& call) {
    return BookOfChapter(call, "id");
}

Json UpdateChapter(EditorCall& call) {
    Chapter chapter = Require(Store(call).FindChapter(call.Params().Int("id")), "chapter");
    TakeChapterFields(call, chapter);
    Store(call).PutChapter(chapter);
    return nullptr;
}

bool HasPublishedScript(EditorCall& call, const Chapter& chapter) {
    return !Store(call).RevisionsOf(chapter.Id, 1).empty();
}

Json CanPublish(EditorCall& call) {
    const Chapter chapter = NamedChapter(call);
    return chapter.Status == 0 && HasPublishedScript(call, chapter);
}

Json CanUnpublish(EditorCall& call) {
    return NamedChapter(call).Status != 0;
}

/// Readers get a chapter only with a published script; the answer is false when nothing changed.
Json PublishChapter(EditorCall& call) {
    Chapter chapter = NamedChapter(call);
    if (chapter.Status != 0 || !HasPublishedScript(call, chapter)) {
        return false;
    }
    chapter.Status = 1;
    Store(call).PutChapter(chapter);
    return true;
}

Json UnpublishChapter(EditorCall& call) {
    Chapter chapter = NamedChapter(call);
    if (chapter.Status == 0) {
        return false;
    }
    chapter.Status = 0;
    Store(call).PutChapter(chapter);
    return true;
}

/// As the editor offers it, only an unpublished chapter can go.
Json DeleteChapter(EditorCall& call) {
    const Chapter chapter = NamedChapter(call);
    if (chapter.Status != 0) {
        return false;
    }
    Store(call).RemoveChapter(chapter.Id);
    return true;
}

EditorRoutes EditorBookRoutes() {
    return {
        {"books/get", {&Get, Permission::USER}},
        {"books/getAll", {&GetAll, Permission::USER}},
        {"books/getEditorsBooks", {&BooksOfUser, Permission::USER}},
        {"books/getLimitedEditorBooks", {&BooksOfUser, Permission::USER}},
        {"books/create", {&Create, Permission::REVIEW}},
        {"books/update", {&Update, Permission::REVIEW}},
        {"books/updateState", {&UpdateState, Permission::ADMIN}},
        {"books/updateTags", {&UpdateTags, Permission::CHANGE_BOOK}},
        {"books/publish", {&Publish, Permission::ADMIN}},
        {"books/unpublish", {&Unpublish, Permission::ADMIN}},
        {"books/delete", {&Delete, Permission::ADMIN}},
        {"chapters/getById", {&ChapterById, Permission::USER}},
        {"chapters/getByBook", {&ChaptersOfBook, Permission::USER}},
        {"chapters/create", {&CreateChapter, Permission::CHANGE_BOOK}},
        {"chapters/update", {&UpdateChapter, Permission::CHANGE_BOOK, &BookOfUpdatedChapter}},
        {"chapters/publish", {&PublishChapter, Permission::ADMIN}},
        {"chapters/unpublish", {&UnpublishChapter, Permission::ADMIN}},
        {"chapters/delete", {&DeleteChapter, Permission::ADMIN}},
        {"chapters/canPublish", {&CanPublish, Permission::USER}},
        {"chapters/canUnpublish", {&CanUnpublish, Permission::USER}},
    };
}

} // namespace

EDITOR_ROUTES(EditorBookRoutes);

} // namespace Taleon::Standin
