#pragma once

#include "base/Database.h"
#include "game/Call.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Taleon::Standin {

class PathWrites;

/// What a test has changed about the world. It is stored with the players, so it outlives a restart.
struct Staging {
    Seconds ClockOffset = 0;
    /// The time at which the clock stands still, or 0 while it runs.
    Seconds FrozenAt = 0;
    ContentOverrides Overrides;
    /// Whether every save fails as on a full disk, a restart too.
    bool DiskFull = false;

    Seconds Now() const;

    STANDIN_RECORD(ClockOffset, FrozenAt, Overrides, DiskFull)
};

/// The database, the content and the clock. Any thread may call; each request is one transaction. Writing requests take
/// their turns; reading ones run beside them and each other, each on its own connection, and see the database as the
/// last write left it.
class World {
public:
    World(ContentSource source, const std::filesystem::path& dataFolder, bool staged);

    /// Keeps what the action changed, unless it throws. The action runs first as a reader; at its first write it is
    /// undone and runs again as a writer, so it must not act outside the database before it has written. `writes`,
    /// where given, is told whether it wrote, as soon as that is known: before it waits for its turn.
    Json Transact(const Form& params, const std::function<Json(Call&)>& action, PathWrites* writes = nullptr);

    std::shared_ptr<const Content> CurrentContent();

    /// Changes nothing when it throws, as it does when the content cannot be read with the new overrides.
    void Stage(const std::function<void(Staging&)>& change);

    /// For tests: saves fail as on a full disk, also after a restart, until this is called with false.
    void SimulateFullDisk(bool full);
    bool SimulatesFullDisk() const;

    /// How often readers have built the shared list of books since the server started.
    int BookListsBuilt();

private:
    /// A connection for reading, which the request hands back when it ends.
    class Reader;

    /// The writers' turn: one writer at a time, each in the order in which it asked. A lock that any thread takes the
    /// moment it is free lets a writer that has just come overtake those that wait, whose wake takes a while on a busy
    /// machine, and some wait for many turns.
    class Turns {
    public:
        /// Holds the turn while it lives.
        class Held {
        public:
            explicit Held(Turns& turns) : _turns(turns) { _turns.Take(); }
            ~Held() { _turns.Give(); }
            Held(const Held&) = delete;
            Held& operator=(const Held&) = delete;

        private:
            Turns& _turns;
        };

        /// Waited for aside.
        void Take();
        void Give();

    private:
        struct Waiter {
            std::condition_variable Woken;
            bool Given = false;
        };
        std::mutex _mutex;
        bool _taken = false;
        std::deque<Waiter*> _waiting;
    };

    Json Write(const Form& params, const std::function<Json(Call&)>& action);
    /// Where the first try of a sign-in wrote secrets on a full disk, the second holds them in memory.
    Json WriteOnce(const Form& params, const std::function<Json(Call&)>& action, bool holdSecrets, bool& wroteSecrets);
    /// Counts the writes in the database, so that a reader knows what it has seen.
    void CountWrite();
    using SharedBooks = std::shared_ptr<const std::vector<Book>>;

    /// The books as the given count of writes left them, read once for all readers.
    SharedBooks BooksAfter(std::int64_t writes, const BookStore& store);
    /// With the books' mutex held: a kept list of fewer writes and what the writes since have changed, where every
    /// one of them is known.
    std::optional<std::pair<SharedBooks, BookChanges>> EarlierBooks(std::int64_t writes) const;
    /// Keeps what the write that makes the count changed of the books, before it commits.
    void KeepBookChanges(const BookChanges& changes);
    /// The answer kept under `key` for readers of the books after the given count of writes, made once.
    std::shared_ptr<const std::string> AnswerAfter(std::int64_t writes, const std::string& key,
                                                   const std::function<std::string()>& make);
    std::optional<Json> TryReading(const Form& params, const std::function<Json(Call&)>& action);

    static Json SeedPlayers(Call& call);
    static Json SeedBooks(Call& call);

    /// Held by the writer, and by whoever changes the content or the clock.
    Turns _turns;
    /// Held while the content and the clock are read or replaced, never longer.
    std::mutex _stateMutex;
    ContentSource _source;
    std::filesystem::path _file;
    Database _database;
    std::mutex _readersMutex;
    std::vector<std::unique_ptr<Database>> _idleReaders;
    std::mutex _booksMutex;
    /// The lists of the last few counts of writes, and those being built, by the count that they are of.
    static constexpr std::size_t KEPT_BOOK_LISTS = 4;
    std::map<std::int64_t, SharedBooks> _recentBooks;
    std::map<std::int64_t, std::shared_future<SharedBooks>> _booksBuilding;
    int _booksBuilt = 0;
    /// What each of the last writes changed of the books, by the count that it made; enough to patch the kept lists.
    static constexpr std::size_t KEPT_BOOK_CHANGES = 4096;
    std::map<std::int64_t, BookChanges> _bookChanges;
    /// The answers made from those lists, by the count of writes and their key.
    std::map<std::pair<std::int64_t, std::string>, std::shared_ptr<const std::string>> _recentAnswers;
    Staging _staging;
    std::shared_ptr<const Content> _content;
    HeldSecrets _held;
    bool _toldOfHeldSecrets = false;
};

} // namespace Taleon::Standin
