/*
 * Serves the cast of a book: reading current and released characters, changing and releasing them,
 * and linking a child character to a parent. Each handler builds a CharacterTable for its call and
 * turns the outcome into JSON. For creating, updating and linking, a BookOf function may run
 * earlier, during the permission check, to tell whose book is touched; the handler then reads the
 * same form again.
 */
#include "editor/EditorRoutes.h"
#include "game/CharacterTable.h"

namespace Taleon::Standin {
namespace {

CharacterTable Characters(EditorCall& call) {
    return CharacterTable(call.Base.Db, call.Base.Game);
}

// Starting from an explicit array makes an empty cast come out as [] and not as null.
Json ListOf(std::vector<Json> records) {
    Json list = Json::array();
    for (Json& record : records) {
        list.push_back(std::move(record));
    }
    return list;
}

Json OrNull(std::optional<Json> record) {
    return record ? std::move(*record) : Json(nullptr);
}

/// The character as sent: its book, where it names one, and its other ids are the numbers as written.
Json SentCharacter(EditorCall& call) {
    Json character = call.Params().Object("character");
    // A record without a bookId counts as book 0 and passes this test; a bookId that IntOf cannot
    // read is refused.
    if (!IntOf(character.value("bookId", Json(0))) || !IdsFit(character, {"id", "characterId", "parentId"})) {
        Form::Refuse("character");
    }
    return character;
}

/// A new character's book is the one its record names.
std::optional<int> BookOfNewCharacter(EditorCall& call) {
    // SentCharacter has already refused a bookId that IntOf cannot read, so there is a value to
    // dereference. An unknown book gives none, which MayChangeBook turns into a refusal for roles
    // that depend on their own books.
    const int bookId = *IntOf(SentCharacter(call).value("bookId", Json(0)));
    return call.Base.Store.FindBook(bookId) ? std::optional(bookId) : std::nullopt;
}

/// A changed character stays in the book that holds it, whatever book its record names.
std::optional<int> BookOfChangedCharacter(EditorCall& call) {
    const Json character = SentCharacter(call);
    // Only the id is taken from the record and the book is looked up from the stored character.
    // Without a readable id no book is named, and the change is refused to roles that need one.
    const std::optional<int> id = IntOf(character.value("id", Json()));
    return id ? BookOfCharacter(call, *id) : std::nullopt;
}

// The right to link is asked for the child's book.
std::optional<int> BookOfLinkedCharacter(EditorCall& call) {
    return BookOfCharacter(call, call.Params().Int("characterId"));
}

Json ById(EditorCall& call) {
    return OrNull(Characters(call).Find(call.Params().Int("id")));
}

/// The editor reads what it left; the game's client, which says "useDraft", reads the released cast without it.
Json ByBook(EditorCall& call) {
    const int bookId = call.Params().Int("bookId");
    // A missing "useDraft" and a true one both give the current cast; only one that is sent and
    // false gives the released cast.
    const bool released = call.Params().Has("useDraft") && !call.Params().Flag("useDraft");
    return ListOf(released ? Characters(call).Released(bookId) : Characters(call).Current(bookId));
}

Json HeroByBook(EditorCall& call) {
    // The first character flagged as hero wins; a cast without one is answered with null.
    for (Json& character : Characters(call).Current(call.Params().Int("bookId"))) {
        if (character.value("hero", false)) {
            return character;
        }
    }
    return nullptr;
}

Json ReleasedByBook(EditorCall& call) {
    return ListOf(Characters(call).Released(call.Params().Int("bookId")));
}

Json ActorNames(EditorCall& call) {
    Json names = Json::array();
    for (const Json& character : Characters(call).Current(call.Params().Int("bookId"))) {
        names.push_back(character.value("name", ""));
    }
    return names;
}

Json Create(EditorCall& call) {
    return Characters(call).Create(SentCharacter(call), call.Base.Now);
}

Json Update(EditorCall& call) {
    Json character = SentCharacter(call);
    const int id = IntOf(character.value("id", Json(0))).value_or(0);
    // Administrators, reviewers and CMs pass the permission check without a lookup of the
    // character, so an unknown id can still arrive here. It is answered with "succeed" false and
    // no "result", not with an error.
    const auto stored = Characters(call).Find(id);
    if (!stored) {
        return {{"succeed", false}};
    }
    const auto result = Characters(call).Update(std::move(character), call.Base.Now);
    // The update itself may also yield nothing; then "succeed" is false and "result" is null.
    return {{"succeed", result.has_value()}, {"result", OrNull(result)}};
}

Json Delete(EditorCall& call) {
    return Characters(call).Delete(call.Params().Int("characterId"));
}

Json Release(EditorCall& call) {
    Characters(call).Release(call.Params().Int("bookId"));
    return true;
}

Json CreateLink(EditorCall& call) {
    const int childId = call.Params().Int("characterId");
    const int parentId = call.Params().Int("parentId");
    // Both characters must be found before Link writes anything; if either is missing, the call
    // ends without a link.
    Require(BookOfCharacter(call, childId), "character");
    Require(BookOfCharacter(call, parentId), "character");
    Characters(call).Link(childId, parentId);
    return true;
}

Json IsLink(EditorCall& call) {
    return Characters(call).IsLink(call.Params().Int("characterId"));
}

Json HasLink(EditorCall& call) {
    return Characters(call).HasLinks(call.Params().Int("parentId"));
}

Json ByParent(EditorCall& call) {
    return ListOf(Characters(call).Children(call.Params().Int("parentId")));
}

Json Parent(EditorCall& call) {
    return OrNull(Characters(call).Parent(call.Params().Int("childId")));
}

Json Clean(EditorCall& call) {
    const int bookId = call.Params().Int("bookId");
    // Cleaning must come before the cast is read, so that the answer lists the characters as they
    // are afterwards.
    const std::string logs = Characters(call).Clean(bookId);
    return {{"characters", ListOf(Characters(call).Current(bookId))}, {"logs", logs}};
}

// Create, update and createCharacterLink bring their own book function, because the default reads
// a "bookId" field of the form, while these calls name the book inside the record or through a
// character.
EditorRoutes CharacterRoutes() {
    return {
        {"characters/byId", {&ById, Permission::USER}},
        {"characters/byBook", {&ByBook, Permission::USER}},
        {"characters/heroByBook", {&HeroByBook, Permission::USER}},
        {"characters/getParentCharacter", {&Parent, Permission::USER}},
        {"characters/releasedByBook", {&ReleasedByBook, Permission::USER}},
        {"characters/getActorNames", {&ActorNames, Permission::USER}},
        {"characters/create", {&Create, Permission::CHANGE_BOOK, &BookOfNewCharacter}},
        {"characters/update", {&Update, Permission::CHANGE_CHARACTERS, &BookOfChangedCharacter}},
        {"characters/delete", {&Delete, Permission::ADMIN}},
        {"characters/release", {&Release, Permission::ADMIN}},
        {"characters/createCharacterLink", {&CreateLink, Permission::CHANGE_BOOK, &BookOfLinkedCharacter}},
        {"characters/isCharacterLink", {&IsLink, Permission::USER}},
        {"characters/hasCharacterLink", {&HasLink, Permission::USER}},
        {"characters/getCharactersByParent", {&ByParent, Permission::USER}},
        {"characters/cleanCharactersByBook", {&Clean, Permission::ADMIN}},
    };
}

} // namespace

EDITOR_ROUTES(CharacterRoutes);

} // namespace Taleon::Standin
