/*
 * Keeps the history of chapter scripts in two lines: snapshots, which authors save, and revisions,
 * which are published. Save checks the script, marks a conflict with a newer snapshot and stores
 * the text; Publish copies the latest snapshot into a new revision. The other handlers read
 * versions by chapter, by id or by book. Save and Publish read the stored version back by its id
 * for their answer.
 */
#include "editor/EditorRoutes.h"

#include "content/ScriptLines.h"
#include "engine/StoryLimits.h"

#include <algorithm>

namespace Taleon::Standin {
namespace {

// Both numbers are stored as a snapshot's status and sent to clients, so changing them would alter
// the meaning of snapshots already saved.
constexpr int CONFLICT = 1;
constexpr int SAVED = 2;
using StoryLimits::MAX_SCRIPT_BYTES;
/// A list of versions is a page of as many as the limit asks and their scripts fit into this, and at least the newest.
constexpr std::size_t MAX_LISTED_SCRIPT_BYTES = 2 * MAX_SCRIPT_BYTES;

/// Why the game would not read the line, with its number, as the editor shows it to the author.
std::string WhyNotRead(const LineBeyondTheGame& line) {
    const std::string where = "line " + std::to_string(line.Line);
    if (line.TooManyTokens) {
        return where + " holds more tokens than the game reads in a line: at most " +
               std::to_string(StoryLimits::MAX_TOKENS_IN_LINE);
    }
    return where + " is longer than the game shows: " + std::to_string(line.Length) + " characters, at most " +
           std::to_string(StoryLimits::MAX_LINE_LENGTH);
}

// "Anna" and "Admin" give "Anna Admin". Without a last name no space is added, and with neither
// name the login stands in, so that a version does not go without an author.
std::string AuthorName(const EditorUser& user) {
    const std::string name = user.FirstName + (user.LastName.empty() ? "" : " " + user.LastName);
    return name.empty() ? user.Login : name;
}

// "scriptId" holds the chapter's id, while "id" is the version's own. A snapshot carries its
// status where a revision carries the engine version.
Json SnapshotJson(const ScriptVersion& version) {
    return {{"id", version.Id},
            {"scriptId", version.ChapterId},
            {"saveTime", version.SaveTime},
            {"index", version.Index},
            {"description", version.Description},
            {"text", version.Script},
            {"authorId", version.AuthorId},
            {"status", version.Status},
            {"author", version.Author}};
}

Json RevisionJson(const ScriptVersion& version) {
    return {{"id", version.Id},
            {"scriptId", version.ChapterId},
            {"authorId", version.AuthorId},
            {"description", version.Description},
            {"index", version.Index},
            {"saveTime", version.SaveTime},
            {"text", version.Script},
            {"author", version.Author},
            {"engineVersion", version.EngineVersion}};
}

// Keeps the order of the versions. The writer is a parameter so that snapshots and revisions,
// which share a type but not their fields in JSON, can use the same loop.
template <class Write>
Json ListOf(const std::vector<ScriptVersion>& versions, Write write) {
    Json list = Json::array();
    for (const ScriptVersion& version : versions) {
        list.push_back(write(version));
    }
    return list;
}

// Expects the newest version first, as its callers ask the store for just one. A chapter without
// versions gives null rather than an error.
Json LatestOr(const std::vector<ScriptVersion>& newest, Json (*write)(const ScriptVersion&)) {
    return newest.empty() ? Json(nullptr) : write(newest.front());
}

Chapter NamedChapter(EditorCall& call) {
    return Require(call.Base.Store.FindChapter(call.Params().Int("chapterId")), "chapter");
}

// Gives the save route the book for its permission check, since the form names only the chapter.
std::optional<int> BookOfNamedChapter(EditorCall& call) {
    return BookOfChapter(call, "chapterId");
}

std::size_t Limit(EditorCall& call) {
    constexpr int MAX_LIMIT = 1000;
    // The lower bound of 1 keeps the number positive, so the cast to an unsigned type cannot turn
    // it into a huge one.
    return static_cast<std::size_t>(call.Params().IntBetween("limit", 1, MAX_LIMIT));
}

Json Snapshots(EditorCall& call) {
    const int chapterId = NamedChapter(call).Id;
    // "current" comes from a query of its own for one snapshot, without the size bound of the
    // list, and is null when the chapter has none.
    return {{"snapshots",
             ListOf(call.Base.Store.SnapshotsOf(chapterId, Limit(call), MAX_LISTED_SCRIPT_BYTES), SnapshotJson)},
            {"current", LatestOr(call.Base.Store.SnapshotsOf(chapterId, 1), SnapshotJson)}};
}

Json Revisions(EditorCall& call) {
    return ListOf(call.Base.Store.RevisionsOf(NamedChapter(call).Id, Limit(call), MAX_LISTED_SCRIPT_BYTES),
                  RevisionJson);
}

/// Stored in any case: a save over a snapshot that is no longer the latest is marked, and the client is told.
Json Save(EditorCall& call) {
    const Chapter chapter = NamedChapter(call);
    const std::optional<ScriptVersion> latest = call.Base.Store.LatestSnapshotHead(chapter.Id);
    const int prevId = call.Params().Int("prevHistoryId");
    const int prevIndex = call.Params().Int("prevIndex");
    // With a latest snapshot of id 40 and index 7, a save that names 40 and 7 is no conflict, and
    // one that names 39 and 6 is. For a chapter without snapshots the client must name 0, and the
    // index does not count.
    const bool conflicting = latest ? prevId != latest->Id || prevIndex != latest->Index : prevId != 0;
    ScriptVersion version{.ChapterId = chapter.Id,
                          .Author = AuthorName(call.Me()),
                          .SaveTime = call.Base.Now,
                          .Description = call.Params().TextOrEmpty("description"),
                          .Script = call.Params().TextOrEmpty("text")};
    // The limit counts bytes, not characters: a Cyrillic letter takes two in UTF-8. Checking the
    // size first spares the scan by lines a text that is refused anyway.
    if (version.Script.size() > MAX_SCRIPT_BYTES) {
        // Shifting by 20 divides by 1,048,576 and so turns the bytes into whole megabytes.
        throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS, "the script is longer than the game plays: at most " +
                                                              std::to_string(MAX_SCRIPT_BYTES >> 20) + " MB");
    }
    // One line beyond the limits refuses the whole script before it is stored, and the message
    // names that line for the author.
    if (const std::optional<LineBeyondTheGame> line = FindLineBeyondTheGame(version.Script)) {
        throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS, WhyNotRead(*line));
    }
    version.AuthorId = call.Me().Id;
    version.Status = conflicting ? CONFLICT : SAVED;
    // Nothing above sets the version's id, so it is taken from what AddSnapshot returns.
    const int id = call.Base.Store.AddSnapshot(version).Id;
    // The snapshot as the database holds it, read back, so that a client sees that it holds what was sent.
    const ScriptVersion stored = Require(call.Base.Store.Snapshots.FindAs<ScriptVersion>(id), "snapshot");
    return {{"conflicting", conflicting}, {"current", SnapshotJson(stored)}};
}

/// The snapshot that the author saved and checked becomes the revision that readers get. When someone saved after it,
/// the newer text is nobody's checked one, and publishing is refused with who saved it.
Json Publish(EditorCall& call) {
    const Chapter chapter = NamedChapter(call);
    const std::vector<ScriptVersion> latest = call.Base.Store.SnapshotsOf(chapter.Id, 1);
    // A chapter that was never saved has nothing to publish and gets null, before the form's
    // snapshotId is read.
    if (latest.empty()) {
        return nullptr;
    }
    // The client has to name the snapshot it means. If it names 40 while 41 is the latest, nothing
    // is published, and the error gives the index and author of 41.
    if (const int named = call.Params().Int("snapshotId"); named != latest.front().Id) {
        throw ApiError(ErrorCode::NEWER_SNAPSHOT, "version " + std::to_string(latest.front().Index) + ", saved by " +
                                                      latest.front().Author +
                                                      ", is newer than the one named for publishing");
    }
    // Starts from a copy, so the chapter and the script carry over unchanged. The author, time and
    // description are replaced by those of the publishing, so a revision tells who published it,
    // not who wrote the snapshot.
    ScriptVersion version = latest.front();
    version.Author = AuthorName(call.Me());
    version.AuthorId = call.Me().Id;
    version.SaveTime = call.Base.Now;
    version.Description = call.Params().TextOrEmpty("description");
    version.EngineVersion = call.Params().Int("engineVersion");
    // The copy still holds the snapshot's id, so the revision must be looked up by the id that
    // AddRevision returns.
    const int id = call.Base.Store.AddRevision(version).Id;
    return RevisionJson(Require(call.Base.Store.Revisions.FindAs<ScriptVersion>(id), "revision"));
}

Json CurrentSnapshot(EditorCall& call) {
    return LatestOr(call.Base.Store.SnapshotsOf(NamedChapter(call).Id, 1), SnapshotJson);
}

Json CurrentRevision(EditorCall& call) {
    return LatestOr(call.Base.Store.RevisionsOf(NamedChapter(call).Id, 1), RevisionJson);
}

Json SnapshotById(EditorCall& call) {
    // The id alone is enough: no chapter is named, and an unknown id ends in Require, not in null
    // as for the latest snapshot.
    return SnapshotJson(
        Require(call.Base.Store.Snapshots.FindAs<ScriptVersion>(call.Params().Int("snapshotId")), "snapshot"));
}

Json RevisionById(EditorCall& call) {
    return RevisionJson(
        Require(call.Base.Store.Revisions.FindAs<ScriptVersion>(call.Params().Int("revisionId")), "revision"));
}

/// Each chapter's index in its book, from 1, and its latest saved text.
Json ScriptsByBook(EditorCall& call) {
    Json scripts = Json::array();
    for (const Chapter& chapter : call.Base.Store.ChaptersOf(call.Params().Int("bookId"))) {
        const std::vector<ScriptVersion> latest = call.Base.Store.SnapshotsOf(chapter.Id, 1);
        // A chapter that was never saved is listed with an empty script, so that the list still
        // covers the whole book.
        scripts.push_back({{"chapter", chapter.Index}, {"script", latest.empty() ? "" : latest.front().Script}});
    }
    return scripts;
}

// Reading needs the USER permission and publishing needs ADMIN. Saving alone depends on the book,
// so its route also names the function that finds the book, and it allows a form large enough for
// a full script.
EditorRoutes ScriptRoutes() {
    return {
        {"scripts/snapshots", {&Snapshots, Permission::USER}},
        {"scripts/revisions", {&Revisions, Permission::USER}},
        {"scripts/save", {&Save, Permission::CHANGE_BOOK, &BookOfNamedChapter, FormCarrying(MAX_SCRIPT_BYTES)}},
        {"scripts/publish", {&Publish, Permission::ADMIN}},
        {"scripts/currentSnapshot", {&CurrentSnapshot, Permission::USER}},
        {"scripts/currentRevision", {&CurrentRevision, Permission::USER}},
        {"scripts/snapshot", {&SnapshotById, Permission::USER}},
        {"scripts/revision", {&RevisionById, Permission::USER}},
        {"scripts/getScriptsByBook", {&ScriptsByBook, Permission::USER}},
    };
}

} // namespace

EDITOR_ROUTES(ScriptRoutes);

} // namespace Taleon::Standin
