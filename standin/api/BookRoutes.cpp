/*
 * Serves books with their chapters, chapter scripts and the cutscenes for the gallery. Two
 * separate tests decide what a caller sees: whole books are filtered by release, unless an
 * administrator reads them all, while scripts and available cutscenes are filtered chapter by
 * chapter, and a request for drafts lifts that filter. Books and chapters are put into the
 * language stored with the player, not one named by the request.
 */
#include "api/Routes.h"
#include "base/Text.h"
#include "editor/Suggestions.h"
#include "game/Wording.h"

namespace Taleon::Standin {
namespace {

// Chapters are not filtered by status: a pack lists every chapter of its book, even one whose
// script IsPublished still holds back.
Json Packs(const Call& call, bool withDrafts) {
    Json packs = Json::array();
    for (const Book& book : call.Books()) {
        if (!withDrafts && !book.IsReleased()) {
            continue;
        }
        Json chapters = Json::array();
        Json engineVersions = Json::object();
        for (const Chapter& chapter : book.Chapters) {
            chapters.push_back(ChapterJson(book, chapter, call.Me().Lang));
            engineVersions[std::to_string(chapter.Id)] = chapter.EngineVersion;
        }
        packs.push_back(
            {{"book", BookJson(book, call.Me().Lang)}, {"chapters", chapters}, {"engineVersions", engineVersions}});
    }
    return packs;
}

Json Released(Call& call) {
    return Packs(call, false);
}

/// The draft switch is a setting of the device and outlives a change of account, so other players get the released
/// books.
Json All(Call& call) {
    const bool withDrafts = call.Me().Admin;
    // Language and drafts both go into the key below, which has to name everything that Packs
    // varies by. If Packs came to depend on anything else of the player, one player's answer would
    // reach others.
    const int lang = call.Me().Lang;
    // The same for every player of the language, until the next write: made once and sent by all.
    call.AnswerShared("books/all " + std::to_string(lang) + (withDrafts ? " with drafts" : ""),
                      [&] { return Packs(call, withDrafts); });
    return nullptr;
}

Json BooksWhere(const Call& call, auto matches) {
    Json books = Json::array();
    for (const Book& book : call.Books()) {
        if (book.IsReleased() && matches(book)) {
            books.push_back(BookJson(book, call.Me().Lang));
        }
    }
    return books;
}

Json StartBooks(Call& call) {
    return BooksWhere(call, [](const Book& book) { return book.StartBook; });
}

Json OldBooks(Call& call) {
    return BooksWhere(
        call, [&](const Book& book) { return book.OldBook || std::ranges::count(call.Rules().OldBooks, book.Id) > 0; });
}

// Status 0 hides a chapter even in a released book, and an unreleased book hides its chapters
// whatever their status.
bool IsPublished(const Call& call, const Book& book, const Chapter& chapter) {
    return call.WantsDrafts() || (book.IsReleased() && chapter.Status != 0);
}

Json Script(Call& call) {
    const int chapterId = call.Params.Int("chapterId");
    for (const Book& book : call.Books()) {
        if (const Chapter* chapter = FindBy(book.Chapters, &Chapter::Id, chapterId);
            chapter && IsPublished(call, book, *chapter)) {
            return {{"script",
                     call.WantsDrafts() ? call.Store.SavedScript(chapterId) : call.Store.PublishedScript(chapterId)}};
        }
    }
    // A chapter that is held back ends here too, so it looks the same as one that does not exist.
    throw ApiError(ErrorCode::NOT_FOUND, "chapter not found");
}

Json AvailableCutscenes(Call& call) {
    Json infos = Json::array();
    for (const Book& book : call.Books()) {
        for (const Chapter& chapter : book.Chapters) {
            if (IsPublished(call, book, chapter) && !chapter.Scan.Cutscenes.empty()) {
                infos.push_back(
                    {{"bookId", book.Id}, {"chapterIndex", chapter.Index}, {"cutscenes", chapter.Scan.Cutscenes}});
            }
        }
    }
    return {{"cutsceneInfos", infos}};
}

/// The client camel-cases the group names that it saves; the gallery needs them as the scripts spell them.
std::string ScriptGroupName(const Book& book, const std::string& saved) {
    for (const Chapter& chapter : book.Chapters) {
        for (const auto& [group, cutscenes] : chapter.Scan.Cutscenes) {
            // "BALL" in a script and "ball" in a save match, and the script's spelling is
            // returned. If chapters spell a group differently, the first chapter's spelling wins.
            if (Lower(group) == Lower(saved)) {
                return group;
            }
        }
    }
    return saved;
}

Json OpenedCutscenes(Call& call) {
    const Book& book = call.NamedBook();
    CutsceneMap opened;
    if (const BookReading* reading = FindBy(call.Me().Books, &BookReading::BookId, book.Id)) {
        for (const auto& [savedGroup, cutscenes] : reading->Cutscenes) {
            // Inserts and does not assign: two saved spellings can lead to one script group, and
            // their cutscenes have to end up in one set.
            opened[ScriptGroupName(book, savedGroup)].insert(cutscenes.begin(), cutscenes.end());
        }
    }
    return {{"cutscenes", opened}};
}

} // namespace

Routes BookRoutes() {
    return {
        {"books/released", {Released}},
        {"books/all", {All}},
        {"books/startBooks", {StartBooks}},
        {"books/oldBooks", {OldBooks}},
        {"scripts/getScriptByDraft", {Script}},
        {"scripts/getAvailableCutscenes", {AvailableCutscenes}},
        {"cutscene/getByPlayerAndBook", {OpenedCutscenes}},
        {"suggestTranslation/send", {StoreSuggestion}},
    };
}

} // namespace Taleon::Standin
