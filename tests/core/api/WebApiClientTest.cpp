#include "core/api/StubServer.h"
#include "core/logging/LogLines.h"
#include "core/webapi/ApiClient.h"
#include "support/HeldPool.h"

namespace Taleon {
namespace {

using testing::ElementsAre;

struct TokenSource : WebApi::IApiTokenResolver {
    Promise<WebApi::Token> Resolve() override {
        ++Calls;
        return Next;
    }

    Promise<WebApi::Token> Next;
    int Calls = 0;
};

class LibraryClient : public StubServerTest {
protected:
    LibraryClient() {
        _client->Init(_server.Url(), _tokens);
        _client->AddOnError(this, [this] { _heard << "error"; });
        _client->AddOnRetry(this,
                            [this](const WebApi::ApiRetryEvent& event) { _heard << (event.Retry ? "retry" : "calm"); });
    }

    static Ref<WebApi::ApiRequest> Get(bool ignoreAuth = true) {
        return WebApi::ApiRequest::Create("get").IgnoreAuth(ignoreAuth).MaxRetryCount(1).Build();
    }

    Ref<TokenSource> _tokens = New<TokenSource>();
    Ref<WebApi::ApiClient> _client = SceneObject::Create("client")->AddComponent<WebApi::ApiClient>();
    QStringList _heard;
};

TEST_F(LibraryClient, RetriesErrorsWithoutACodeAndADuplicateOnce) {
    _server.Answers = {{"oops", 500, "text/plain"}, {R"({"code":11,"message":"again"})", 409}};
    EXPECT_EQ(FailureOf<WebApi::ApiException>(_client->Request(Get())).Message(),
              "status: 409, code: 11, message: again");
    EXPECT_EQ(_server.Requests.size(), 3U);
    EXPECT_THAT(_heard, ElementsAre("retry", "calm", "error"));
}

// A chapter's text of megabytes: its form is made on a pool thread, its bytes are what the main thread would have made,
// and the log shows the text cut.
TEST_F(LibraryClient, ALongFormIsMadeOnAPoolThreadByteForByteAndLoggedCut) {
    const std::shared_ptr<LogLines> log = LogLines::Start();
    const QString text = QString("Mary: Ёж a+b&c=%\n\U0001F30A").repeated(20000);
    ASSERT_GE(text.size(), FormRequest::LONG_FORM_CHARACTERS);
    Promise<bool> sent;
    {
        const HeldPool held;
        sent = _client->Request<bool>(
            WebApi::ApiRequest::Create("save").IgnoreAuth(true).AddParam("id", 7).AddParam("text", text).Build());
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
    EXPECT_TRUE(log->Text.contains(QString("(%1 characters)").arg(text.size())));
    EXPECT_LT(log->Text.size(), 10000);
}

TEST_F(LibraryClient, RejectsAnUnreadableAnswer) {
    _server.Answers = {{"[1]"}};
    EXPECT_FALSE(FailureOf<WebApi::ApiException>(_client->Request<int>(Get())).FromNetwork);
    EXPECT_THAT(_heard, ElementsAre("calm", "error"));
}

TEST_F(LibraryClient, NeedsATokenAndSharesItsRefresh) {
    EXPECT_THROW(_client->Request(Get(false)), WebApi::ApiException);

    _client->SetToken(WebApi::Token{"old", TimeUtils::Now() + 59});
    const Task<> both = WhenAll({_client->Request<bool>(Get(false)), _client->Request(Get(false))});
    _tokens->Next.Resolve(WebApi::Token{"new", TimeUtils::Now() + 3600});
    Await(both);

    EXPECT_EQ(_tokens->Calls, 1);
    EXPECT_EQ(_server.Requests.at(1).Header("Authorization"), "Bearer new");
}

TEST_F(LibraryClient, PollsAPendingAnswer) {
    _server.Answers = {{R"({"delayTime":1})"}, {R"({"data":"done"})"}, {R"({"delayTime":1})"}};
    EXPECT_EQ(Await(_client->RequestRepeatable<QString>(Get())), "done");
    EXPECT_TRUE(FailureOf<WebApi::ApiException>(_client->RequestRepeatable<QString>(Get())).FromNetwork);
    EXPECT_EQ(_server.Requests.size(), 2U + 9U);
}

TEST_F(LibraryClient, OnceDestroyedItsRequestsNeverSettle) {
    const Promise<> request = _client->Request(Get());
    _client->Owner()->DestroyImmediate();
    Step(1);
    EXPECT_FALSE(request.IsCompleted());
}

} // namespace
} // namespace Taleon
