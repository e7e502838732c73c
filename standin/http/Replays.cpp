#include "http/Replays.h"

#include "base/ApiError.h"
#include "base/Database.h"
#include "base/Text.h"

namespace Taleon::Standin::Replays {

void CreateTable(Database& database) {
    database.Execute("CREATE TABLE IF NOT EXISTS replays (key TEXT PRIMARY KEY, seq INTEGER NOT NULL, "
                     "size INTEGER NOT NULL, answer TEXT NOT NULL);"
                     "CREATE INDEX IF NOT EXISTS replays_by_seq ON replays (seq);");
    // The hash of the request that the answer is for; empty in the answers that older versions kept.
    if (!database.Value("SELECT 1 FROM pragma_table_info('replays') WHERE name = 'body'")) {
        database.Execute("ALTER TABLE replays ADD COLUMN body TEXT NOT NULL DEFAULT ''");
    }
}

std::string BodyHash(std::string_view body) {
    return Sha256Hex(body);
}

Json Serve(Call& call, const std::string& key, const std::string& bodyHash, const std::function<Json()>& act) {
    // The key holds no secret, but may be long: what is stored is its hash, and so of the body.
    const std::string hashed = Sha256Hex(key);
    const std::vector<Database::Row> kept = call.Db.Run("SELECT answer, body FROM replays WHERE key = ?", {hashed});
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
    call.Db.Run("INSERT INTO replays (key, seq, size, answer, body) "
                "VALUES (?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM replays), ?, ?, ?)",
                {hashed, static_cast<std::int64_t>(text.size()), text, bodyHash});
    // The newest answer stays whatever its size.
    call.Db.Run("DELETE FROM replays WHERE seq NOT IN (SELECT seq FROM (SELECT seq, "
                "ROW_NUMBER() OVER (ORDER BY seq DESC) AS place, SUM(size) OVER (ORDER BY seq DESC) AS total "
                "FROM replays) WHERE place = 1 OR (place <= ? AND total <= ?))",
                {std::int64_t{KEPT}, KEPT_BYTES});
    return answer;
}

} // namespace Taleon::Standin::Replays
