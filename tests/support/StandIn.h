#pragma once

#include <QTemporaryDir>
#include <nlohmann/json.hpp>

class QProcess;

namespace Taleon {

/// A stand-in server of a test's own, on a free loopback port with a fresh data folder. Every call blocks until the
/// server has acted, runs no event loop, and throws when the server refuses it. docs/stand-in.md lists the seeds and
/// rules.
class StandIn {
public:
    using Json = nlohmann::ordered_json;

    /// Stands for the player who called last or else registered last. Before there is one, it stands for all who will
    /// register.
    static constexpr int CURRENT = 0;
    /// Seeded players. The veteran owns the account "veteran" at every provider; their device ids are "admin" and
    /// "veteran".
    static constexpr int ADMIN = 1;
    static constexpr int VETERAN = 2;

    static constexpr int START_DIAMONDS = 50;
    static constexpr int START_KEYS = 3;
    static constexpr int START_COINS = 150;

    static constexpr int ALWAYS = -1;

    struct LoggedRequest {
        /// "progress/read" for the API, else the URL's path: "config", "descriptors/keys.xml", "assets/bundles/...",
        /// "pyx/pay".
        QString Path;
        QString Method;
        /// The form or query: an object of texts, in the order sent.
        Json Params;
        QString Version;
        /// 0 while the request hangs.
        int Status = 0;
        /// The API's error code, or 0.
        int Code = 0;
        int PlayerId = 0;

        /// Null when the field was not sent.
        QString Param(const char* name) const;
    };

    struct Reply {
        /// 0 when the connection broke before the whole answer had come.
        int Status = 0;
        QByteArray Body;

        Json Parsed() const;
    };

    StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn();

    /// Kills the server. Players, clock and overrides are there again after Start; the log and the faults are not.
    void Stop();
    /// Starts it again on the same port.
    void Start();
    void Restart();

    QString BaseUrl() const;
    /// The folder of the server's database.
    QString DataFolder() const { return _dataFolder.path(); }
    QString ConfigUrl() const { return BaseUrl() + "/config"; }
    QString ApiUrl() const { return BaseUrl() + "/api"; }

    // The request log. A path may hold shell wildcards, here and in the faults.

    std::vector<LoggedRequest> Requests(const QString& path = "*") const;
    QStringList Paths(const QString& path = "*") const;
    int Count(const QString& path) const;
    LoggedRequest Last(const QString& path) const;
    void ClearRequests();

    /// Every path of the editor's API, such as "user/current", with the permission that it asks ("ADMIN", "USER"...).
    Json EditorRoutes() const;
    /// Every path of the game's API, such as "progress/read", with whether it may change a player's record:
    /// {"progress/read": {"changesRecord": true}, ...}. The server refuses a change on a path that does not say so.
    Json GameRoutes() const;

    // Faults. Each hits the next `times` matching requests; the oldest one that is not used up applies.

    /// Answers the API's error body with this code, without acting.
    void Fail(const QString& path, int code = 501, int times = ALWAYS);
    /// Answers a gateway's error page, which clients retry.
    void FailHttp(const QString& path, int status = 502, int times = ALWAYS);
    /// Answers this JSON, without acting.
    void Answer(const QString& path, const Json& answer, int times = ALWAYS);
    /// Answers status 200 with bytes that are neither JSON, XML nor a bundle.
    void Garbage(const QString& path, int times = ALWAYS);
    /// Holds requests until Heal, and then serves them.
    void Hang(const QString& path, int times = ALWAYS);
    /// Lets requests act, and holds each that writes before its write is committed, keeping the writers' turn, until
    /// Heal.
    void HoldWrite(const QString& path, int times = ALWAYS);
    /// Acts, and then closes the connection in place of the answer.
    void Drop(const QString& path, int times = 1);
    /// Closes the connection without acting, as a server that is down would.
    void Refuse(const QString& path, int times = ALWAYS);
    /// Fails the allocation that the request makes at the named place ("form", "dispatch"), as though memory ran short.
    void FailAllocation(const QString& path, const QString& place, int times = 1);
    void Heal(const QString& path = "*");
    /// Every save fails as on a full disk (error 501), also after a restart, until this is called with false.
    void FillDisk(bool full = true);

    // The server's clock, in Unix seconds.

    qint64 Now() const;
    void SetClock(qint64 now, bool frozen = false);
    void AdvanceClock(qint64 seconds);

    // Players.

    /// The whole record: the keys of "player/get", and the fields of Player in standin/game/Player.h in lower camel
    /// case.
    Json Player(int playerId = CURRENT) const;
    /// Applies a JSON merge patch, such as {{"admin", true}} or {{"vip", {{"finishTime", t}}}}.
    void PatchPlayer(const Json& patch, int playerId = CURRENT);
    /// Registers a player who owns this account (type 1 is a device, 4 Facebook, 7 Google) and returns their id.
    int CreatePlayer(const QString& accountId, int accountType = 1);

    int Diamonds(int playerId = CURRENT) const { return Player(playerId).at("diamondCount"); }
    int Keys(int playerId = CURRENT) const { return Player(playerId).at("keyCount"); }
    int Coins(int playerId = CURRENT) const { return Player(playerId).at("coinCount"); }
    void SetDiamonds(int count, int playerId = CURRENT) { PatchPlayer({{"diamondCount", count}}, playerId); }
    void SetKeys(int count, int playerId = CURRENT) { PatchPlayer({{"keyCount", count}}, playerId); }
    void SetCoins(int count, int playerId = CURRENT) { PatchPlayer({{"coinCount", count}}, playerId); }

    /// The slots on which the next spins of either wheel land.
    void ScriptWheel(const std::vector<int>& slotNumbers, int playerId = CURRENT);
    /// Takes the accrual in the form that the client gets, less its id.
    void AddAccrual(Json accrual, int playerId = CURRENT);
    void GiveOffer(const QString& offerId, int playerId = CURRENT);
    void GiveVip(qint64 seconds = 86400, int playerId = CURRENT);
    /// Opens and finishes the book's next chapters, at their prices. Needs a registered player, as do GiveOffer and
    /// Call.
    void FinishChapters(int bookId, int count = 1, int playerId = CURRENT);

    /// Calls the API as a player, past the log and the faults. Texts are sent as they are, other values as JSON.
    Json Call(const QString& path, const Json& params = Json::object(), int playerId = CURRENT);

    // Content.

    /// Sets a value of the remote configuration, such as "maintenance" or "adGeneral.fakeAd".
    void SetConfig(const QString& dottedKey, const QString& value);
    /// Applies a JSON merge patch to the rules in content/server/*.json, such as {{"geoIp", {{"country", "RU"}}}}.
    void PatchRules(const Json& patch);
    /// Takes a book.json record, or an array of them. A known id patches that book; a chapter may hold its script as
    /// "text".
    void PatchBooks(const Json& books);
    void SetScript(int chapterId, const QString& script);
    /// Replaces a text file of the packed content, such as "server/descriptors/keys.xml".
    void SetFile(const QString& path, const QString& text);
    /// The same for a file that is not text.
    void SetFileBytes(const QString& path, const QByteArray& bytes);
    /// Serves these bytes as the game's bundle of that name, listed with their hash, checksum and size in the versions
    /// file in place of any bundle of that name.
    void AddBundle(const QString& name, const QByteArray& bytes);

    /// One plain HTTP request, as a client would send it. `target` starts with a slash and is sent as it stands.
    Reply Send(const QByteArray& method, const QByteArray& target, const Json& params = Json::object(),
               const QByteArray& headers = {}) const;
    /// As Send, with a form that is sent as it stands.
    Reply SendForm(const QByteArray& method, const QByteArray& target, const QByteArray& form,
                   const QByteArray& headers = {}) const;
    qint64 ProcessId() const;

private:
    Json Control(const QString& name, Json params, int playerId = CURRENT) const;
    void AddFault(const QString& path, const char* kind, int times, Json details = Json::object());

    QTemporaryDir _dataFolder;
    std::unique_ptr<QProcess> _process;
    int _port = 0;
};

} // namespace Taleon
