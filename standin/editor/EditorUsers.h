#pragma once

#include "base/Record.h"

#include <optional>
#include <vector>

namespace Taleon::Standin {

class Database;

/// The editor's roles. A lower value has more rights.
enum class Role { ADMIN = 0, REVIEWER = 1, CM = 2, EDITOR = 3, LIMITED_EDITOR = 4 };

/// A person who works in the editor. Editor users are no players: they sign in to the editor's API alone.
struct EditorUser {
    int Id = 0;
    std::string Login;
    std::string FirstName;
    std::string LastName;
    Role UserRole = Role::LIMITED_EDITOR;
};

Json ToJson(const EditorUser& user);

/// The editor's users, their salted passwords and the books that each may change.
class EditorUsers {
public:
    explicit EditorUsers(Database& database) : _database(database) {}

    /// One user for each role, whose login and password are the role's name in lower case. Those that exist stay.
    void Seed();

    std::optional<EditorUser> Find(int id);
    /// The user whose password this is, if the login exists and the password is right.
    std::optional<EditorUser> SignIn(const std::string& login, const std::string& password);
    std::vector<EditorUser> All();
    std::vector<int> BookIds(int userId);
    /// The users who may change the book.
    std::vector<EditorUser> AllowedOn(int bookId);
    /// Exactly these users may change the book from now on.
    void AssignBook(int bookId, const std::vector<int>& userIds);

private:
    void Create(const EditorUser& user, const std::string& password, const std::vector<int>& bookIds);

    Database& _database;
};

} // namespace Taleon::Standin
