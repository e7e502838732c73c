#include "editor/chapter/api/TestVariablesEndpoint.h"

#include "editor/base/api/StoredTexts.h"

namespace Taleon::Editor {
namespace {

/// The same names with the same values, as the JSON of the request writes them: names go in lower camel case.
bool SameEntries(const OrderedMap<QString, QString>& sent, const OrderedMap<QString, QString>& stored) {
    return JsonRules::ToValue(sent) == JsonRules::ToValue(stored);
}

} // namespace

Task<Ref<TestVariables>> TestVariablesEndpoint::GetTestVariables(int chapterId) {
    return Request<Ref<TestVariables>>(
        ApiRequest::Create("testVariables/get").AddParam("chapterId", chapterId).Build());
}

Task<> TestVariablesEndpoint::Save(TestVariables testVariables) {
    co_await Request(ApiRequest::Create("testVariables/save").AddParam("testVariables", testVariables).Build());
    // Said saved only once the server holds the values that were sent: they are read back.
    const Ref<TestVariables> stored = co_await GetTestVariables(testVariables.ChapterId);
    if (!stored || !SameEntries(testVariables.Variables, stored->Variables) ||
        !SameEntries(testVariables.Characteristics, stored->Characteristics) ||
        !SameEntries(testVariables.Relations, stored->Relations)) {
        throw TextNotStored("test values");
    }
}

} // namespace Taleon::Editor
