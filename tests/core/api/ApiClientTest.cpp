/*
 * Runs the client against a stub web server on loopback and checks what it sends, when it sends
 * again and how it reports failure. The fixture gives the client a fresh token pair and collects
 * its error and retry events. A test then queues answers, sends, waits for the result or the
 * failure, and looks at the requests the server kept. The last queued answer repeats, so the
 * client's retry rules, not the queue's length, decide how many sends there are.
 */
#include "core/api/ApiClient.h"

#include "core/api/StubServer.h"
#include "core/logging/LogLines.h"
#include "core/util/TimeUtils.h"
#include "platform/async/FrameClock.h"
#include "support/HeldPool.h"

namespace Taleon {
namespace {

using testing::ElementsAre;

constexpr int HOUR = 3600;

struct Resolver : IApiTokenResolver {
    // An empty std::function throws when called, so a test that reaches the resolver without
    // setting Login does not pass for a successful login.
    Promise<bool> Resolve() override { return Login(); }

    std::function<Promise<bool>()> Login;
};

// secondsLeft applies to the access token alone; the refresh token gets a day. A renewal is due
// once fewer than 60 seconds are left, so 59 forces one at the next request and HOUR does not.
Ref<TokenPair> PairOf(const QString& name, int secondsLeft) {
    return New<TokenPair>(name + "-access", name + "-refresh", TimeUtils::Now() + secondsLeft,
                          TimeUtils::Now() + 24 * HOUR);
}

class Api : public StubServerTest {
protected:
    Api() {
        _client->Init(_server.Url(), "16.0", true);
        _client->SetTokenPair(PairOf("old", HOUR));
        _client->AddOnError(this, [this] { ++_errors; });
        _client->AddOnRetry(this, [this](const Ref<ApiRequest>& /*request*/, bool retrying) {
            // Both lists grow by one at each event, so equal indices describe the same event until
            // a test clears one of them alone.
            _retries.push_back(retrying);
            _troubles.push_back(_client->RetryTrouble());
        });
    }

    static ApiRequest::Builder Get() { return ApiRequest::Create("get"); }
    Task<bool> Send(const ApiRequest::Builder& request, BuildType type = BuildType::CLIENT) {
        return _client->Request<bool>(request.Build(), type);
    }

    std::shared_ptr<LogLines> _log = LogLines::Start();
    Ref<Resolver> _resolver = New<Resolver>();
    Ref<ApiClient> _client = New<ApiClient>(_resolver);
    int _errors = 0;
    std::vector<bool> _retries;
    /// What the client named as the cause at each retry event.
    std::vector<ServerTrouble> _troubles;
};

// Repeating a name replaces its value but keeps its place, so z comes first, as False. An empty
// optional is left out, while an empty string is sent as "empty=". The enum goes as its number,
// the list and the map as percent-encoded JSON.
TEST_F(Api, PostsTheFormByteForByte) {
    const OrderedMap<QString, int> layers{{"Zed", 1}, {"FACE_SPECIAL", 2}};
    EXPECT_TRUE(Await(Send(Get()
                               .AddParam("z", true)
                               .AddParam("name", "Ёж a+b&c")
                               .AddParam("gone", std::optional<int>())
                               .AddParam("z", false)
                               .AddParam("yes", std::optional(true))
                               .AddParam("f", 0.1F)
                               .AddParam("empty", QString())
                               .AddParam("type", BuildType::EDITOR)
                               .AddParam("ids", std::vector{1, 2})
                               .AddParam("map", layers))));

    const StubServer::Request& sent = _server.Requests.at(0);
    EXPECT_TRUE(sent.Head.startsWith("POST /get "));
    // Map keys are camel-cased: leading capitals are lowered until one is followed by something
    // else. Zed becomes zed, but the E before the underscore stops the run, giving facE_SPECIAL.
    EXPECT_EQ(sent.Body, "z=False&name=%D0%81%D0%B6%20a%2Bb%26c&yes=True&f=0.1&empty=&type=1&ids=%5B1%2C2%5D"
                         "&map=%7B%22zed%22%3A1%2C%22facE_SPECIAL%22%3A2%7D");
    EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(sent.Header("Version"), "16.0");
    EXPECT_EQ(sent.Header("Authorization"), "Bearer old-access");
    // AddParams refuses a name that is already there, where AddParam would replace it.
    EXPECT_THROW(Get().AddParam("Zed", 0).AddParams(layers), ArgumentException);
}

// A chapter's text of megabytes, as a save sends it: its form is made on a pool thread, byte for byte what the main
// thread would have made, and the log shows the text cut.
TEST_F(Api, ALongFormIsMadeOnAPoolThreadByteForByteAndLoggedCut) {
    // One copy is 19 UTF-16 units, the last character taking two, so the text has 380,000. That is
    // also the number the log must give in place of the whole text.
    const QString text = QString("Mary: Ёж a+b&c=%\n\U0001F30A").repeated(20000);
    ASSERT_GE(text.size(), FormRequest::LONG_FORM_CHARACTERS);
    Task<bool> sent;
    {
        const HeldPool held;
        sent = Send(Get().AddParam("id", 7).AddParam("text", text));
        // The held pool's work never ends while it is held: the clock waits for it only a moment, and then waits
        // again for the request in flight once the pool goes on, so that no time-out passes while the form is sent.
        SetPatience(0.2);
        Step(3);
        EXPECT_TRUE(_server.Requests.empty()) << "the form was made on the main thread";
    }
    SetPatience(15);
    EXPECT_TRUE(Await(sent));
    ASSERT_EQ(_server.Requests.size(), 1U);
    EXPECT_EQ(_server.Requests[0].Body, "id=7&text=" + Http::Encode(text));
    EXPECT_TRUE(_log->Text.contains(QString("(%1 characters)").arg(text.size())));
    EXPECT_LT(_log->Text.size(), 10000);
}

TEST_F(Api, WithTheServerDownADefaultRequestGoesOut31TimesAndRaisesOneError) {
    _server.Stop();

    EXPECT_TRUE(FailureOf<ApiException>(Send(Get())).FromNetwork());
    // A stopped server keeps no requests, so the sends are counted by their log lines: the first
    // one and 30 retries. A retry event belongs to a resend, hence 30 of them and none for the
    // last failure.
    EXPECT_EQ(_log->Text.count("|Connection error|"), 31);
    EXPECT_EQ(_retries, std::vector(30, true));
    EXPECT_EQ(_troubles, std::vector(30, ServerTrouble::UNREACHABLE));
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(_client->LastWebRequestResult(), WebRequestResult::CONNECTION_ERROR);
}

TEST_F(Api, ADroppedConnectionCostsExactlyOneSend) {
    _server.Answers = {{"", StubServer::Answer::DROP}};
    EXPECT_TRUE(FailureOf<ApiException>(Send(Get().MaxRetryCount(2))).FromNetwork());
    EXPECT_EQ(_server.Requests.size(), 3U);
}

TEST_F(Api, ResendsAfterErrorsWithoutACodeButNotAfterARefusal) {
    _server.Answers = {{"<h1>Bad gateway</h1>", 502, "text/html"},
                       {"{broken", 500},
                       {"true"},
                       {R"({"code":1001,"message":"No keys","data":[1]})", 400}};
    EXPECT_TRUE(Await(Send(Get())));
    // The closing false comes with the success and says that the retrying is over. RetryTrouble
    // still names the last cause at that point, so _troubles has three entries as well.
    EXPECT_THAT(_retries, ElementsAre(true, true, false));
    EXPECT_THAT(_troubles, ElementsAre(ServerTrouble::FAILING, ServerTrouble::FAILING, ServerTrouble::FAILING))
        << "a server that answers is not being reconnected to";

    const auto refusal = FailureOf<ApiException>(Send(Get()));
    EXPECT_EQ(refusal.Message(), "status: 400, code: 1001, message: No keys, data: [1]");
    EXPECT_EQ(refusal.Trouble(), ServerTrouble::REFUSING);
    EXPECT_EQ(refusal.ResponseCode(), ApiErrorCodes::NOT_ENOUGH_KEYS);
    EXPECT_EQ(_server.Requests.size(), 4U);

    // RetryOnApiError has even an answer with a code sent again: one send and one retry take the
    // count from 4 to 6. FireOnError(false) keeps this failure out of _errors, which stays at 1
    // from the refusal above.
    FailureOf<ApiException>(Send(Get().RetryOnApiError(true).MaxRetryCount(1).FireOnError(false)));
    EXPECT_EQ(_server.Requests.size(), 6U);
    EXPECT_EQ(_errors, 1);
}

// An answer without an API code is sent again while the request's retries last, at once unless it named a wait;
// a refusal with a code is final, busy or not. The game clock stands still while a request is out, so the gaps
// between sends are the waits alone.
TEST_F(Api, ResendsAnAnswerWithoutACodeAtOnceOrAfterTheWaitThatItNames) {
    const QByteArray busy = R"({"code":501,"message":"busy"})";
    const QByteArray html = "<h1>Busy</h1>";
    const QByteArray wait2 = "Retry-After: 2\r\n";
    // Sends includes the first one, so it is the retry limit plus one when the retries run out and
    // 1 when the answer is final. Gap is in seconds.
    struct Case {
        const char* Name;
        StubServer::Answer Answer;
        ApiRequest::Builder Request;
        int Sends;
        double Gap;
    };
    // Code 0 counts as no code, so that answer is retried after its wait. A wait above
    // MAX_RETRY_AFTER_SEC is cut to it, and a date is not taken as a wait, which leaves a gap of
    // 0. A 413 is final with or without a code, even with three retries allowed.
    const std::vector<Case> cases{
        {"503 without a wait", {html, 503, "text/html"}, Get(), 31, 0},
        {"503 naming a wait", {html, 503, "text/html", wait2}, Get().MaxRetryCount(2), 3, 2},
        {"503 naming more than is waited",
         {html, 503, "text/html", "Retry-After: 900\r\n"},
         Get().MaxRetryCount(1),
         2,
         ApiClient::MAX_RETRY_AFTER_SEC},
        {"503 naming a date",
         {html, 503, "text/html", "Retry-After: Fri, 31 Dec 2100 23:59:59 GMT\r\n"},
         Get().MaxRetryCount(1),
         2,
         0},
        {"503 with code 0", {R"({"code":0})", 503, "application/json", wait2}, Get().MaxRetryCount(1), 2, 2},
        {"503 with a code", {busy, 503, "application/json", wait2}, Get(), 1, 0},
        {"503 with a code, retried",
         {busy, 503, "application/json", wait2},
         Get().RetryOnApiError(true).MaxRetryCount(2),
         3,
         2},
        {"413 without a code", {html, 413, "text/html"}, Get().MaxRetryCount(3), 1, 0},
        {"413 with a code", {R"({"code":201,"message":"too large"})", 413}, Get(), 1, 0},
    };
    for (const Case& test : cases) {
        _server.Requests.clear();
        _troubles.clear();
        _server.Answers = {test.Answer};
        const auto failure = FailureOf<ApiException>(Send(test.Request), 2 * ApiClient::MAX_RETRY_AFTER_SEC);
        EXPECT_EQ(failure.StatusCode(), test.Answer.Status) << test.Name;
        EXPECT_EQ(failure.ServerBusy(), test.Answer.Status == 503) << test.Name;
        EXPECT_EQ(failure.TooLarge(), test.Answer.Status == 413) << test.Name;
        const ServerTrouble answered = failure.TooLarge() ? ServerTrouble::REFUSING : ServerTrouble::FAILING;
        EXPECT_EQ(failure.Trouble(), failure.ServerBusy() ? ServerTrouble::BUSY : answered) << test.Name;
        // Giving up raises no event with false, which would add an entry here; a final answer
        // leaves the list empty.
        EXPECT_EQ(_troubles, std::vector(test.Sends - 1, failure.Trouble())) << test.Name;
        ASSERT_EQ(int(_server.Requests.size()), test.Sends) << test.Name;
        for (int send = 1; send < test.Sends; ++send) {
            const double gap = _server.Requests[send].At - _server.Requests[send - 1].At;
            EXPECT_GE(gap, test.Gap - 1e-3) << test.Name << ", send " << send;
            EXPECT_LT(gap, test.Gap + 0.25) << test.Name << ", send " << send;
        }
    }

    // A wait that ends in success leaves nothing retrying.
    _server.Requests.clear();
    _retries.clear();
    _server.Answers = {{html, 503, "text/html", wait2}, {"true"}};
    EXPECT_TRUE(Await(Send(Get())));
    EXPECT_EQ(_server.Requests.size(), 2U);
    EXPECT_THAT(_retries, ElementsAre(true, false));
}

TEST_F(Api, GivesUpOnASilentServer) {
    _server.Answers = {{"", StubServer::Answer::HANG}};
    const Task<bool> request = Send(Get().Timeout(5).MaxRetryCount(1));
    // The game clock waits for a request in flight only as long as the patience lasts, so a short
    // one lets the 5 second time-out arrive quickly in real time.
    SetPatience(0.1);
    EXPECT_EQ(FailureOf<ApiException>(request).Message(), "Request timeout, sec=5");
    EXPECT_THAT(_retries, ElementsAre(true));
}

TEST_F(Api, AGarbledAnswerFailsAndNoSecretReachesTheLog) {
    // The string is never closed, so the JSON cannot be read and the failure counts as one of the
    // network. The answer and the password parameter share one word, so a single search of the log
    // covers both.
    _server.Answers = {{R"({"accessToken":"hunter2)"}};
    const Task<Ref<TokenPair>> sent = _client->Request<Ref<TokenPair>>(Get().AddParam("password", "hunter2").Build());
    EXPECT_TRUE(FailureOf<ApiException>(sent).FromNetwork());
    EXPECT_TRUE(_log->Text.contains(R"(Api request [get]{"password":"***"})"));
    EXPECT_TRUE(_log->Text.contains("error deserialize json"));
    EXPECT_FALSE(_log->Text.contains("hunter2"));
}

TEST_F(Api, SendsNothingWhenInactiveOrUnauthorized) {
    // Puts the server's clock 25 hours ahead, past the refresh token's 24. A request that ignores
    // authorization still goes out, and it is the one counted at the end: the client made inactive
    // answers false without sending.
    _client->SetTimeDelta(25 * HOUR);
    EXPECT_EQ(FailureOf<Exception>(Send(Get())).Message(), "not authorized");
    EXPECT_TRUE(Await(Send(Get().IgnoreAuth(true))));
    _client->Init(_server.Url(), "16.0", false);
    EXPECT_FALSE(Await(Send(Get().IgnoreAuth(true))));
    EXPECT_EQ(_server.Requests.size(), 1U);
}

TEST_F(Api, BothExpiryTestsUseTheServersClock) {
    // With a delta of HOUR the access token has 60 seconds left and the refresh token 0, and both
    // still pass. One second more leaves 59 and -1, so the first is due for renewal and the second
    // has expired.
    const TokenPair pair{"", "", TimeUtils::Now() + HOUR + 60, TimeUtils::Now() + HOUR};
    EXPECT_FALSE(pair.ShouldRefresh(HOUR) || pair.IsRefreshExpired(HOUR));
    EXPECT_TRUE(pair.ShouldRefresh(HOUR + 1) && pair.IsRefreshExpired(HOUR + 1));
}

TEST_F(Api, ConcurrentRequestsShareOneRenewal) {
    int logins = 0;
    // The login hands over a pair that is itself due for renewal, so both steps must run in order:
    // one login, then one refresh that carries login-refresh, shared by the three requests.
    _resolver->Login = [&] {
        ++logins;
        _client->SetTokenPair(PairOf("login", 59));
        return Promise<bool>::Resolved(true);
    };
    _client->SetTokenPair(PairOf("old", 59));
    _server.Answers = {{JsonUtils::ToJson(PairOf("new", HOUR)).toUtf8()}, {"true"}};

    Await(WhenAll(std::vector{Send(Get()), Send(Get()), Send(Get())}));

    EXPECT_EQ(logins, 1);
    ASSERT_THAT(_server.Paths(), ElementsAre("/auth/refresh", "/get", "/get", "/get"));
    EXPECT_EQ(_server.Requests[0].Body, "refreshToken=login-refresh");
    for (const int request : {1, 2, 3}) {
        EXPECT_EQ(_server.Requests[request].Header("Authorization"), "Bearer new-access");
    }
}

TEST_F(Api, AnUnreadableRenewalFailsKeepsThePairAndIsTriedAgain) {
    _client->SetTokenPair(PairOf("old", 59));
    // The unreadable first answer must leave the old pair in place, because the second request
    // needs its refresh token to try the renewal again. Login is unset, so these EDITOR requests
    // must manage without it.
    _server.Answers = {{"<html>"}, {JsonUtils::ToJson(PairOf("new", HOUR)).toUtf8()}, {"true"}};

    FailureOf<ApiException>(Send(Get(), BuildType::EDITOR));
    EXPECT_EQ(_client->TokenPair()->AccessToken, "old-access");
    EXPECT_TRUE(Await(Send(Get(), BuildType::EDITOR)));
}

TEST_F(Api, APendingAnswerIsPolledUpToItsLimit) {
    _server.Answers = {{R"({"delayTime":3})"}};
    const double start = FrameClock::Time();

    const auto failure = FailureOf<ApiException>(_client->RequestRepeatable<bool>(Get().Build(), 7));

    EXPECT_EQ(failure.Message(), "Repeatble request reached timeout");
    EXPECT_TRUE(failure.FromNetwork());
    EXPECT_EQ(_server.Requests.size(), 6U);
    // Six sends have only five gaps of 3 seconds between them, 15 in all. The expected 18 means
    // that the wait named by the last answer also passes before the client gives up.
    EXPECT_NEAR(FrameClock::Time() - start, 18, 1);
    EXPECT_EQ(_errors, 1);
}

TEST_F(Api, AFinalAnswerMustHaveTheWantedType) {
    // The first call takes two answers, so a limit of 0 does not stop it at the pending one. The
    // second call gets the number 1 where a bool is wanted, which is refused rather than converted
    // to true.
    _server.Answers = {{R"({"delayTime":1})"}, {R"({"data":true})"}, {R"({"data":1})"}};
    EXPECT_TRUE(Await(_client->RequestRepeatable<bool>(Get().Build(), 0)));
    EXPECT_EQ(FailureOf<Exception>(_client->RequestRepeatable<bool>(Get().Build(), 2)).Message(),
              "Can't cast  1 to target type bool");
}

TEST_F(Api, ChecksAUrlWithAHeadRequest) {
    _server.Answers = {{""}, {"", 404}};
    EXPECT_TRUE(Await(_client->ValidationUrlRequest(_server.Url())));
    EXPECT_FALSE(Await(_client->ValidationUrlRequest(_server.Url())));
    EXPECT_TRUE(_server.Requests.at(0).Head.startsWith("HEAD "));
}

} // namespace
} // namespace Taleon
