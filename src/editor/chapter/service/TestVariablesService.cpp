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

void TestVariablesService::Save(const TestVariables& testVariables) {
    _apiClient->TestVariables()->Save(testVariables).Forget();
}

Ref<TestVariables> TestVariablesService::Copy(const TestVariables& testVariables) {
    Ref<TestVariables> copy = New<TestVariables>(testVariables);
    copy->ChapterId = 0;
    return copy;
}

} // namespace Taleon::Editor
