#include "game/PlayerTable.h"

#include "base/Database.h"

namespace Taleon::Standin {

Player* PlayerTable::Find(int id) {
    if (!_loaded.contains(id)) {
        const auto text = _database.Value("SELECT record FROM players WHERE id = ?", {id});
        if (!text) {
            return nullptr;
        }
        _loaded[id] = {ParseStored(*text).get<Player>(), *text};
    }
    return &_loaded[id].Current;
}

Player& PlayerTable::Create(const Json& record, Seconds now, int id) {
    if (id == 0) {
        id = std::max(FIRST_REGISTERED_ID, NewestId() + 1);
    }
    Player& player = _loaded[id].Current;
    player.RegDate = now;
    player.LastFreeKeyTime = now;
    Patch(player, record);
    player.Id = id;
    Save();
    return player;
}

int PlayerTable::NewestId() {
    return std::stoi(
        _database.Value("SELECT id FROM players WHERE id >= ? ORDER BY id DESC LIMIT 1", {FIRST_REGISTERED_ID})
            .value_or("0"));
}

void PlayerTable::Save() {
    for (auto& [id, loaded] : _loaded) {
        if (std::string text = ToText(ToJson(loaded.Current)); text != loaded.StoredText) {
            _database.Run("REPLACE INTO players VALUES (?, ?)", {id, text});
            loaded.StoredText = std::move(text);
        }
    }
}

Json PlayerTable::ToJson(const Player& player) {
    return player;
}

void PlayerTable::Patch(Player& player, const Json& patch) {
    Json record = ToJson(player);
    record.merge_patch(patch);
    player = record.get<Player>();
}

} // namespace Taleon::Standin
