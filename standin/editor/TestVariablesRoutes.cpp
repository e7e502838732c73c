#include "editor/EditorRoutes.h"
#include "engine/StoryLimits.h"
#include "store/RecordTable.h"

namespace Taleon::Standin {
namespace {

/// One set of play-test values to a chapter, stored under the chapter's id as the editor sent it.
constexpr auto TABLE = "test_variables";
constexpr auto MAPS = {"variables", "characteristics", "relations"};

RecordTable Sets(const Call& call) {
    RecordTable::Create(call.Db, TABLE);
    return {call.Db, TABLE};
}

/// The id of the chapter that a sent set names, as written.
int ChapterOf(const Json& set) {
    const std::optional<int> id = IntOf(set.value("chapterId", Json()));
    if (!id) {
        Form::Refuse("testVariables");
    }
    return *id;
}

/// The set as the editor sent it: a chapter that the store holds and three maps of texts, each may be missing.
Json SentSet(const EditorCall& call) {
    Json set = call.Params().Object("testVariables");
    const int id = ChapterOf(set);
    Require(call.Base.Store.FindChapter(id), "chapter");
    Json stored = {{"chapterId", id}};
    for (const char* name : MAPS) {
        Json map = set.contains(name) && !set[name].is_null() ? set[name] : Json::object();
        if (!map.is_object()) {
            Form::Refuse("testVariables");
        }
        for (const auto& [key, value] : map.items()) {
            if (!value.is_string()) {
                Form::Refuse("testVariables");
            }
        }
        stored[name] = std::move(map);
    }
    return stored;
}

/// The set is of the chapter that it names, and so of that chapter's book.
std::optional<int> BookOfSentSet(EditorCall& call) {
    const std::optional<Chapter> chapter =
        call.Base.Store.FindChapter(ChapterOf(call.Params().Object("testVariables")));
    return chapter ? std::optional(chapter->BookId) : std::nullopt;
}

Json Get(EditorCall& call) {
    const std::optional<Json> set = Sets(call.Base).Find(call.Params().Int("chapterId"));
    return set ? *set : Json(nullptr);
}

Json Save(EditorCall& call) {
    const Json set = SentSet(call);
    const int chapterId = set["chapterId"].get<int>();
    const int bookId = call.Base.Store.FindChapter(chapterId)->BookId;
    Sets(call.Base).Put(chapterId, bookId, set);
    return true;
}

EditorRoutes TestVariablesRoutes() {
    return {
        {"testVariables/get", {&Get, Permission::USER}},
        // A set names what a chapter's script names.
        {"testVariables/save",
         {&Save, Permission::CHANGE_BOOK, &BookOfSentSet, FormCarrying(StoryLimits::MAX_SCRIPT_BYTES)}},
    };
}

} // namespace

EDITOR_ROUTES(TestVariablesRoutes);

} // namespace Taleon::Standin
