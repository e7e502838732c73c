/*
 * Lets holders of the admin tools permission insert, edit, delete and list news items, which are
 * kept as JSON records. Insert and Edit both take the item through SentItem, so its checks run
 * before anything is written. Each handler opens its own NewsTable on the call's database.
 */
#include "editor/EditorRoutes.h"
#include "store/NewsTable.h"

namespace Taleon::Standin {
namespace {

/// The item as the editor sent it, with the id that the store gives it.
Json SentItem(const EditorCall& call) {
    Json item = call.Params().Object("gameNewsModel");
    // Missing conditions count as an empty text, which is accepted without parsing. Any other text
    // has to parse within the table's limits.
    const Json conditions = item.value("conditions", Json(""));
    if (!conditions.is_string() ||
        (!conditions.get_ref<const std::string&>().empty() &&
         ParseWithin(conditions.get<std::string>(), NewsTable::CONDITIONS_LIMITS).is_discarded())) {
        throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS, "conditions must be a JSON text of at most 16 KB");
    }
    if (!IdsFit(item, {"id"})) {
        Form::Refuse("gameNewsModel");
    }
    return item;
}

Json Insert(EditorCall& call) {
    NewsTable news(call.Base.Db);
    Json item = SentItem(call);
    const int id = news.Items.NextId(NewsTable::FIRST_ID);
    // Overwrites any id that the client sent, so an insert cannot choose which record it writes.
    item["id"] = id;
    news.Items.Put(id, 0, item);
    return true;
}

/// A change of an item that is not stored is refused, not made an insert.
Json Edit(EditorCall& call) {
    NewsTable news(call.Base.Db);
    const Json item = SentItem(call);
    // An item without an id is looked up as 0.
    const int id = item.value("id", 0);
    if (!news.Items.Find(id)) {
        return false;
    }
    news.Items.Put(id, 0, item);
    return true;
}

Json Delete(EditorCall& call) {
    NewsTable news(call.Base.Db);
    const int id = call.Params().Int("id");
    // A missing item goes through Require here, where Edit answers false.
    Require(news.Items.Find(id), "news");
    news.Items.Remove(id);
    return true;
}

Json AllNews(EditorCall& call) {
    return NewsTable(call.Base.Db).Items.All();
}

EditorRoutes NewsRoutes() {
    return {
        {"news/insert", {&Insert, Permission::ADMIN_TOOLS}},
        {"news/edit", {&Edit, Permission::ADMIN_TOOLS}},
        {"news/delete", {&Delete, Permission::ADMIN_TOOLS}},
        {"news/allNews", {&AllNews, Permission::ADMIN_TOOLS}},
    };
}

} // namespace

EDITOR_ROUTES(NewsRoutes);

} // namespace Taleon::Standin
