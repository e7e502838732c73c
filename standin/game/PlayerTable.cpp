#include "game/PlayerTable.h"

#include "base/ApiError.h"
#include "base/Database.h"

namespace Taleon::Standin {
namespace {

/// The states of many books at the largest size that a state is kept. A longer record, as a server that kept states of
/// any size in the record could leave, is refused rather than read: reading it would cost every request of its player
/// many times its size.
constexpr std::size_t MAX_RECORD_BYTES = std::size_t{64} << 20;

/// The keys of the states in a record, where earlier versions kept them; global variables are stored under book 0.
constexpr const char* STORY_STATE = "storyState";
constexpr const char* STATE_AT_CHAPTER_START = "stateAtChapterStart";
constexpr const char* GLOBAL_VARIABLES = "globalVariables";
constexpr int GLOBAL_BOOK = 0;

const std::string EMPTY_STATE = "{}";

} // namespace

std::atomic<std::int64_t> PlayerTable::_bytesRead = 0;
std::atomic<std::int64_t> StoredState::_parsed = 0;

const Json& StoredState::Get() const {
    if (!_value) {
        _value = Read();
    }
    return *_value;
}

Json StoredState::Copy() const {
    return _value ? *_value : Read();
}

Json StoredState::ForAnswer() const {
    if (_set) {
        return JsonText(
            HeldText({}, [&] { return _written ? TextSource::Of(*_written) : TextSource::Owning(ToText(*_value)); }));
    }
    const std::string name = _name && (_stored || _source) ? _name() : std::string();
    if (_stored) {
        return JsonText(HeldText(name, [&] { return TextSource::Of(*_stored); }));
    }
    // Read from the database a piece at a time, straight to where the answers hold it.
    return JsonText(HeldText(name, [&] {
        if (std::optional<TextSource> pieces = _open ? _open() : std::nullopt) {
            return std::move(*pieces);
        }
        std::optional<std::string> text = _source ? _source() : std::nullopt;
        return text ? TextSource::Owning(std::move(*text)) : TextSource::Of(EMPTY_STATE);
    }));
}

Json StoredState::Read() const {
    std::optional<std::string> text = _source ? _source() : std::nullopt;
    _parsed += text ? 1 : 0;
    Json value = text ? ParseStored(*text) : Json::object();
    if (_source) {
        // No row stands for an empty state.
        _stored = text ? std::move(*text) : EMPTY_STATE;
    }
    return value;
}

void StoredState::Set(Json state) {
    _value = std::move(state);
    _written.reset();
    _set = true;
}

void StoredState::Set(Json state, std::string written) {
    Set(std::move(state));
    _written = std::move(written);
}

void StoredState::ReadFrom(Source source, Name name, Opener open) {
    _source = std::move(source);
    _name = std::move(name);
    _open = std::move(open);
    _value.reset();
    _stored.reset();
    _written.reset();
    _set = false;
}

std::optional<std::string> StoredState::ToStore() const {
    // One that was not set is as stored, unless it was made here and has never been stored.
    if (!_set && (_source || _stored)) {
        return std::nullopt;
    }
    std::string text = _written ? *_written : ToText(Get());
    return text == _stored ? std::nullopt : std::optional(std::move(text));
}

void StoredState::Stored(std::string text) {
    _stored = std::move(text);
    _written.reset();
    _set = false;
}

std::int64_t StoredState::Parsed() {
    return _parsed;
}

void PlayerTable::CreateTable(Database& database) {
    // "written" is the count of writes that last wrote the state: a state keeps it, and its name among the texts that
    // answers share, until it is itself written again.
    database.Execute("CREATE TABLE IF NOT EXISTS storyStates (player INTEGER, book INTEGER, kind TEXT, state TEXT NOT "
                     "NULL, written INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (player, book, kind))");
    if (!database.Value("SELECT 1 FROM pragma_table_info('storyStates') WHERE name = 'written'")) {
        // Kept by an earlier version: each state is as it was when this version first read it.
        database.Execute("ALTER TABLE storyStates ADD COLUMN written INTEGER NOT NULL DEFAULT 0");
    }
    // Read from the index alone: in the table it lies past the state's megabytes, which reading it would walk.
    database.Execute("CREATE INDEX IF NOT EXISTS storyStateWrites ON storyStates (player, book, kind, written)");
}

void PlayerTable::MoveStatesApart(Database& database) {
    // Only a record of an earlier version has a state's key: the states of those within the bound move out, a record
    // at a time.
    const std::vector<Database::Row> earlier = database.Run(
        "SELECT id FROM players WHERE length(CAST(record AS BLOB)) <= ? AND (instr(record, '\"storyState\":') OR "
        "instr(record, '\"stateAtChapterStart\":') OR instr(record, '\"globalVariables\":'))",
        {static_cast<std::int64_t>(MAX_RECORD_BYTES)});
    for (const Database::Row& row : earlier) {
        PlayerTable players(database);
        players.Find(std::stoi(row.front()));
        players.Save();
    }
}

Player* PlayerTable::Find(int id) {
    if (!_loaded.contains(id)) {
        const auto size = _database.Value("SELECT length(CAST(record AS BLOB)) FROM players WHERE id = ?", {id});
        if (!size) {
            return nullptr;
        }
        if (std::stoull(*size) > MAX_RECORD_BYTES) {
            throw ApiError(ErrorCode::INTERNAL, "the player's record is longer than the server reads: at most " +
                                                    std::to_string(MAX_RECORD_BYTES >> 20) + " MB");
        }
        std::string text = _database.Value("SELECT record FROM players WHERE id = ?", {id}).value();
        _bytesRead += static_cast<std::int64_t>(text.size());
        const Json record = ParseStored(text);
        Loaded& loaded = _loaded[id];
        loaded.Current = record.get<Player>();
        ReadStatesLater(loaded.Current, record);
        loaded.StoredText = std::move(text);
    }
    return &_loaded[id].Current;
}

void PlayerTable::ReadStatesLater(Player& player, const Json& record) {
    const auto attach = [&](StoredState& state, const Json& holder, const char* key, int book) {
        if (const auto kept = holder.find(key); kept != holder.end()) {
            // As an earlier version kept it: written apart at the next save.
            state.Set(kept->is_object() ? *kept : Json::object());
            return;
        }
        state.ReadFrom(
            [database = &_database, player = player.Id, book, key]() -> std::optional<std::string> {
                std::optional<std::string> text = database->Value(
                    "SELECT state FROM storyStates WHERE player = ? AND book = ? AND kind = ?", {player, book, key});
                _bytesRead += text ? static_cast<std::int64_t>(text->size()) : 0;
                return text;
            },
            [database = &_database, player = player.Id, book, key] {
                // A state bears the count of the write that last wrote it: under the same count, the same bytes,
                // whatever was written elsewhere since. A writer may change the state after it has sent it.
                if (!database->ForReading()) {
                    return std::string();
                }
                const std::optional<std::string> written =
                    database->Value("SELECT written FROM storyStates INDEXED BY storyStateWrites WHERE player = ? AND "
                                    "book = ? AND kind = ?",
                                    {player, book, key});
                return "storyStates/" + std::to_string(player) + '/' + std::to_string(book) + '/' + key + '@' +
                       written.value_or("none");
            },
            [database = &_database, player = player.Id, book, key]() -> std::optional<TextSource> {
                const std::optional<std::string> row = database->Value(
                    "SELECT rowid FROM storyStates INDEXED BY storyStateWrites WHERE player = ? AND book = ? AND "
                    "kind = ?",
                    {player, book, key});
                std::optional<TextSource> pieces =
                    row ? database->OpenText("storyStates", "state", std::stoll(*row)) : std::nullopt;
                if (pieces) {
                    // Counted as it is read.
                    pieces->Read = [read = std::move(pieces->Read)](const TextSource::Take& take) {
                        read([&](std::string_view piece) {
                            _bytesRead += static_cast<std::int64_t>(piece.size());
                            take(piece);
                        });
                    };
                }
                return pieces;
            });
    };
    attach(player.GlobalVariables, record, GLOBAL_VARIABLES, GLOBAL_BOOK);
    const Json& books = record.contains("books") ? record["books"] : Json::array();
    for (std::size_t i = 0; i < player.Books.size(); ++i) {
        const Json& book = i < books.size() ? books[i] : Json::object();
        attach(player.Books[i].StoryState, book, STORY_STATE, player.Books[i].BookId);
        attach(player.Books[i].StateAtChapterStart, book, STATE_AT_CHAPTER_START, player.Books[i].BookId);
    }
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
        std::string text = ToText(Json(loaded.Current));
        const bool changed = text != loaded.StoredText;
        if (changed) {
            _database.Run("REPLACE INTO players VALUES (?, ?)", {id, text});
            _wrote = true;
            loaded.StoredText = std::move(text);
        }
        SaveStates(loaded.Current, changed);
    }
}

void PlayerTable::SaveStates(Player& player, bool recordChanged) {
    const auto save = [&](StoredState& state, int book, const char* kind) {
        if (std::optional<std::string> text = state.ToStore()) {
            _database.Run("REPLACE INTO storyStates (player, book, kind, state, written) VALUES (?, ?, ?, ?, (SELECT "
                          "value + 1 FROM settings WHERE name = 'writes'))",
                          {player.Id, book, kind, *text});
            state.Stored(std::move(*text));
            _wrote = true;
        }
    };
    save(player.GlobalVariables, GLOBAL_BOOK, GLOBAL_VARIABLES);
    Json books = Json::array();
    for (BookReading& reading : player.Books) {
        save(reading.StoryState, reading.BookId, STORY_STATE);
        save(reading.StateAtChapterStart, reading.BookId, STATE_AT_CHAPTER_START);
        books.push_back(reading.BookId);
    }
    if (recordChanged) {
        // A book that the record no longer holds, as after a reset, takes its states with it.
        _database.Run("DELETE FROM storyStates WHERE player = ? AND book <> ? AND book NOT IN (SELECT value FROM "
                      "json_each(?))",
                      {player.Id, GLOBAL_BOOK, ToText(books)});
    }
}

Json PlayerTable::ToJson(const Player& player) {
    Json record = player;
    record[GLOBAL_VARIABLES] = player.GlobalVariables.Copy();
    for (std::size_t i = 0; i < player.Books.size(); ++i) {
        record["books"][i][STORY_STATE] = player.Books[i].StoryState.Copy();
        record["books"][i][STATE_AT_CHAPTER_START] = player.Books[i].StateAtChapterStart.Copy();
    }
    return record;
}

void PlayerTable::Patch(Player& player, const Json& patch) {
    Json record = ToJson(player);
    record.merge_patch(patch);
    player = record.get<Player>();
    const auto take = [](StoredState& state, const Json& holder, const char* key) {
        const auto found = holder.find(key);
        state.Set(found != holder.end() && found->is_object() ? *found : Json::object());
    };
    take(player.GlobalVariables, record, GLOBAL_VARIABLES);
    const Json& books = record.contains("books") ? record["books"] : Json::array();
    for (std::size_t i = 0; i < player.Books.size() && i < books.size(); ++i) {
        take(player.Books[i].StoryState, books[i], STORY_STATE);
        take(player.Books[i].StateAtChapterStart, books[i], STATE_AT_CHAPTER_START);
    }
}

std::int64_t PlayerTable::BytesRead() {
    return _bytesRead;
}

} // namespace Taleon::Standin
