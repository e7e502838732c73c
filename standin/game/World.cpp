#include "game/World.h"

#include "editor/EditorUsers.h"
#include "editor/Suggestions.h"
#include "game/LiveOps.h"
#include "http/HandlerPool.h"
#include "http/WaitingAside.h"
#include "store/NewsTable.h"
#include "store/Seed.h"
#include "store/WheelTable.h"

#include <ctime>
#include <iostream>

namespace Taleon::Standin {
namespace {

/// Writes back what the request changed of its players, and lets the request look at what was written.
void SavePlayers(Call& call) {
    call.Players.Save();
    if (call.CheckSaved) {
        call.CheckSaved(call.Players);
    }
}

} // namespace

Seconds Staging::Now() const {
    return FrozenAt != 0 ? FrozenAt : std::time(nullptr) + ClockOffset;
}

class World::Reader {
public:
    explicit Reader(World& world) : _world(world) {
        const std::lock_guard lock(_world._readersMutex);
        if (!_world._idleReaders.empty()) {
            _database = std::move(_world._idleReaders.back());
            _world._idleReaders.pop_back();
        }
    }
    ~Reader() {
        if (_database) {
            const std::lock_guard lock(_world._readersMutex);
            _world._idleReaders.push_back(std::move(_database));
        }
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    Database& Connection() {
        if (!_database) {
            _database = std::make_unique<Database>(_world._file, Database::Access::READ);
        }
        return *_database;
    }

private:
    World& _world;
    std::unique_ptr<Database> _database;
};

World::World(ContentSource source, const std::filesystem::path& dataFolder, bool staged)
    : _source(std::move(source)), _file(dataFolder / "standin.db"), _database(_file) {
    if (const auto stored = _database.Value("SELECT value FROM settings WHERE name = 'staging'"); stored && staged) {
        _staging = ParseStored(*stored).get<Staging>();
        Database::SimulateFullDisk(_staging.DiskFull);
    }
    _content = std::make_shared<Content>(_source, _staging.Overrides);
    PlayerTable::CreateTable(_database);
    BookStore::CreateTables(_database);
    NewsTable::Create(_database);
    PromoTable::Create(_database);
    BookOfferTable::Create(_database);
    WheelTable::Create(_database);
    RecordTable::Create(_database, "mass_notifications");
    CreateSuggestionTable(_database);
    _database.Run("INSERT OR IGNORE INTO settings VALUES ('writes', 0)");
    try {
        Write(Form(""), [](Call& call) {
            PlayerTable::MoveStatesApart(call.Db);
            return Json();
        });
        Write(Form(""), SeedPlayers);
        Write(Form(""), SeedBooks);
        Write(Form(""), [](Call& call) {
            EditorUsers(call.Db).Seed();
            return Json();
        });
    } catch (const Database::DiskFull&) {
        // What is stored stays readable, and users can still sign in to read it.
        std::cerr << "taleon-standin: the disk is full: serving what is stored; saves fail until there is room\n";
    }
}

Json World::Transact(const Form& params, const std::function<Json(Call&)>& action, PathWrites* writes) {
    std::optional<Json> read = TryReading(params, action);
    if (read) {
        return std::move(*read);
    }
    if (writes != nullptr) {
        writes->Wrote();
    }
    // It waits for its turn on its thread as a writer: however it was judged, it counts among them.
    HandlerPool::CountAsWriter();
    return Write(params, action);
}

/// Nothing when the action wants to write.
std::optional<Json> World::TryReading(const Form& params, const std::function<Json(Call&)>& action) {
    std::shared_ptr<const Content> content;
    Seconds now = 0;
    {
        const std::lock_guard lock(_stateMutex);
        content = _content;
        now = _staging.Now();
    }
    Reader reader(*this);
    try {
        Database::Transaction transaction(reader.Connection());
        const std::string writes =
            reader.Connection().Value("SELECT value FROM settings WHERE name = 'writes'").value();
        Call call{.Params = params, .Game = *content, .Db = reader.Connection(), .Now = now, .Held = _held};
        call.SharedBooks = [&](const BookStore& store) { return BooksAfter(std::stoll(writes), store); };
        call.SharedAnswer = [&](const std::string& key, const std::function<std::string()>& make) {
            return AnswerAfter(std::stoll(writes), key, make);
        };
        Json result = action(call);
        SavePlayers(call);
        transaction.Commit();
        return result;
    } catch (const Database::WriteRefused&) {
        return std::nullopt;
    }
}

void World::Turns::Take() {
    std::unique_lock lock(_mutex);
    if (!_taken) {
        _taken = true;
        return;
    }
    // A request that waits for its turn to write holds no place among those that answer: readers go on meanwhile.
    // It stands aside before it joins the line, so that a line never names a waiter that memory running short has
    // taken out of it.
    const WaitingAside aside;
    Waiter me;
    _waiting.push_back(&me);
    me.Woken.wait(lock, [&] { return me.Given; });
}

void World::Turns::Give() {
    const std::lock_guard lock(_mutex);
    if (_waiting.empty()) {
        _taken = false;
        return;
    }
    // Handed straight to the one that has waited longest; woken under the lock, as it may be gone once let go.
    Waiter* next = _waiting.front();
    _waiting.pop_front();
    next->Given = true;
    next->Woken.notify_one();
}

Json World::Write(const Form& params, const std::function<Json(Call&)>& action) {
    const Turns::Held turn(_turns);
    bool wroteSecrets = false;
    try {
        return WriteOnce(params, action, false, wroteSecrets);
    } catch (const Database::DiskFull&) {
        if (!wroteSecrets) {
            throw;
        }
    }
    // A sign-in on a full disk still lets its user in, to read: its tokens, and a device's new password, are held in
    // memory until the server stops. Whatever else it would change is refused as any save is.
    return WriteOnce(params, action, true, wroteSecrets);
}

Json World::WriteOnce(const Form& params, const std::function<Json(Call&)>& action, bool holdSecrets,
                      bool& wroteSecrets) {
    Database::Transaction transaction(_database);
    Call call{.Params = params, .Game = *_content, .Db = _database, .Now = _staging.Now(), .Held = _held};
    if (holdSecrets) {
        call.Accounts.HoldSecrets();
    }
    const std::int64_t before = _database.Changes();
    Json result;
    try {
        result = action(call);
        SavePlayers(call);
    } catch (...) {
        wroteSecrets = call.Accounts.WroteSecrets();
        throw;
    }
    wroteSecrets = call.Accounts.WroteSecrets();
    const bool changedRows = _database.Changes() != before;
    if (holdSecrets && !changedRows) {
        if (!_toldOfHeldSecrets) {
            std::cerr << "taleon-standin: the disk is full: sign-ins keep their tokens and passwords in memory until "
                         "the server stops\n";
            _toldOfHeldSecrets = true;
        }
        return result;
    }
    try {
        CountWrite();
        KeepBookChanges(call.Store.Changes());
        transaction.Commit();
    } catch (const Database::DiskFull&) {
        // A reader that made a table to find it empty has its answer all the same; the table is made at a later write.
        if (changedRows) {
            throw;
        }
    }
    return result;
}

void World::CountWrite() {
    _database.Run("UPDATE settings SET value = value + 1 WHERE name = 'writes'");
}

void World::KeepBookChanges(const BookChanges& changes) {
    const std::int64_t writes = std::stoll(_database.Value("SELECT value FROM settings WHERE name = 'writes'").value());
    const std::lock_guard lock(_booksMutex);
    // A write whose commit failed left its count to the next one: what both changed is kept, and a reader that reads a
    // book or chapter again that did not change reads it as it is.
    _bookChanges[writes].insert(changes.begin(), changes.end());
    while (_bookChanges.size() > KEPT_BOOK_CHANGES) {
        _bookChanges.erase(_bookChanges.begin());
    }
}

std::optional<std::pair<World::SharedBooks, BookChanges>> World::EarlierBooks(std::int64_t writes) const {
    for (auto kept = _recentBooks.rbegin(); kept != _recentBooks.rend(); ++kept) {
        if (kept->first >= writes) {
            continue;
        }
        BookChanges changes;
        for (std::int64_t count = kept->first + 1; count <= writes; ++count) {
            const auto changed = _bookChanges.find(count);
            if (changed == _bookChanges.end()) {
                return std::nullopt;
            }
            changes.insert(changed->second.begin(), changed->second.end());
        }
        return std::pair(kept->second, std::move(changes));
    }
    return std::nullopt;
}

World::SharedBooks World::BooksAfter(std::int64_t writes, const BookStore& store) {
    std::promise<SharedBooks> built;
    std::optional<std::pair<SharedBooks, BookChanges>> earlier;
    {
        std::unique_lock lock(_booksMutex);
        if (const auto kept = _recentBooks.find(writes); kept != _recentBooks.end()) {
            return kept->second;
        }
        // One reader builds the books of this count of writes; those that come meanwhile wait for its list, so that
        // a write costs one build however many read.
        if (const auto building = _booksBuilding.find(writes); building != _booksBuilding.end()) {
            const std::shared_future<SharedBooks> books = building->second;
            lock.unlock();
            const WaitingAside aside;
            return books.get();
        }
        _booksBuilding.emplace(writes, built.get_future().share());
        earlier = EarlierBooks(writes);
    }
    SharedBooks books;
    try {
        // After a save, the list before it with the one chapter read again.
        books = std::make_shared<const std::vector<Book>>(
            earlier ? store.GameBooksAfter(*earlier->first, earlier->second) : store.GameBooks());
    } catch (...) {
        const std::lock_guard lock(_booksMutex);
        _booksBuilding.erase(writes);
        built.set_exception(std::current_exception());
        throw;
    }
    const std::lock_guard lock(_booksMutex);
    ++_booksBuilt;
    // A reader that began before the last write may come later than one that began after it: the lists of the last few
    // counts stay, so that it finds its own.
    _recentBooks.emplace(writes, books);
    while (_recentBooks.size() > KEPT_BOOK_LISTS) {
        _recentBooks.erase(_recentBooks.begin());
    }
    // What came before the oldest list patches none.
    _bookChanges.erase(_bookChanges.begin(), _bookChanges.upper_bound(_recentBooks.begin()->first));
    _booksBuilding.erase(writes);
    built.set_value(books);
    return books;
}

std::shared_ptr<const std::string> World::AnswerAfter(std::int64_t writes, const std::string& key,
                                                      const std::function<std::string()>& make) {
    {
        const std::lock_guard lock(_booksMutex);
        if (const auto kept = _recentAnswers.find({writes, key}); kept != _recentAnswers.end()) {
            return kept->second;
        }
    }
    // Two readers that come at once may both make it: it is made from a list that is built already, and each is
    // answered with its own.
    auto made = std::make_shared<const std::string>(make());
    const std::lock_guard lock(_booksMutex);
    _recentAnswers.emplace(std::pair(writes, key), made);
    // Kept as long as the lists that they are made from.
    const auto oldest = _recentBooks.empty() ? writes : std::min(writes, _recentBooks.begin()->first);
    _recentAnswers.erase(_recentAnswers.begin(), _recentAnswers.lower_bound({oldest, ""}));
    return made;
}

int World::BookListsBuilt() {
    const std::lock_guard lock(_booksMutex);
    return _booksBuilt;
}

std::shared_ptr<const Content> World::CurrentContent() {
    const std::lock_guard lock(_stateMutex);
    return _content;
}

void World::Stage(const std::function<void(Staging&)>& change) {
    const Turns::Held turn(_turns);
    Staging changed = _staging;
    change(changed);
    Database::Transaction transaction(_database);
    std::shared_ptr<const Content> content = _content;
    if (Json(changed.Overrides) != Json(_staging.Overrides)) {
        content = std::make_shared<Content>(_source, changed.Overrides);
        Call call{.Params = Form(""), .Game = *content, .Db = _database, .Now = changed.Now(), .Held = _held};
        SeedBooks(call);
    }
    _database.Run("REPLACE INTO settings VALUES ('staging', ?)", {ToText(changed)});
    CountWrite();
    transaction.Commit();
    const std::lock_guard state(_stateMutex);
    _content = std::move(content);
    _staging = std::move(changed);
}

bool World::SimulatesFullDisk() const {
    return _staging.DiskFull;
}

void World::SimulateFullDisk(bool full) {
    if (!full) {
        Database::SimulateFullDisk(false);
    }
    Stage([&](Staging& staging) { staging.DiskFull = full; });
    Database::SimulateFullDisk(full);
}

Json World::SeedBooks(Call& call) {
    SeedStore(call.Store, call.Db, call.Game, call.Now);
    return nullptr;
}

Json World::SeedPlayers(Call& call) {
    for (const PlayerSeed& seed : call.Rules().Players) {
        if (call.Players.Exists(seed.Id)) {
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
