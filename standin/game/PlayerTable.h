#pragma once

#include "game/Player.h"

namespace Taleon::Standin {

class Database;

/// The players that one request works on. They are changed in place, and Save writes back those that differ.
class PlayerTable {
public:
    /// Lower ids belong to seeded players.
    static constexpr int FIRST_REGISTERED_ID = 1001;

    explicit PlayerTable(Database& database) : _database(database) {}

    Player* Find(int id);
    /// Without reading the record.
    bool Exists(int id);

    /// A player with the given record, registered now. Id 0 takes the next free one.
    Player& Create(const Json& record, Seconds now, int id = 0);

    /// The id of the player who registered last, or 0.
    int NewestId();

    void Save();

    static Json ToJson(const Player& player);

    /// Lays a JSON merge patch over a player.
    static void Patch(Player& player, const Json& patch);

private:
    struct Loaded {
        Player Current;
        std::string StoredText;
    };

    Database& _database;
    std::map<int, Loaded> _loaded;
};

} // namespace Taleon::Standin
