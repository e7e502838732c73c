#include "standin/StandInTest.h"

namespace Taleon {
namespace {

// The "code" in a refusal's JSON body. It is separate from the HTTP status, which the test of ids
// below expects to be 400.
constexpr int INVALID_REQUEST_PARAMS = 201;

/// What an editor user or a player sends that no client of ours would: JSON texts too deep or too long for their use,
/// bytes that are no UTF-8, wordings longer than the game's form.
class StandInHostileInput : public StandInTest {
protected:
    // For values that JSON can carry. Bytes that are no UTF-8, or escapes that must arrive exactly
    // as written, go through SendEditor.
    StandIn::Reply PostEditor(const QByteArray& path, const Json& params) {
        return _server.Send("POST", "/editor-api/" + path, params, Authorization());
    }

    // The form goes out as given, so the caller does the percent-encoding. That lets a test choose
    // broken bytes and half escapes.
    StandIn::Reply SendEditor(const QByteArray& path, const QByteArray& form) {
        return _server.SendForm("POST", "/editor-api/" + path, form, Authorization());
    }

    // Logs in on the first call and keeps the token for later ones. The result is a whole header
    // line with its CR LF. Clearing _admin is enough to force a new login.
    QByteArray Authorization() {
        if (_admin.empty()) {
            _admin = _server.Send("POST", "/editor-api/auth/login", {{"login", "admin"}, {"password", "admin"}})
                         .Parsed()["accessToken"];
        }
        return "Authorization: Bearer " + QByteArray::fromStdString(_admin) + "\r\n";
    }

    // The award's items are JSON text inside a string field, so their nesting is met only when the
    // server reads that inner text, not in the request around it. Everything but the items is
    // fixed: the slot is number 0 of its type, which is read back as the first of "diamondsSlots".
    static Json WardrobeSlot(const std::string& info) {
        return {{"langId", 1},      {"slotsType", 1},  {"slotsNumber", 0},  {"awardType", "WARDROBE"},
                {"awardWeight", 5}, {"awardCount", 1}, {"awardInfo", info}, {"startTime", 0},
                {"endTime", 0}};
    }

    // Nested(2) gives "[[]]". The brackets balance, so the text is well-formed JSON at any depth
    // and a refusal can't be put down to bad syntax.
    static std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

    // Access token of the editor's login; empty means that the next Authorization() logs in.
    std::string _admin;
};

TEST_F(StandInHostileInput, AJsonTextDeeperOrLongerThanItsUseIsRefusedAndReadersGoOn) {
    const std::string item = R"({"bookId":1,"actor":"hero","appearances":["Rose"],"clothes":[]})";
    // The same item that is accepted further down, padded with blanks that mean nothing in JSON:
    // only the length can be the reason to refuse it.
    const std::string longItems = "[" + item + std::string(70'000, ' ') + "]";
    struct Case {
        const char* Name;
        QByteArray Path;
        Json Params;
        // Whether the answer's body is plain true; otherwise it must carry the refusal code.
        bool Taken;
    };
    // The good items go to the same slot as the refused ones before them, so the slot must end up
    // holding the good text alone. The deep values in the promo code and the news are likewise
    // JSON inside a string, each read by a path of its own.
    const std::vector<Case> cases{
        {"items nested 140,000 deep", "fortuneWheel/updateWheelSlotByLang", WardrobeSlot(Nested(140'000)), false},
        {"an item nested below its fields", "fortuneWheel/updateWheelSlotByLang",
         WardrobeSlot(R"([{"bookId":1,"clothes":[["a"]]}])"), false},
        {"items of 70 KB", "fortuneWheel/updateWheelSlotByLang", WardrobeSlot(longItems), false},
        {"items as the editor writes them", "fortuneWheel/updateWheelSlotByLang", WardrobeSlot("[" + item + "]"), true},
        {"a pass nested in a promo code",
         "promo/create",
         {{"count", "1"},
          {"limit", "0"},
          {"promoType", "1"},
          {"promo", "DEEP"},
          {"finishDate", "2000000000"},
          {"awardInfo", R"({"bookId":)" + Nested(1000) + "}"}},
         false},
        {"news conditions nested 140,000 deep",
         "news/insert",
         {{"gameNewsModel", Json{{"title", "Deep"}, {"conditions", Nested(140'000)}}.dump()}},
         false},
    };
    for (const Case& test : cases) {
        const StandIn::Reply reply = PostEditor(test.Path, test.Params);
        // A refusal is an object, which never equals true. The body is cut to 200 bytes to keep a
        // failure's message short.
        EXPECT_EQ(reply.Parsed() == true, test.Taken) << test.Name << ": " << reply.Body.left(200).toStdString();
        if (!test.Taken) {
            EXPECT_EQ(reply.Parsed()["code"], INVALID_REQUEST_PARAMS) << test.Name;
        }
    }
    // The first round reads from the server that took the input, the second from one started anew,
    // so readers must cope with the stored data in both states.
    for (int start = 0; start < 2; ++start) {
        const Json slots = Call("fortuneWheel/getSlots");
        EXPECT_EQ(slots["fortuneWheelDescriptor"]["diamondsSlots"][0]["info"], "[" + item + "]");
        EXPECT_TRUE(Call("news/getLastNews").is_array());
        _server.Restart();
    }
}

TEST_F(StandInHostileInput, BytesThatAreNoUtf8AreRefusedByTheirFieldsName) {
    // FF and FE occur nowhere in UTF-8, and the closing C3 opens a two-byte sequence that never
    // gets its second byte.
    const QByteArray notUtf8 = "%FF%FEHi%C3";
    struct Case {
        QByteArray Path;
        QByteArray Form;
        const char* Field;
    };
    // ED A0 80 would encode a surrogate, and C0 AF is an overlong form of a slash; UTF-8 forbids
    // both. In the second case the text itself is good, so one bad field must be enough to refuse
    // the whole save.
    const std::vector<Case> cases{
        {"scripts/save", "chapterId=101&prevHistoryId=0&prevIndex=0&text=" + notUtf8, "text"},
        {"scripts/save", "chapterId=101&prevHistoryId=0&prevIndex=0&text=ok&description=%ED%A0%80", "description"},
        {"books/create", "title=" + notUtf8 + "&language=1", "title"},
        {"chapters/update", "id=101&bookId=1&title=%C0%AF", "title"},
    };
    // Taken before the bad saves and compared after them: a refusal must not leave a new version
    // behind.
    const Json before = PostEditor("scripts/currentSnapshot", {{"chapterId", 101}}).Parsed();
    for (const Case& test : cases) {
        const Json answer = SendEditor(test.Path, test.Form).Parsed();
        EXPECT_EQ(answer["code"], INVALID_REQUEST_PARAMS) << test.Path.toStdString();
        EXPECT_EQ(answer["message"], "\"" + std::string(test.Field) + "\" is not valid UTF-8")
            << test.Path.toStdString();
    }
    EXPECT_EQ(PostEditor("scripts/currentSnapshot", {{"chapterId", 101}}).Parsed(), before);
    // The counterpart that must pass: a four-byte character, an escaped space and two-byte
    // Cyrillic letters.
    const QByteArray fourBytes = "text=%F0%9F%93%96%20%D0%BA%D0%BD%D0%B8%D0%B3%D0%B0";
    EXPECT_EQ(SendEditor("scripts/save", "chapterId=101&prevHistoryId=0&prevIndex=0&" + fourBytes)
                  .Parsed()["current"]["text"],
              "\xF0\x9F\x93\x96 книга");
}

// Whatever an author can write comes back byte for byte: from the editor's paths after a restart, and from the game's.
TEST_F(StandInHostileInput, EveryCharacterOfAScriptComesBackAsItWasSaved) {
    // Collects 0x01 to 0x1F, 31 characters. Line feed is among them, so in the case below the
    // controls after it fall on a line without a speaker.
    std::string controls;
    for (char c = 1; c < 0x20; ++c) {
        controls += c;
    }
    // The two texts with a NUL give their lengths, 31 and 11, because a string built from a bare
    // literal would end at the first NUL.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"a NUL on line 1", std::string("@hero Hi\0there\n@hero The rest.\n", 31)},
        {"a NUL at the end", std::string("@hero Bye\n\0", 11)},
        {"every other control character", "@hero " + controls + "\x7F\n"},
        {"beyond U+FFFF", "@hero \xF0\x9F\x8C\x8A \xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB\n"},
        {"combining marks", "@hero e\xCC\x81 \xD0\xB8\xCC\x86 a\xCC\x8A\xCC\x81\n"},
        {"right to left", "@hero \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xE2\x80\x8F!\n"},
        {"CR and CRLF", "@hero One\r\n@hero Two\rThree\r\n"},
        {"a byte-order mark", "\xEF\xBB\xBF@hero Hi\n\xEF\xBB\xBF"},
    };
    // Id and index 0 stand for no earlier version. Each later save must name the version it
    // follows.
    Json previous = {{"id", 0}, {"index", 0}};
    // The bytes as they stand: a text of the test's own would lose a leading byte-order mark on the way.
    const auto save = [&](const std::string& text) {
        // Percent-encoding turns a NUL into %00 and a plus into %2B, so neither the form's
        // separators nor its rule for plus signs touch the text.
        const QByteArray form = "chapterId=101&prevHistoryId=" + QByteArray::number(previous["id"].get<int>()) +
                                "&prevIndex=" + QByteArray::number(previous["index"].get<int>()) +
                                "&text=" + QByteArray::fromStdString(text).toPercentEncoding();
        return SendEditor("scripts/save", form).Parsed();
    };
    std::vector<int> ids;
    for (const auto& [name, text] : cases) {
        const Json saved = save(text);
        // Stops the test here, since the next save needs the id and index of this answer.
        ASSERT_TRUE(saved.contains("current")) << name << ": " << saved.dump();
        EXPECT_EQ(saved["current"]["text"], text) << name;
        previous = saved["current"];
        ids.push_back(previous["id"]);
    }
    _server.Restart();
    // Makes the next request log in to the restarted server instead of sending the token from
    // before.
    _admin.clear();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Read by id, so every version is checked and not just the latest.
        EXPECT_EQ(PostEditor("scripts/snapshot", {{"snapshotId", ids[i]}}).Parsed()["text"], cases[i].second)
            << cases[i].first;
    }
    // Joined into one script, the marks that stood at an edge move inside: the NUL that ended its
    // text and the byte-order mark that began one now have text on both sides.
    std::string all;
    for (const auto& [name, text] : cases) {
        all += text;
    }
    // Follows the last version saved before the restart, so the history must go on across it.
    const Json saved = save(all);
    const Json published =
        PostEditor("scripts/publish",
                   {{"chapterId", 101}, {"snapshotId", saved["current"]["id"]}, {"engineVersion", 1}})
            .Parsed();
    ASSERT_TRUE(published.contains("text")) << published.dump();
    EXPECT_EQ(published["text"], all);
    // The same text through the game's path, then through the editor's list for the book:
    // publishing must hand on the bytes unchanged to both.
    EXPECT_EQ(Call("scripts/getScriptByDraft", {{"chapterId", 101}})["script"], all);
    EXPECT_EQ(PostEditor("scripts/getScriptsByBook", {{"bookId", 1}}).Parsed()[0]["script"], all);
}

// A form's text is read as browsers write it, whatever its escapes: a plus is a space, an escape of two hex digits a
// byte, and a percent sign that begins none stands for itself, at the end of the text too.
TEST_F(StandInHostileInput, AFormReadsEveryEscapeAsBrowsersWriteIt) {
    // In "%%41" the first percent sign is followed by "%4", which is no pair of hex digits, so it
    // stays, and "%41" then gives "A". "%4" before a blank or at the end has one digit too few and
    // stays as well. The last case puts an escape behind 70,000 plain letters, so a long text must
    // be decoded to its very end.
    const std::vector<std::pair<QByteArray, std::string>> cases{
        {"@hero a+b++c", "@hero a b  c"},
        {"@hero %41%62%2B%25 %c3%a9", "@hero Ab+% \xC3\xA9"},
        {"@hero 100% sure, %zz %4 %%41", "@hero 100% sure, %zz %4 %A"},
        {"@hero ends in %4", "@hero ends in %4"},
        {"@hero ends in %", "@hero ends in %"},
        {"@hero " + QByteArray(70'000, 'a') + "%21", "@hero " + std::string(70'000, 'a') + "!"},
    };
    Json previous = {{"id", 0}, {"index", 0}};
    for (const auto& [encoded, text] : cases) {
        // The text is appended without further encoding; escaping it here would hide the very
        // sequences under test.
        const Json saved =
            SendEditor("scripts/save", "chapterId=101&prevHistoryId=" + QByteArray::number(previous["id"].get<int>()) +
                                           "&prevIndex=" + QByteArray::number(previous["index"].get<int>()) +
                                           "&text=" + encoded)
                .Parsed();
        ASSERT_TRUE(saved.contains("current")) << encoded.left(40).toStdString() << ": " << saved.dump();
        EXPECT_EQ(saved["current"]["text"], text) << encoded.left(40).toStdString();
        previous = saved["current"];
    }
}

// A list of versions holds as many as fit into twice the largest script allowed; a larger script is refused.
TEST_F(StandInHostileInput, AScriptIsHeldToWhatTheGamePlaysAndListsOfVersionsArePagedBySize) {
    // 4,194,304 bytes. A list of versions may therefore hold 8,388,608 bytes of text.
    constexpr std::size_t LARGEST = std::size_t{4} << 20;
    Json previous = {{"id", 0}, {"index", 0}};
    // Lines of a thousand letters, as many bytes in all as asked.
    const auto script = [](std::size_t bytes, char letter) {
        // The prefix takes 8 bytes, so the letter that tells the versions apart first stands at
        // index 8, where the checks below look.
        std::string text = "@author ";
        while (text.size() < bytes) {
            // Puts a line feed at positions 999, 1999 and so on, which keeps the lines far below
            // the limit on a line's length. Only the size of the whole script is then at stake.
            text += text.size() % 1000 == 999 ? '\n' : letter;
        }
        return text;
    };
    // Does not move "previous" on; the caller does so after a save that was stored.
    const auto save = [&](std::size_t bytes, char letter) {
        return PostEditor("scripts/save", {{"chapterId", 101},
                                           {"prevHistoryId", previous["id"]},
                                           {"prevIndex", previous["index"]},
                                           {"text", script(bytes, letter)}})
            .Parsed();
    };
    previous = PostEditor("scripts/save", {{"chapterId", 101}, {"prevHistoryId", 0}, {"prevIndex", 0}, {"text", "@a"}})
                   .Parsed()["current"];
    const Json refused = save(LARGEST + 1, 'x');
    EXPECT_EQ(refused["code"], INVALID_REQUEST_PARAMS);
    EXPECT_EQ(refused["message"], "the script is longer than the game plays: at most 4 MB");
    // Two of the largest fill a list, so that after a short one the oldest is left out.
    for (const auto& [bytes, letter] :
         {std::pair(LARGEST, 'a'), std::pair(LARGEST, 'b'), std::pair(std::size_t{100}, 'c')}) {
        const Json saved = save(bytes, letter);
        // A save that names the wrong predecessor would not extend the history as the list below
        // expects.
        ASSERT_EQ(saved["conflicting"], false);
        // Keeps the two numbers only and drops the answer's script of up to 4 MB.
        previous = {{"id", saved["current"]["id"]}, {"index", saved["current"]["index"]}};
    }
    const Json page = PostEditor("scripts/snapshots", {{"chapterId", 101}, {"limit", 1000}}).Parsed();
    // Newest first: "c" and "b" take 100 + 4,194,304 bytes. Adding "a" would make 8,388,708, which
    // is 100 over the limit, so the list ends at two although 1000 were asked for.
    ASSERT_EQ(page["snapshots"].size(), 2);
    EXPECT_EQ(page["snapshots"][0]["text"].get<std::string>()[8], 'c');
    EXPECT_EQ(page["snapshots"][1]["text"].get<std::string>()[8], 'b');
    EXPECT_EQ(page["current"]["id"], page["snapshots"][0]["id"]);
    // The game's book list carries no script.
    EXPECT_LT(Call("books/all").dump().size(), LARGEST);
}

// A line that the game would skip, or that no bubble shows, keeps the script out, with the line's number; one at the
// limit is stored. The save's answer names what the database holds: its length in UTF-16 units and its SHA-256.
TEST_F(StandInHostileInput, AScriptWithALineTheGameDoesNotReadIsRefusedByItsNumber) {
    // Gives "*x" followed by the asked number of one-letter words: command(2) is "*x a a" and a
    // line feed.
    const auto command = [](int words) {
        std::string line = "*x";
        for (int i = 0; i < words; ++i) {
            line += " a";
        }
        return line + "\n";
    };
    const std::string wave = "\xF0\x9F\x8C\x8A";
    std::string waves;
    // Each wave is four bytes in UTF-8 but two UTF-16 units, so 49,999 of them make 99,998 units
    // and "ab" fills the line to exactly 100,000.
    for (int i = 0; i < 49'999; ++i) {
        waves += wave;
    }
    struct Case {
        const char* Name;
        std::string Text;
        const char* Refusal; ///< None: stored.
    };
    // After a line of speech, 1998 words reach the limit of 2000 tokens, so the start of the
    // command counts for two. After another command line one more is counted, and the same 1998
    // words are too many. The CR of a CR LF does not count towards a line's length. Refused texts
    // have their long line second, so that the number in the message is checked too.
    const std::vector<Case> cases{
        {"the most tokens", "@a Hi\n" + command(1998), nullptr},
        {"one token more", "@a Hi\n" + command(1999),
         "line 2 holds more tokens than the game reads in a line: at most 2000"},
        {"a command line after a command line starts at one", "*x\n" + command(1998),
         "line 2 holds more tokens than the game reads in a line: at most 2000"},
        {"the longest line, in UTF-16 units", waves + "ab\n", nullptr},
        {"one unit more", "\n" + waves + "abc",
         "line 2 is longer than the game shows: 100001 characters, at most 100000"},
        {"the longest line, ended by CR LF", waves + "ab\r\n@a Hi\n", nullptr},
        {"a command ending in a lone CR at the end of the text", "@author Hi\n*set $a = 1\r", nullptr},
        {"a command ending in a lone & at the end of the text", "@author Hi\n*set $a = 1 &", nullptr},
        {"a command ending in a lone . at the end of the text", "@author Hi\n*set $a = 1 .", nullptr},
    };
    Json previous = {{"id", 0}, {"index", 0}};
    std::string lastStored;
    for (const Case& test : cases) {
        const Json answer = PostEditor("scripts/save", {{"chapterId", 101},
                                                        {"prevHistoryId", previous["id"]},
                                                        {"prevIndex", previous["index"]},
                                                        {"text", test.Text}})
                                .Parsed();
        if (test.Refusal) {
            EXPECT_EQ(answer["code"], INVALID_REQUEST_PARAMS) << test.Name;
            EXPECT_EQ(answer["message"], test.Refusal) << test.Name;
            // "previous" still names the last stored version, which is what the next save has to
            // follow.
            continue;
        }
        ASSERT_TRUE(answer.contains("current")) << test.Name << ": " << answer.dump();
        previous = answer["current"];
        EXPECT_EQ(previous["text"], test.Text) << test.Name;
        lastStored = test.Text;
    }
    // The current version must be the last accepted text, whatever was refused in between.
    EXPECT_EQ(PostEditor("scripts/currentSnapshot", {{"chapterId", 101}}).Parsed()["text"], lastStored);
}

TEST_F(StandInHostileInput, AWordingIsHeldToTheGamesFormAndPagesFilterAsBefore) {
    const Json all = PostEditor("suggestTranslation/getAll", {{"currentPage", 1}, {"pageSize", 1000}}).Parsed();
    // The number of suggestions before any is sent; the count after the sends is compared with it.
    ASSERT_EQ(all["suggests"].size(), 51);
    // Serves twice: the new suggestions copy its book, chapter and language, and the filters below
    // look for its values, so they have rows to find.
    const Json like = all["suggests"][0];
    // Takes UTF-16 because that is how the limits are counted, and converts to UTF-8 for the
    // request.
    const auto send = [&](const std::u16string& wording, const std::u16string& line) {
        return Post("suggestTranslation/send",
                    {{"version", "2.4.1"},
                     {"bookId", like["bookId"]},
                     {"chapterIndex", like["chapterIndex"]},
                     {"chapterId", like["chapterId"]},
                     {"currentStep", 1},
                     {"suggestText", QString::fromStdU16String(wording).toStdString()},
                     {"originalText", QString::fromStdU16String(line).toStdString()},
                     {"langId", like["langId"]}},
                    VeteranToken())
            .Parsed();
    };
    // The game counts UTF-16 units: a letter beyond the basic plane is two.
    EXPECT_EQ(send(std::u16string(1000, u'я'), u"Line"), true);
    // 998 letters and a surrogate pair make 1000 units and pass. One letter more makes 1001 units
    // and is refused, though it is only 1000 characters.
    EXPECT_EQ(send(std::u16string(998, u'я') + u"\U0001F4D6", u"Line"), true);
    EXPECT_EQ(send(std::u16string(999, u'я') + u"\U0001F4D6", u"Line")["code"], INVALID_REQUEST_PARAMS);
    // The original line has a limit of its own: 2001 units are refused even with a short wording.
    EXPECT_EQ(send(u"Short", std::u16string(2001, u'a'))["code"], INVALID_REQUEST_PARAMS);

    // Every filtered page holds what filtering the whole list gives, in the same order, three to a page.
    const Json everything = PostEditor("suggestTranslation/getAll", {{"currentPage", 1}, {"pageSize", 1000}}).Parsed();
    // Two more than before: the two accepted wordings are there, the two refused ones are not.
    ASSERT_EQ(everything["suggests"].size(), 53);
    struct Filter {
        QByteArray Path;
        // Pairs of the request's parameter and the row's field that it is compared with.
        std::vector<std::pair<const char*, const char*>> Fields;
    };
    const std::vector<Filter> filters{
        {"suggestTranslation/getByStatus", {{"status", "status"}}},
        {"suggestTranslation/getByBook", {{"bookId", "bookId"}}},
        {"suggestTranslation/getByLang", {{"langId", "langId"}}},
        {"suggestTranslation/getByStatusAndBook", {{"status", "status"}, {"bookId", "bookId"}}},
        {"suggestTranslation/getByStatusAndLang", {{"status", "status"}, {"langId", "langId"}}},
        {"suggestTranslation/getByBookAndChapter", {{"bookId", "bookId"}, {"chapterIndex", "chapterIndex"}}},
        {"suggestTranslation/getBy", {{"status", "status"}, {"bookId", "bookId"}, {"chapterIndex", "chapterIndex"}}},
    };
    constexpr int PAGE = 3;
    for (const Filter& filter : filters) {
        Json params = {{"pageSize", PAGE}};
        Json expected = Json::array();
        for (const auto& [param, field] : filter.Fields) {
            params[param] = like[field];
        }
        for (const Json& row : everything["suggests"]) {
            // A row belongs to the expected list only if it agrees with the sample in every field
            // of the filter.
            if (std::ranges::all_of(filter.Fields,
                                    [&](const auto& pair) { return row[pair.second] == like[pair.second]; })) {
                expected.push_back(row);
            }
        }
        Json found = Json::array();
        // Rounds up: 7 rows at 3 to a page give (7 + 2) / 3 = 3 pages.
        const int pages = static_cast<int>((expected.size() + PAGE - 1) / PAGE);
        // Goes one page past the end. That page must still report the same number of pages and add
        // no rows, or the comparison below fails.
        for (int page = 1; page <= pages + 1; ++page) {
            params["currentPage"] = page;
            const Json answer = PostEditor(filter.Path, params).Parsed();
            EXPECT_EQ(answer["pages"], std::max(1, pages)) << filter.Path.toStdString();
            for (const Json& row : answer["suggests"]) {
                found.push_back(row);
            }
        }
        // Arrays compare element by element, so a row that is lost, repeated between two pages or
        // out of order shows up here.
        EXPECT_EQ(found, expected) << filter.Path.toStdString();
    }
}

// A number is read as written: an id past what the server counts is refused, never wrapped into another book's,
// chapter's or user's id, and nothing is stored under it.
TEST_F(StandInHostileInput, AnIdPastTheServersRangeIsRefusedAndNeverWrapped) {
    // 2^32 + 1: cut to 32 bits it would become 1, the id of a real book and user.
    const std::string wrapsToOne = "4294967297";
    // 2^32 + 2001, which would become chapter 2001.
    const std::string wrapsTo2001 = "4294969297";
    // Counts the characters of book 1, where a wrapped book id would have put the new one.
    const auto cast = [&] { return PostEditor("characters/byBook", {{"bookId", 1}}).Parsed().size(); };
    const std::size_t castBefore = cast();
    // The ids arrive in different ways: in a list beside a good id, negative, as a field of JSON
    // text, as a number with an exponent (2001.0e10 is 20,010,000,000,000) and as a plain
    // parameter. One bad id in a list refuses the whole list.
    const std::pair<const char*, Json> cases[] = {
        {"user/getByIds", {{"ids", "[" + wrapsToOne + "]"}}},
        {"user/getByIds", {{"ids", "[1, -" + wrapsToOne + "]"}}},
        {"characters/create", {{"character", R"({"name":"probe","bookId":)" + wrapsToOne + "}"}}},
        {"characters/create", {{"character", R"({"name":"probe","bookId":1,"parentId":)" + wrapsToOne + "}"}}},
        {"characters/update", {{"character", R"({"name":"probe","bookId":1,"id":)" + wrapsToOne + "}"}}},
        {"testVariables/save", {{"testVariables", R"({"chapterId":)" + wrapsTo2001 + "}"}}},
        {"testVariables/save", {{"testVariables", R"({"chapterId":2001.0e10})"}}},
        {"chapters/getById", {{"id", wrapsTo2001}, {"bookId", 20}}},
        {"fortuneWheel/updateWheelSlotByLang", WardrobeSlot(R"([{"bookId":)" + wrapsToOne + R"(,"actor":"hero"}])")},
        {"promo/create",
         {{"count", "1"},
          {"limit", "0"},
          {"promoType", "1"},
          {"promo", "WIDE"},
          {"finishDate", "2000000000"},
          {"awardInfo", R"({"bookId":)" + wrapsToOne + "}"}}},
    };
    for (const auto& [path, params] : cases) {
        SCOPED_TRACE(path + params.dump());
        const StandIn::Reply reply = PostEditor(path, params);
        EXPECT_EQ(reply.Status, 400);
        EXPECT_EQ(reply.Parsed()["code"], INVALID_REQUEST_PARAMS);
        EXPECT_FALSE(reply.Parsed()["message"].get<std::string>().empty());
    }
    EXPECT_EQ(cast(), castBefore);
    // Null means that no variables are stored for the chapter that both bad saves could have hit.
    EXPECT_EQ(PostEditor("testVariables/get", {{"chapterId", 2001}}).Parsed(), nullptr);
    EXPECT_EQ(PostEditor("user/getByIds", {{"ids", "[1]"}}).Parsed()[0]["login"], "admin") << "an id in range is read";
}

} // namespace
} // namespace Taleon
