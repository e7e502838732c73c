#pragma once

#include "support/StandIn.h"

namespace Taleon {

/// A server with a frozen clock, one registered player, and a small book whose chapters are free, for keys and for
/// diamonds.
class StandInTest : public testing::Test {
protected:
    using Json = StandIn::Json;

    static constexpr int BOOK = 50;
    static constexpr int KEY_PRICE = 2;
    static constexpr int DIAMOND_PRICE = 20;
    static constexpr qint64 DAY = 86400;
    static constexpr qint64 NOON = 20'000 * DAY + DAY / 2;

    static constexpr const char* SCRIPT = R"(*saveCutscene name=bPier group=Pier shown="lamp+boat"
*inventory RedDress red_dress 5
*if $brave
  *choice Well?
  *option Jump product=decoy | price = 15 product="jump"
  *option Wait
  *end
*end
)";

    void SetUp() override {
        const Json chapters = {
            {{"text", SCRIPT}}, {{"price", KEY_PRICE}, {"priceType", 0}}, {{"price", DIAMOND_PRICE}, {"priceType", 2}}};
        _server.PatchBooks({{"id", BOOK}, {"title", {{"en", "Pier"}, {"ru", "Причал"}}}, {"chapters", chapters}});
        _server.SetClock(NOON, true);
        _player = _server.CreatePlayer("phone");
    }

    Json Call(const QString& path, const Json& params = Json::object()) { return _server.Call(path, params); }

    /// Calls a path about the small book.
    Json CallBook(const QString& path, Json params = Json::object()) {
        params["bookId"] = BOOK;
        return Call(path, params);
    }

    /// As the game sends it: through the log and the faults, with a token.
    StandIn::Reply Post(const QByteArray& path, const Json& params = Json::object(), const std::string& token = "") {
        return _server.Send("POST", "/api/" + path, params,
                            "Authorization: Bearer " + QByteArray::fromStdString(token) + "\r\n");
    }

    Json Login(const char* id, const char* password) {
        return Post("auth/login", {{"userId", id}, {"password", password}}).Parsed();
    }
    std::string VeteranToken() { return Login("2", "veteran")["tokenPair"]["accessToken"]; }

    StandIn _server;
    int _player = 0;
};

} // namespace Taleon
