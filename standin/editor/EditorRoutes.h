#pragma once

#include "editor/EditorUsers.h"
#include "game/Call.h"

namespace Taleon::Standin {

/// What an editor path asks of its caller, after the editor's table of roles.
enum class Permission {
    /// Nobody need be signed in: the login and the renewal of tokens.
    OPEN,
    /// Any editor user.
    USER,
    /// The administrative tools: ADMIN and CM.
    ADMIN_TOOLS,
    /// ADMIN and REVIEWER: create a book, edit its description, edit a character.
    REVIEW,
    /// ADMIN alone: delete or publish, announce, the cover prefix and book key, clothes presets, XLIFF.
    ADMIN,
    /// Whoever may change the book that the call names (see `EditorRoute::Book`): ADMIN and REVIEWER always, the
    /// others where it is theirs.
    CHANGE_BOOK,
    /// As CHANGE_BOOK, and every CM: the characters' appearance and clothes.
    CHANGE_CHARACTERS,
};

/// One request of the editor's API.
struct EditorCall {
    Call& Base;
    EditorUsers Users{Base.Db};
    /// The signed-in editor user; none on an open path.
    std::optional<EditorUser> Caller;

    const Form& Params() const { return Base.Params; }
    const EditorUser& Me() const { return Require(Caller ? &*Caller : nullptr, "editor user"); }
};

using EditorHandler = Json (*)(EditorCall&);

/// The book that a call is about, found from what it names: the book itself, or a chapter or a character of it. None
/// when the server holds no such book, chapter or character.
using BookOfCall = std::optional<int> (*)(EditorCall&);

struct EditorRoute {
    EditorHandler Handle;
    Permission Needs = Permission::USER;
    /// Whose rights CHANGE_BOOK and CHANGE_CHARACTERS ask for; the book of the form's "bookId" when not given.
    BookOfCall Book = nullptr;
    /// The longest body that the path reads; a longer one is refused unread.
    std::size_t BodyBytes = FORM_BYTES;
};

/// Handlers by path below the editor's API, such as "user/current".
using EditorRoutes = std::map<std::string, EditorRoute>;

/// Adds a file's table to the editor's API. Use EDITOR_ROUTES at the end of the file.
bool RegisterEditorRoutes(EditorRoutes (*make)());
/// Every table that was registered.
EditorRoutes AllEditorRoutes();

/// Refuses the call as ACCESS_DENIED unless its caller has the permission that the route asks, for the book that the
/// call names. Every editor path goes through it.
void RequirePermission(EditorCall& call, const EditorRoute& route);

/// The book of the chapter whose id the form's field holds.
std::optional<int> BookOfChapter(EditorCall& call, const char* field);
/// The book of the character, current or released, of that id.
std::optional<int> BookOfCharacter(EditorCall& call, int characterId);

/// Makes the editor's tokens for a user.
Json IssueEditorTokens(EditorCall& call, int userId);

} // namespace Taleon::Standin

/// Goes at the end of a routes file of the editor: `EDITOR_ROUTES(UserRoutes);`.
#define EDITOR_ROUTES(make)                                                                                            \
    [[maybe_unused]] static const bool make##_ARE_REGISTERED = ::Taleon::Standin::RegisterEditorRoutes(&make)
