/*
 * Turns news operations into requests to the editor API: a whole record travels as JSON text in
 * the one parameter gameNewsModel, an id as decimal text, and the type given to Request is the
 * type of the answer.
 */
#include "editor/liveops/news/WebNewsEndpoint.h"

#include "core/util/JsonUtils.h"

namespace Taleon::Editor {

Task<bool> WebNewsEndpoint::AddNews(GameNewsModel gameNewsModel) const {
    return Request<bool>(
        ApiRequest::Create("news/insert").AddParam("gameNewsModel", JsonUtils::ToJson(gameNewsModel)).Build());
}

Task<bool> WebNewsEndpoint::EditNews(GameNewsModel news) const {
    return Request<bool>(ApiRequest::Create("news/edit").AddParam("gameNewsModel", JsonUtils::ToJson(news)).Build());
}

Task<> WebNewsEndpoint::DeleteNews(int id) const {
    return Request(ApiRequest::Create("news/delete").AddParam("id", QString::number(id)).Build());
}

Task<QList<GameNewsModel>> WebNewsEndpoint::GetAllNews() const {
    return Request<QList<GameNewsModel>>(ApiRequest::Create("news/allNews").Build());
}

} // namespace Taleon::Editor
