#include "http/Replays.h"

#include "base/ApiError.h"
#include "base/Database.h"
#include "base/Text.h"

#include <algorithm>

namespace Taleon::Standin::Replays {
namespace {

/// Once over its bound, the store lets go down to this part of it, so that a crowd at the bound does not make each
/// request look through the whole store.
constexpr int EASED_PARTS = 8;
constexpr int EASED_TO = 7;

struct Totals {
    std::int64_t Answers = 0;
    std::int64_t Bytes = 0;

    bool Within(std::int64_t answers, std::int64_t bytes) const { return Answers <= answers && Bytes <= bytes; }
};

Totals ReadTotals(Database& database) {
    const Database::Row row = database.Run("SELECT answers, bytes FROM keptAnswerTotals").at(0);
    return {.Answers = std::stoll(row.at(0)), .Bytes = std::stoll(row.at(1))};
}

/// The caller's newest answers stay, within what a caller keeps; its older ones go.
void KeepCallersNewest(Database& database, const std::string& owner) {
    database.Run("DELETE FROM keptAnswers WHERE owner = ?1 AND seq IN (SELECT seq FROM (SELECT seq, "
                 "ROW_NUMBER() OVER w AS place, SUM(size) OVER w AS total FROM keptAnswers WHERE owner = ?1 "
                 "WINDOW w AS (ORDER BY seq DESC)) WHERE place > 1 AND (place > ?2 OR total > ?3))",
                 {owner, std::int64_t{CALLER_KEEPS}, CALLER_KEEPS_BYTES});
}

/// Past the store's bound: the oldest answers that are older than the time they are kept for, or beyond their
/// callers' shares, go, never the one just kept; where none is left to go, the request waits for the oldest answer
/// to come of age.
void KeepWithinBound(Call& call, const std::string& keptKey) {
    Totals totals = ReadTotals(call.Db);
    if (totals.Within(KEPT, KEPT_BYTES)) {
        return;
    }
    const std::int64_t eased = KEPT / EASED_PARTS * EASED_TO;
    const std::int64_t easedBytes = KEPT_BYTES / EASED_PARTS * EASED_TO;
    const std::vector<Database::Row> free =
        call.Db.Run("SELECT seq, size FROM (SELECT key, seq, size, kept, ROW_NUMBER() OVER w AS place, "
                    "SUM(size) OVER w AS total FROM keptAnswers WINDOW w AS (PARTITION BY owner ORDER BY seq DESC)) "
                    "WHERE key != ?1 AND (kept <= ?2 OR place > ?3 OR total > ?4) ORDER BY seq",
                    {keptKey, call.Now - KEPT_FOR, std::int64_t{CALLER_SHARE}, CALLER_SHARE_BYTES});
    for (const Database::Row& row : free) {
        if (totals.Within(eased, easedBytes)) {
            break;
        }
        call.Db.Run("DELETE FROM keptAnswers WHERE seq = ?", {std::stoll(row.at(0))});
        --totals.Answers;
        totals.Bytes -= std::stoll(row.at(1));
    }
    if (!totals.Within(KEPT, KEPT_BYTES)) {
        const std::optional<std::string> oldest =
            call.Db.Value("SELECT MIN(kept) FROM keptAnswers WHERE key != ?", {keptKey});
        const Seconds due = (oldest ? std::stoll(*oldest) : call.Now) + KEPT_FOR - call.Now;
        throw NoRoomNow(static_cast<int>(std::clamp<Seconds>(due, 1, KEPT_FOR)));
    }
}

} // namespace

void CreateTable(Database& database) {
    // The answer comes last, so that what the bounds read of a row never walks through it.
    database.Execute(
        "CREATE TABLE IF NOT EXISTS keptAnswers (key TEXT PRIMARY KEY, owner TEXT NOT NULL, seq INTEGER NOT NULL, "
        "kept INTEGER NOT NULL, size INTEGER NOT NULL, body TEXT NOT NULL, answer TEXT NOT NULL);"
        "CREATE UNIQUE INDEX IF NOT EXISTS keptAnswers_by_seq ON keptAnswers (seq);"
        "CREATE INDEX IF NOT EXISTS keptAnswers_by_owner ON keptAnswers (owner, seq, size);"
        "CREATE TABLE IF NOT EXISTS keptAnswerTotals (answers INTEGER NOT NULL, bytes INTEGER NOT NULL);"
        "CREATE TRIGGER IF NOT EXISTS keptAnswers_added AFTER INSERT ON keptAnswers BEGIN "
        "UPDATE keptAnswerTotals SET answers = answers + 1, bytes = bytes + NEW.size; END;"
        "CREATE TRIGGER IF NOT EXISTS keptAnswers_removed AFTER DELETE ON keptAnswers BEGIN "
        "UPDATE keptAnswerTotals SET answers = answers - 1, bytes = bytes - OLD.size; END;");
    // The answers that earlier versions kept in one store for all callers: kept on, as though of age already, so
    // that they are the first to go.
    if (database.Value("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'replays'")) {
        const bool hashed =
            database.Value("SELECT 1 FROM pragma_table_info('replays') WHERE name = 'body'").has_value();
        database.Execute(hashed ? "INSERT OR IGNORE INTO keptAnswers (key, owner, seq, kept, size, body, answer) "
                                  "SELECT key, '', seq, 0, size, body, answer FROM replays; DROP TABLE replays;"
                                : "INSERT OR IGNORE INTO keptAnswers (key, owner, seq, kept, size, body, answer) "
                                  "SELECT key, '', seq, 0, size, '', answer FROM replays; DROP TABLE replays;");
    }
    // Counted once as the table is made, and by its triggers from then on: a start writes nothing on a full disk.
    database.Execute("INSERT INTO keptAnswerTotals SELECT * FROM (SELECT COUNT(*), COALESCE(SUM(size), 0) FROM "
                     "keptAnswers) WHERE NOT EXISTS (SELECT 1 FROM keptAnswerTotals);");
}

std::string PlayerOwner(int playerId) {
    return "player\n" + std::to_string(playerId);
}

std::string EditorOwner(int userId) {
    return "editor\n" + std::to_string(userId);
}

std::string BodyHash(std::string_view body) {
    return Sha256Hex(body);
}

Json Serve(Call& call, const std::string& owner, const std::string& key, const std::string& bodyHash,
           const std::function<Json()>& act) {
    // The key holds no secret, but may be long: what is stored is its hash, and so of the body.
    const std::string hashed = Sha256Hex(key);
    const std::vector<Database::Row> kept = call.Db.Run("SELECT answer, body FROM keptAnswers WHERE key = ?", {hashed});
    if (!kept.empty()) {
        if (!kept.front().at(1).empty() && kept.front().at(1) != bodyHash) {
            throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS, "the Request-Id was sent before with another request");
        }
        // As the first answer wrote it: sent again as it stands.
        return JsonText(kept.front().at(0));
    }
    const std::int64_t before = call.Db.Changes();
    Json answer = act();
    call.Players.Save();
    if (call.Db.Changes() == before) {
        return answer;
    }
    const std::string text = ToText(answer);
    call.Db.Run("INSERT INTO keptAnswers (key, owner, seq, kept, size, body, answer) "
                "VALUES (?, ?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM keptAnswers), ?, ?, ?, ?)",
                {hashed, owner, call.Now, static_cast<std::int64_t>(text.size()), bodyHash, text});
    KeepCallersNewest(call.Db, owner);
    KeepWithinBound(call, hashed);
    return answer;
}

} // namespace Taleon::Standin::Replays
