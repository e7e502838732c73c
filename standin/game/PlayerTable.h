#pragma once

#include "game/Player.h"

#include <atomic>

namespace Taleon::Standin {

class Database;

/// The players that one request works on. They are changed in place, and Save writes back those that differ. A
/// player's story states are kept in a table of their own, each read only when the request uses it, so that a request
/// costs what it reads however many states its player keeps.
class PlayerTable {
public:
    /// Lower ids belong to seeded players.
    static constexpr int FIRST_REGISTERED_ID = 1001;

    explicit PlayerTable(Database& database) : _database(database) {}

    static void CreateTable(Database& database);
    /// Moves into their table the states that records of earlier versions hold.
    static void MoveStatesApart(Database& database);

    Player* Find(int id);
    /// Without reading the record.
    bool Exists(int id);

    /// A player with the given record, registered now. Id 0 takes the next free one.
    Player& Create(const Json& record, Seconds now, int id = 0);

    /// The id of the player who registered last, or 0.
    int NewestId();

    void Save();
    /// Whether a Save has written any player's record or story state.
    bool Wrote() const { return _wrote; }

    /// The whole record, story states and all.
    static Json ToJson(const Player& player);

    /// Lays a JSON merge patch over the whole record.
    static void Patch(Player& player, const Json& patch);

    /// The bytes of players' records and story states read since the server started.
    static std::int64_t BytesRead();

private:
    struct Loaded {
        Player Current;
        std::string StoredText;
    };

    /// Where each of the player's states is read from, unless the record still holds it, as an earlier version's does.
    void ReadStatesLater(Player& player, const Json& record);
    void SaveStates(Player& player, bool recordChanged);

    Database& _database;
    std::map<int, Loaded> _loaded;
    bool _wrote = false;
    static std::atomic<std::int64_t> _bytesRead;
};

} // namespace Taleon::Standin
