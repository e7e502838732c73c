#include "game/World.h"

#include "editor/EditorUsers.h"
#include "editor/Suggestions.h"
#include "game/LiveOps.h"
#include "store/NewsTable.h"
#include "store/Seed.h"
#include "store/WheelTable.h"

#include <ctime>

namespace Taleon::Standin {

Seconds Staging::Now() const {
    return FrozenAt != 0 ? FrozenAt : std::time(nullptr) + ClockOffset;
}

World::World(ContentSource source, const std::filesystem::path& dataFolder, bool staged)
    : _source(std::move(source)), _database(dataFolder / "standin.db") {
    if (const auto stored = _database.Value("SELECT value FROM settings WHERE name = 'staging'"); stored && staged) {
        _staging = ParseStored(*stored).get<Staging>();
    }
    _content = std::make_shared<Content>(_source, _staging.Overrides);
    BookStore::CreateTables(_database);
    NewsTable::Create(_database);
    PromoTable::Create(_database);
    BookOfferTable::Create(_database);
    WheelTable::Create(_database);
    RecordTable::Create(_database, "mass_notifications");
    CreateSuggestionTable(_database);
    Transact(Form(""), SeedPlayers);
    Transact(Form(""), SeedBooks);
    Transact(Form(""), [](Call& call) {
        EditorUsers(call.Db).Seed();
        return Json();
    });
}

Json World::Transact(const Form& params, const std::function<Json(Call&)>& action) {
    const std::lock_guard lock(_mutex);
    Database::Transaction transaction(_database);
    Call call{.Params = params, .Game = *_content, .Db = _database, .Now = _staging.Now()};
    Json result = action(call);
    call.Players.Save();
    transaction.Commit();
    return result;
}

std::shared_ptr<const Content> World::CurrentContent() {
    const std::lock_guard lock(_mutex);
    return _content;
}

void World::Stage(const std::function<void(Staging&)>& change) {
    const std::lock_guard lock(_mutex);
    Staging changed = _staging;
    change(changed);
    Database::Transaction transaction(_database);
    std::shared_ptr<const Content> content = _content;
    if (Json(changed.Overrides) != Json(_staging.Overrides)) {
        content = std::make_shared<Content>(_source, changed.Overrides);
        Call call{.Params = Form(""), .Game = *content, .Db = _database, .Now = changed.Now()};
        SeedBooks(call);
    }
    _database.Run("REPLACE INTO settings VALUES ('staging', ?)", {ToText(changed)});
    transaction.Commit();
    _content = std::move(content);
    _staging = std::move(changed);
}

Json World::SeedBooks(Call& call) {
    SeedStore(call.Store, call.Db, call.Game, call.Now);
    return nullptr;
}

Json World::SeedPlayers(Call& call) {
    for (const PlayerSeed& seed : call.Rules().Players) {
        if (call.Players.Find(seed.Id)) {
            continue;
        }
        Json record = call.Rules().NewPlayer;
        record.merge_patch(seed.Player);
        call.Players.Create(record, call.Now, seed.Id);
        call.Accounts.AddSecret(SecretKind::PASSWORD, seed.Password, {seed.Id, 0});
        for (const AccountSeed& account : seed.Accounts) {
            call.Accounts.Bind(seed.Id, {static_cast<AccountType>(account.Type), account.Login});
        }
    }
    return nullptr;
}

} // namespace Taleon::Standin
