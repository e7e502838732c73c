#include "editor/chapter/api/TestVariablesEndpoint.h"

namespace Taleon::Editor {

Task<Ref<TestVariables>> TestVariablesEndpoint::GetTestVariables(int chapterId) {
    return Request<Ref<TestVariables>>(
        ApiRequest::Create("testVariables/get").AddParam("chapterId", chapterId).Build());
}

Task<> TestVariablesEndpoint::Save(TestVariables testVariables) {
    co_await Request(ApiRequest::Create("testVariables/save").AddParam("testVariables", testVariables).Build());
}

} // namespace Taleon::Editor
