#include "http/Replays.h"

#include "base/Database.h"
#include "base/Text.h"

namespace Taleon::Standin::Replays {

void CreateTable(Database& database) {
    database.Execute("CREATE TABLE IF NOT EXISTS replays (key TEXT PRIMARY KEY, seq INTEGER NOT NULL, "
                     "size INTEGER NOT NULL, answer TEXT NOT NULL);"
                     "CREATE INDEX IF NOT EXISTS replays_by_seq ON replays (seq);");
}

Json Serve(Call& call, const std::string& key, const std::function<Json()>& act) {
    // The key holds no secret, but may be long: what is stored is its hash.
    const std::string hashed = Sha256Hex(key);
    if (const auto kept = call.Db.Value("SELECT answer FROM replays WHERE key = ?", {hashed})) {
        return Json::parse(*kept);
    }
    const std::int64_t before = call.Db.Changes();
    Json answer = act();
    call.Players.Save();
    if (call.Db.Changes() == before) {
        return answer;
    }
    const std::string text = ToText(answer);
    call.Db.Run("INSERT INTO replays VALUES (?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM replays), ?, ?)",
                {hashed, static_cast<std::int64_t>(text.size()), text});
    // The newest answer stays whatever its size.
    call.Db.Run("DELETE FROM replays WHERE seq NOT IN (SELECT seq FROM (SELECT seq, "
                "ROW_NUMBER() OVER (ORDER BY seq DESC) AS place, SUM(size) OVER (ORDER BY seq DESC) AS total "
                "FROM replays) WHERE place = 1 OR (place <= ? AND total <= ?))",
                {std::int64_t{KEPT}, KEPT_BYTES});
    return answer;
}

} // namespace Taleon::Standin::Replays
