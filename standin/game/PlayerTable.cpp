#include "game/PlayerTable.h"

#include "base/ApiError.h"
#include "base/Database.h"

namespace Taleon::Standin {
namespace {

/// The states of many books at the largest size that a state is kept. A longer record, as a server that kept states of
/// any size could leave, is refused rather than read: reading it would cost every request of its player many times its
/// size.
constexpr std::size_t MAX_RECORD_BYTES = std::size_t{64} << 20;

} // namespace

Player* PlayerTable::Find(int id) {
    if (!_loaded.contains(id)) {
        const auto text = _database.Value("SELECT record FROM players WHERE id = ?", {id});
        if (!text) {
            return nullptr;
        }
        if (text->size() > MAX_RECORD_BYTES) {
            throw ApiError(ErrorCode::INTERNAL, "the player's record is longer than the server reads: at most " +
                                                    std::to_string(MAX_RECORD_BYTES >> 20) + " MB");
        }
        _loaded[id] = {ParseStored(*text).get<Player>(), *text};
    }
    return &_loaded[id].Current;
}

bool PlayerTable::Exists(int id) {
    return _loaded.contains(id) || _database.Value("SELECT 1 FROM players WHERE id = ?", {id}).has_value();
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
