/*
 * Keeps the editor's accounts and their book grants in two SQL tables and answers each question
 * with a query, so nothing is cached between calls. Seed creates the tables, so it has to run
 * before the other methods query them. Reads of whole users share one column list and one row
 * reader. Sign-in checks the password in a query of its own and then loads the user by id, so the
 * stored hash stays out of EditorUser.
 */
#include "editor/EditorUsers.h"

#include "base/Database.h"
#include "base/Text.h"

namespace Taleon::Standin {
namespace {

// The role is stored as its enum number, so renumbering Role would change the rights of users
// already stored. The unique login makes an insert of a second user with the same login fail.
constexpr const char* USERS_TABLE = R"(
    CREATE TABLE IF NOT EXISTS editor_users (id INTEGER PRIMARY KEY, login TEXT UNIQUE NOT NULL, password TEXT NOT NULL,
                                             first_name TEXT NOT NULL, last_name TEXT NOT NULL, role INTEGER NOT NULL))";
// With the pair as primary key a grant exists once, which is what lets INSERT OR IGNORE drop a
// repeated one.
constexpr const char* BOOKS_TABLE =
    "CREATE TABLE IF NOT EXISTS editor_books (user INTEGER NOT NULL, book INTEGER NOT NULL, PRIMARY KEY (user, book))";

struct UserSeed {
    EditorUser User;
    std::vector<int> BookIds;
};

/// The editors may change the first book; the content manager the second, for its characters.
const std::vector<UserSeed>& Seeds() {
    static const std::vector<UserSeed> SEEDS{
        {{1, "admin", "Anna", "Admin", Role::ADMIN}, {}},
        {{2, "reviewer", "Roman", "Reviewer", Role::REVIEWER}, {}},
        {{3, "cm", "Clara", "Manager", Role::CM}, {2}},
        {{4, "editor", "Egor", "Editor", Role::EDITOR}, {1}},
        {{5, "limited_editor", "Lena", "Limited", Role::LIMITED_EDITOR}, {1}},
    };
    return SEEDS;
}

// ReadUser takes these columns by position, so a change of their order or number must be made in
// both places.
constexpr const char* COLUMNS = "SELECT id, login, first_name, last_name, role FROM editor_users";

EditorUser ReadUser(const std::vector<std::string>& row) {
    return {std::stoi(row[0]), row[1], row[2], row[3], static_cast<Role>(std::stoi(row[4]))};
}

std::vector<EditorUser> ReadUsers(const std::vector<std::vector<std::string>>& rows) {
    std::vector<EditorUser> users;
    for (const auto& row : rows) {
        users.push_back(ReadUser(row));
    }
    return users;
}

} // namespace

Json ToJson(const EditorUser& user) {
    return {{"id", user.Id},
            {"login", user.Login},
            {"firstName", user.FirstName},
            {"lastName", user.LastName},
            {"role", static_cast<int>(user.UserRole)}};
}

void EditorUsers::Seed() {
    for (const char* statement : {USERS_TABLE, BOOKS_TABLE}) {
        _database.Run(statement);
    }
    for (const auto& [user, books] : Seeds()) {
        // The check is by id, not by login: a stored user keeps a changed role or password when
        // Seed runs again, and the seed's books are not granted anew.
        if (!Find(user.Id)) {
            Create(user, user.Login, books);
        }
    }
}

void EditorUsers::Create(const EditorUser& user, const std::string& password, const std::vector<int>& bookIds) {
    // The insert names no columns, so the values must stand in the order of the table's
    // definition.
    _database.Run(
        "INSERT INTO editor_users VALUES (?, ?, ?, ?, ?, ?)",
        {user.Id, user.Login, SaltedHash(password), user.FirstName, user.LastName, static_cast<int>(user.UserRole)});
    for (const int book : bookIds) {
        _database.Run("INSERT OR IGNORE INTO editor_books VALUES (?, ?)", {user.Id, book});
    }
}

std::optional<EditorUser> EditorUsers::Find(int id) {
    const auto rows = _database.Run((std::string(COLUMNS) + " WHERE id = ?").c_str(), {id});
    return rows.empty() ? std::nullopt : std::optional(ReadUser(rows[0]));
}

std::optional<EditorUser> EditorUsers::SignIn(const std::string& login, const std::string& password) {
    const auto rows = _database.Run("SELECT id, password FROM editor_users WHERE login = ?", {login});
    // An unknown login and a wrong password give the same empty answer. The check for no rows must
    // come first, as the hash is read from the first row.
    if (rows.empty() || !MatchesSaltedHash(password, rows[0][1])) {
        return std::nullopt;
    }
    return Find(std::stoi(rows[0][0]));
}

std::vector<EditorUser> EditorUsers::All() {
    return ReadUsers(_database.Run((std::string(COLUMNS) + " ORDER BY id").c_str()));
}

std::vector<int> EditorUsers::BookIds(int userId) {
    std::vector<int> books;
    for (const auto& row : _database.Run("SELECT book FROM editor_books WHERE user = ? ORDER BY book", {userId})) {
        books.push_back(std::stoi(row[0]));
    }
    return books;
}

std::vector<EditorUser> EditorUsers::AllowedOn(int bookId) {
    return ReadUsers(_database.Run(
        (std::string(COLUMNS) + " WHERE id IN (SELECT user FROM editor_books WHERE book = ?) ORDER BY id").c_str(),
        {bookId}));
}

void EditorUsers::AssignBook(int bookId, const std::vector<int>& userIds) {
    // The old grants go first, so that a user missing from the list loses the book. An empty list
    // leaves the book with no user.
    _database.Run("DELETE FROM editor_books WHERE book = ?", {bookId});
    for (const int userId : userIds) {
        // An id without a user is skipped without an error, which keeps grants for unknown users
        // out of the table.
        if (Find(userId)) {
            _database.Run("INSERT OR IGNORE INTO editor_books VALUES (?, ?)", {userId, bookId});
        }
    }
}

} // namespace Taleon::Standin
