#pragma once

#include "editor/base/api/EditorEndpoint.h"
#include "game/story/model/StoryParams.h"

namespace Taleon::Editor {

/// The two "testVariables/" requests: one chapter's set of play-test values, read and written whole.
/// A failed request throws its `ApiException`, and so does an answer of the wrong shape.
class TestVariablesEndpoint : public EditorEndpoint {
public:
    using EditorEndpoint::EditorEndpoint;

    /// Null, from a JSON null, when the chapter has none.
    Task<Ref<TestVariables>> GetTestVariables(int chapterId);
    /// The set goes as JSON text, its map keys camel-cased by the JSON rules; the answer is not read. The set is read
    /// back, and one that the server does not hold as it was sent throws `TextNotStored`.
    Task<> Save(TestVariables testVariables);
};

} // namespace Taleon::Editor
