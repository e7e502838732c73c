#include "editor/admin/promo/PromoService.h"
#include "editor/app/api/EditorApiClient.h"
#include "editor/books/api/BookEndpoint.h"
#include "editor/books/chapters/api/ChapterEndpoint.h"
#include "editor/books/chapters/model/Chapter.h"
#include "editor/books/model/Book.h"
#include "editor/script/api/ScriptEndpoint.h"
#include "editor/support/EditorTest.h"

namespace Taleon::Editor {
namespace {

/// What goes wrong with one request.
enum class Fault { FAILS, HANGS, ANSWER_LOST, GARBAGE };
ENUM_TABLE(Fault, FAILS, HANGS, ANSWER_LOST, GARBAGE)

constexpr int DRAFT_BOOK = 20;
constexpr int DRAFT_CHAPTER = 2001;
/// Seconds of the frame clock before the editor gives up on an answer and sends again.
constexpr int TIMEOUT_SECONDS = 2;

class RequestFaults;

/// Starts the editor's call of one path, through the endpoint that the editor's features use.
using Call = std::function<Task<>(EditorApiClient& api)>;
/// How many records the server has of what a call makes, read past the editor.
using Probe = std::function<int(RequestFaults& test)>;

struct Row {
    const char* Path;
    Call Make;
    Probe Count = nullptr;
};

template <class T>
Task<> Done(Task<T> task) {
    co_await task;
}

Ref<Book> NewBook(const QString& title) {
    Ref<Book> book = New<Book>();
    book->Title = title;
    book->Language = 1;
    return book;
}

Ref<Chapter> NewChapter(int serie) {
    Ref<Chapter> chapter = New<Chapter>();
    chapter->BookId = DRAFT_BOOK;
    chapter->Title = "Probe";
    chapter->Season = 1;
    chapter->Serie = serie;
    return chapter;
}

/// The records of an answer: its length, or that of its first list.
int CountOf(const StandIn::Json& answer) {
    if (answer.is_array()) {
        return static_cast<int>(answer.size());
    }
    for (const auto& [name, value] : answer.items()) {
        if (value.is_array()) {
            return static_cast<int>(value.size());
        }
    }
    return -1;
}

const std::vector<Row>& Rows();

/// Each of the editor's requests in turn goes wrong in one way, in an editor logged in as an administrator.
class RequestFaults : public EditorTest, public testing::WithParamInterface<Fault> {
public:
    /// The count of the answer to a plain request of the administrator's.
    int Count(const QString& path, const StandIn::Json& params = StandIn::Json::object()) {
        if (_token.isEmpty()) {
            _token = EditorToken(UserRole::ADMIN);
        }
        const StandIn::Reply reply = PostEditorApi(path, _token, params);
        EXPECT_EQ(reply.Status, 200) << path.toStdString() << ": " << reply.Body.left(200).toStdString();
        return CountOf(reply.Parsed());
    }

protected:
    RequestFaults() {
        for (const char* record : {"EditorApiClient request error", "Api Request error", "Connection error",
                                   "Request timeout", "not JSON", "failed by a test", "Unknown ApiClient Exception"}) {
            Allow(record);
        }
    }

    bool CallUnderFault(const Row& row);

private:
    QString _token;
};

/// Every path that the editor sends, with the call that sends it.
const std::vector<Row>& Rows() {
    static int serial = 0;
    static const std::vector<Row> ROWS{
        {"books/getAll", [](EditorApiClient& api) { return Done(api.Book()->GetAll()); }},
        {"books/create",
         [](EditorApiClient& api) {
             return Done(api.Book()->Create(NewBook("Probe " + QString::number(++serial)), {}));
         },
         [](RequestFaults& test) { return test.Count("books/getAll"); }},
        {"chapters/create", [](EditorApiClient& api) { return Done(api.Chapter()->Create(NewChapter(10 + ++serial))); },
         [](RequestFaults& test) { return test.Count("chapters/getByBook", {{"bookId", DRAFT_BOOK}}); }},
        {"scripts/save",
         [](EditorApiClient& api) {
             return Done(api.Script()->Save(DRAFT_CHAPTER, 0, 0, "@hero Hi.\n", "probe", nullptr, nullptr));
         },
         [](RequestFaults& test) {
             return test.Count("scripts/snapshots", {{"chapterId", DRAFT_CHAPTER}, {"limit", 100}});
         }},
        {"scripts/publish", [](EditorApiClient& api) { return Done(api.Script()->Publish(DRAFT_CHAPTER, "probe", 1)); },
         [](RequestFaults& test) {
             return test.Count("scripts/revisions", {{"chapterId", DRAFT_CHAPTER}, {"limit", 100}});
         }},
    };
    return ROWS;
}

/// The row's call under the fault: whether it failed.
bool RequestFaults::CallUnderFault(const Row& row) {
    // The server names the editor's requests by their URL.
    const QString path = QString("editor-api/") + row.Path;
    switch (GetParam()) {
    case Fault::FAILS: Server().Fail(path, 501, 1); break;
    case Fault::HANGS: Server().Hang(path, 1); break;
    case Fault::ANSWER_LOST: Server().Drop(path, 1); break;
    case Fault::GARBAGE: Server().Garbage(path, 1); break;
    }
    const int sentBefore = Server().Count(path);
    if (GetParam() == Fault::HANGS) {
        // The clock runs on while the request is held, so that the editor's time-out comes.
        SetPatience(0.05);
    }
    const Task<> call = row.Make(*Get<EditorApiClient>());
    bool failed = false;
    WaitFor(QString("the call of ") + row.Path, [&] { return call.IsCompleted(); }, 60);
    SetPatience(15);
    try {
        call.GetResult();
    } catch (const ApiException&) {
        failed = true;
    }
    // A held request is served late, once the editor has sent it again.
    Server().Heal(path);
    WaitFor("the server to answer every " + path, [&] {
        const auto requests = Server().Requests(path);
        return std::ranges::all_of(requests, [](const StandIn::LoggedRequest& r) { return r.Status != 0; });
    });
    EXPECT_GE(Server().Count(path), sentBefore + 1);
    return failed;
}

} // namespace

TEST_P(RequestFaults, EndInAFailureTheCallerSeesOrAnUnnoticedResendThatActsOnce) {
    StartAs(UserRole::ADMIN);
    Get<EditorApiClient>()->SetRequestTimeout(TIMEOUT_SECONDS);
    const QStringList routes = [&] {
        QStringList paths;
        const StandIn::Json table = Server().EditorRoutes();
        for (const auto& [path, needs] : table.items()) {
            paths << QString::fromStdString(path);
        }
        return paths;
    }();
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.Path);
        ASSERT_TRUE(routes.contains(row.Path)) << "no such path";
        // A sound call first, to learn what one call changes.
        const int before = row.Count ? row.Count(*this) : 0;
        const Task<> sound = row.Make(*Get<EditorApiClient>());
        WaitFor("the sound call", [&] { return sound.IsCompleted(); });
        ASSERT_NO_THROW(sound.GetResult());
        const int once = row.Count ? row.Count(*this) : 0;

        const bool failed = CallUnderFault(row);
        const int after = row.Count ? row.Count(*this) : 0;
        switch (GetParam()) {
        case Fault::FAILS:
        case Fault::GARBAGE:
            EXPECT_TRUE(failed) << "a failure passed for an answer";
            EXPECT_EQ(after, once) << "a refused call changed the server";
            break;
        case Fault::HANGS:
        case Fault::ANSWER_LOST:
            EXPECT_FALSE(failed) << "the resend did not make up for it";
            EXPECT_EQ(after - once, once - before) << "not done exactly once";
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, RequestFaults, testing::ValuesIn(EnumValues<Fault>()),
                         [](const auto& test) { return EnumName(test.param).toStdString(); });

} // namespace Taleon::Editor
