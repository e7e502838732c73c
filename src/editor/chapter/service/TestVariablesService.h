#pragma once

#include "game/story/model/StoryParams.h"
#include "platform/async/Task.h"

namespace Taleon {
template <class T>
class Injections;
}

namespace Taleon::Editor {

class EditorApiClient;

/// Each chapter's set of play-test values on the server: the values a play-test of the chapter starts from, and
/// what the test-variables panel edits. The names come back camel-cased (Gold as gold): read them through
/// `StoredKeys`, as the story player does.
class TestVariablesService : public Object {
public:
    static void Describe(Injections<TestVariablesService>& d);

    /// The chapter's set, null when it has none. A failed request throws.
    Task<Ref<TestVariables>> GetTestVariable(int chapterId);
    /// Ends when the server has the set, so that the author can be told; a failed request throws.
    Task<> Save(TestVariables testVariables);

    /// A copy of the set for another chapter: the maps copied, `ChapterId` 0.
    static Ref<TestVariables> Copy(const TestVariables& testVariables);

private:
    Ref<EditorApiClient> _apiClient;
};

} // namespace Taleon::Editor
