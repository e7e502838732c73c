#include "editor/chapter/api/TestVariablesEndpoint.h"

namespace Taleon::Editor {

Task<Ref<TestVariables>> TestVariablesEndpoint::GetTestVariables(int chapterId) {
    const JsonValue answer =
        co_await Request<JsonValue>(ApiRequest::Create("testVariables/get").AddParam("chapterId", chapterId).Build());
    co_return answer.is_null() ? nullptr : New<TestVariables>(JsonRules::FromValue<TestVariables>(answer));
}

Task<> TestVariablesEndpoint::Save(TestVariables testVariables) {
    co_await Request(ApiRequest::Create("testVariables/save").AddParam("testVariables", testVariables).Build());
}

} // namespace Taleon::Editor
