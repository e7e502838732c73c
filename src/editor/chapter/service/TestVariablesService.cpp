/*
 * Passes the loading and saving of test values on to the API client's endpoint, and copies sets
 * between chapters.
 */
#include "editor/chapter/service/TestVariablesService.h"

#include "core/ioc/Injection.h"
#include "editor/chapter/api/TestVariablesEndpoint.h"

namespace Taleon::Editor {

void TestVariablesService::Describe(Injections<TestVariablesService>& d) {
    d.Inject(&TestVariablesService::_apiClient);
}

Task<Ref<TestVariables>> TestVariablesService::GetTestVariable(int chapterId) {
    return _apiClient->TestVariables()->GetTestVariables(chapterId);
}

Task<> TestVariablesService::Save(TestVariables testVariables) {
    return _apiClient->TestVariables()->Save(std::move(testVariables));
}

Ref<TestVariables> TestVariablesService::Copy(const TestVariables& testVariables) {
    Ref<TestVariables> copy = New<TestVariables>(testVariables);
    // The copy starts with the source's chapter id; cleared, it names no chapter until the caller
    // sets one.
    copy->ChapterId = 0;
    return copy;
}

} // namespace Taleon::Editor
