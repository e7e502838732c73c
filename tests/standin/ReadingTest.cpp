#include "standin/StandInTest.h"

#include <sqlite3.h>

namespace Taleon {
namespace {

class StandInReading : public StandInTest {
protected:
    void Save(int chapterId, int step, const Json& state) {
        CallBook("progress/update", {{"chapterId", chapterId}, {"step", step}, {"state", state}});
    }
};

TEST_F(StandInReading, ASavedPositionOutlivesARestartWithItsKeysInOrder) {
    EXPECT_EQ(CallBook("progress/read")["bookProgress"]["storyState"], Json::object());
    const Json state = {{"zebra", "a+b & c=d%"}, {"apple", std::string(20'000, 'x')}};
    Save(5001, 7, state);
    CallBook("progress/stop", {{"step", 9},
                               {"canSave", "False"},
                               {"state", Json::object()},
                               {"cutscenes", {{"cutscenes", {{"pier", {"bPier^lamp+boat"}}}}}}});

    _server.Restart();
    const Json resumed = CallBook("progress/read");
    EXPECT_EQ(resumed["chapterProgress"]["currentStep"], 7);
    EXPECT_EQ(resumed["bookProgress"]["storyState"].dump(), state.dump());
    EXPECT_EQ(CallBook("cutscene/getByPlayerAndBook").dump(), R"({"cutscenes":{"Pier":["bPier^lamp+boat"]}})");
    EXPECT_EQ(Call("scripts/getAvailableCutscenes")["cutsceneInfos"].back()["cutscenes"].dump(),
              R"({"Pier":["bPier^lamp+boat"]})");
}

// A player's story states are kept apart from the rest of the record: a request reads those that it answers with, and
// what it reads does not grow with the states that the player keeps. A record of an earlier version, which holds its
// states, is read as it was and moved apart at the start.
TEST_F(StandInReading, ARequestReadsOnlyTheStoryStatesThatItUses) {
    constexpr int FIRST = 60;
    constexpr int STATES = 8;
    constexpr std::size_t STATE_BYTES = std::size_t{256} << 10;
    Json books = Json::array();
    for (int book = FIRST; book < FIRST + STATES; ++book) {
        books.push_back({{"id", book}, {"title", {{"en", "Shore"}}}, {"chapters", {{{"text", "@hero Hi.\n"}}}}});
    }
    _server.PatchBooks(books);
    const auto stateOf = [](int book) {
        return Json{{"variables", {{"v", std::to_string(book) + std::string(STATE_BYTES, 'x')}}}};
    };
    for (int book = FIRST; book < FIRST + STATES; ++book) {
        Call("progress/read", {{"bookId", book}});
        Call("progress/updateStoryState", {{"bookId", book}, {"state", stateOf(book)}});
    }
    Call("progress/updateGlobal", {{"state", {{"variables", {{"met", "yes"}}}}}});
    const auto bytesRead = [&](const QString& path, const Json& params) {
        const auto before = _server.Send("POST", "/test/playerBytesRead").Parsed().get<std::int64_t>();
        const Json answer = Call(path, params);
        return std::pair(_server.Send("POST", "/test/playerBytesRead").Parsed().get<std::int64_t>() - before, answer);
    };
    const auto expectStates = [&] {
        const auto [player, card] = bytesRead("player/get", Json::object());
        EXPECT_LT(player, STATE_BYTES / 8);
        EXPECT_EQ(card["id"], _player);
        const auto [one, progress] = bytesRead("progress/getBookProgress", {{"bookId", FIRST + 3}});
        EXPECT_GE(one, STATE_BYTES);
        EXPECT_LT(one, 2 * STATE_BYTES);
        EXPECT_EQ(progress["storyState"], stateOf(FIRST + 3));
        const auto [all, everything] = bytesRead("progress/getProgress", Json::object());
        EXPECT_GE(all, STATES * STATE_BYTES);
        ASSERT_EQ(everything["books"].size(), STATES);
        EXPECT_EQ(everything["books"][STATES - 1]["storyState"], stateOf(FIRST + STATES - 1));
        EXPECT_EQ(Call("progress/read", {{"bookId", FIRST}})["globalVarsState"]["variables"]["met"], "yes");
    };
    expectStates();
    _server.Restart();
    expectStates();

    // As an earlier version stored it: the states in the record.
    _server.Stop();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((_server.DataFolder() + "/standin.db").toUtf8().constData(), &database), SQLITE_OK);
    for (const char* sql :
         {"UPDATE players SET record = json_set(record, '$.globalVariables', json((SELECT state FROM storyStates WHERE "
          "player = players.id AND book = 0))) WHERE id IN (SELECT player FROM storyStates WHERE book = 0)",
          "UPDATE players SET record = (SELECT json_set(players.record, '$.books', "
          "json_group_array(json_set(book.value, "
          "'$.storyState', json(state.state), '$.stateAtChapterStart', json(start.state)))) FROM "
          "json_each(players.record, "
          "'$.books') AS book JOIN storyStates AS state ON state.player = players.id AND state.book = "
          "json_extract(book.value, '$.bookId') AND state.kind = 'storyState' JOIN storyStates AS start ON "
          "start.player = "
          "players.id AND start.book = state.book AND start.kind = 'stateAtChapterStart') WHERE id IN (SELECT player "
          "FROM "
          "storyStates)",
          "DELETE FROM storyStates"}) {
        ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    }
    sqlite3_close(database);
    _server.Start();
    expectStates();
}

// A path that only passes a stored state on sends it as stored, unparsed: the very bytes that a parse and a fresh write
// would send, whatever the state holds, however the game wrote it.
TEST_F(StandInReading, AStoredStateIsPassedOnAsStoredWithoutBeingParsed) {
    const std::string sent =
        R"({"zebra" : 1.50, "apple": [1E2, -0.0, 18446744073709551615, -9223372036854775808, []], )"
        R"("said": "\"\\\/\u00e9\ud83d\ude00\u0001 & = +", "empty": {}, "deep": {"a": {"b": [true, false, null]}}})";
    const std::string written = Json::parse(sent).dump();
    CallBook("progress/read");
    CallBook("progress/updateStoryState", {{"state", sent}});
    Call("progress/updateGlobal", {{"state", R"({"variables": {"met": "yes", "n": 2.50}})"}});
    const auto parsed = [&] { return _server.Send("POST", "/test/statesParsed").Parsed().get<std::int64_t>(); };
    const auto answer = [&](const QByteArray& path, const Json& params) {
        return _server.Send("POST", "/test/api/" + path, params).Body.toStdString();
    };

    const std::int64_t before = parsed();
    const std::pair<std::string, std::string> passedOn[] = {
        {answer("progress/getBookProgress", {{"bookId", BOOK}}), written},
        {answer("progress/getProgress", Json::object()), written},
        {answer("progress/read", {{"bookId", BOOK}}), written},
        {answer("progress/getBookProgress", {{"bookId", 1}}), "{}"},
    };
    EXPECT_EQ(parsed(), before);
    for (const auto& [text, state] : passedOn) {
        EXPECT_EQ(text, Json::parse(text).dump());
        EXPECT_NE(text.find(R"("storyState":)" + state), std::string::npos) << text;
    }
    EXPECT_EQ(Json::parse(passedOn[1].first)["books"][0]["storyState"], Json::parse(sent));
    EXPECT_EQ(Json::parse(passedOn[2].first)["globalVarsState"].dump(), R"({"variables":{"met":"yes","n":2.5}})");
    // A path that uses the state reads it.
    CallBook("progress/replay");
    EXPECT_GT(parsed(), before);
}

TEST_F(StandInReading, ResentRequestsChargeAndPayOnce) {
    CallBook("progress/read");
    const Json finished = CallBook("progress/finish", {{"state", {{"n", 1}}}});
    EXPECT_EQ(finished["bookProgress"]["currentChapterId"], 5001);
    EXPECT_EQ(CallBook("progress/finish", {{"state", {{"n", 1}}}}), finished);
    Save(5001, 3, {{"n", "late"}});

    for (int send = 0; send < 2; ++send) {
        EXPECT_EQ(CallBook("progress/takeAward", {{"chapterId", 5001}, {"isDouble", "False"}})["diamondCount"],
                  StandIn::START_DIAMONDS + 2);
        EXPECT_EQ(CallBook("progress/read")["bookProgress"].dump(),
                  R"({"bookId":50,"currentChapterId":5002,"finishedChaptersCount":1,"storyState":{"n":1}})");
    }
    EXPECT_EQ(_server.Keys(), StandIn::START_KEYS - KEY_PRICE);
    EXPECT_EQ(_server.Player()["level"], 1);
}

// The reader has read on since: the finish sent again names its chapter, answers its award, and leaves the chapter
// being read, and the state, alone.
TEST_F(StandInReading, AFinishSentAgainAfterReadingOnFinishesOnlyItsOwnChapter) {
    CallBook("progress/read");
    CallBook("progress/finish", {{"chapterId", 5001}, {"state", {{"n", 1}}}});
    CallBook("progress/read");
    Save(5002, 4, {{"n", 2}});

    const Json again = CallBook("progress/finish", {{"chapterId", 5001}, {"state", {{"n", 1}}}});
    EXPECT_EQ(again["award"], 2);
    EXPECT_EQ(again["chapterProgress"]["chapterId"], 5001);
    const Json book = CallBook("progress/getBookProgress");
    EXPECT_EQ(book["currentChapterId"], 5002);
    EXPECT_EQ(book["storyState"], Json({{"n", 2}}));
    EXPECT_EQ(_server.Player()["level"], 1);
    EXPECT_EQ(CallBook("progress/finish", {{"chapterId", 5002}, {"state", {{"n", 3}}}})["chapterProgress"]["status"], 0)
        << "the current chapter is finished as before";
}

TEST_F(StandInReading, RefusedRequestsChangeNothing) {
    const std::string token = VeteranToken();
    _server.FinishChapters(BOOK);
    _server.SetKeys(1);
    const Json before = _server.Player();

    const std::string tooDeep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::tuple<const char*, Json, int> cases[] = {
        {"progress/read", {{"bookId", BOOK}}, 1001},
        {"progress/read", {{"bookId", "5x"}}, 201},
        {"progress/read", Json::object(), 201},
        {"progress/read", {{"bookId", 777}}, 401},
        {"progress/updateStoryState", {{"bookId", BOOK}, {"state", "{"}}, 201},
        {"progress/updateStoryState", {{"bookId", BOOK}, {"state", tooDeep}}, 201},
        {"progress/finish", {{"bookId", BOOK}, {"state", "{}"}, {"cutscenes", {{"cutscenes", 5}}}}, 201},
        {"progress/nothing", Json::object(), 401},
    };
    for (const auto& [path, params, code] : cases) {
        const StandIn::Reply reply = Post(path, params, token);
        EXPECT_GE(reply.Status, 400) << path;
        EXPECT_EQ(reply.Parsed()["code"], code) << path;
    }
    EXPECT_EQ(_server.Player(), before);
}

TEST_F(StandInReading, AReplayStartsFromTheChaptersFirstStateAndCostsKeysButNoDiamonds) {
    _server.SetKeys(10);
    CallBook("progress/read");
    CallBook("progress/finish", {{"state", {{"n", 1}}}});
    CallBook("progress/read");
    Save(5002, 4, {{"n", 2}});
    EXPECT_EQ(CallBook("progress/replay")["bookProgress"]["storyState"]["n"], 1);
    CallBook("progress/replay");
    EXPECT_EQ(_server.Keys(), 10 - 2 * KEY_PRICE);

    _server.FinishChapters(BOOK, 2);
    CallBook("progress/replay");
    const Json anew = CallBook("progress/replayBook")["bookProgress"];
    EXPECT_EQ(anew.dump(), R"({"bookId":50,"currentChapterId":5001,"finishedChaptersCount":0,"storyState":{}})");
    _server.FinishChapters(BOOK, 3);
    EXPECT_EQ(_server.Diamonds(), StandIn::START_DIAMONDS - DIAMOND_PRICE);
    EXPECT_EQ(_server.Player()["level"], 3);
}

TEST_F(StandInReading, AFullOfferOrADailyPassPaysTheKeys) {
    _server.SetKeys(0);
    _server.PatchRules({{"bookOffers", {{{"offerType", 1}, {"percent", 100}, {"endDate", NOON + 60}}}},
                        {"promoCodes", {{"DAYPASS", {{"bookId", BOOK}}}}}});
    _server.FinishChapters(BOOK, 2);
    _server.AdvanceClock(60);
    EXPECT_THROW(CallBook("progress/replay"), std::runtime_error);

    Call("promo/apply", {{"promo", "DAYPASS"}});
    EXPECT_EQ(CallBook("dailyPass/getDailyPass")["status"], 0);
    CallBook("progress/replay");
    EXPECT_EQ(CallBook("dailyPass/getDailyPass")["status"], 1);
    _server.AdvanceClock(DAY);
    EXPECT_TRUE(CallBook("dailyPass/getDailyPass").is_null());
}

TEST_F(StandInReading, KeysGrowBackFromTheMomentOfSpendingUpToTheLimit) {
    const auto keysAfter = [&](qint64 seconds) {
        _server.AdvanceClock(seconds);
        return Call("player/addFreeKey")["keyCount"];
    };
    _server.AdvanceClock(DAY);
    _server.FinishChapters(BOOK, 2);
    EXPECT_EQ(keysAfter(1799), 1);
    EXPECT_EQ(keysAfter(1), 2);
    EXPECT_EQ(keysAfter(DAY), 3);
}

TEST_F(StandInReading, TheCatalogSpeaksTheReadersLanguageAndHidesDrafts) {
    Call("lang/updateLang", {{"lang", 0}});
    EXPECT_EQ(Call("books/released").back()["book"]["title"], "Причал");
    Call("lang/updateLang", {{"lang", 4}});
    EXPECT_EQ(Call("books/released").back()["book"]["title"], "Pier");

    _server.PatchBooks({{"id", BOOK}, {"status", 0}});
    EXPECT_NE(Call("books/all").back()["book"]["id"], BOOK);
    EXPECT_THROW(Call("scripts/getScriptByDraft", {{"chapterId", 5001}, {"useDraft", "True"}}), std::runtime_error);
    EXPECT_EQ(_server.Call("books/all", Json::object(), StandIn::ADMIN).back()["book"]["id"], BOOK);
}

} // namespace
} // namespace Taleon
