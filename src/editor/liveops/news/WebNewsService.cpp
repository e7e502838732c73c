#include "editor/liveops/news/WebNewsService.h"

#include "editor/base/api/EditorApiClient.h"
#include "editor/liveops/news/WebNewsEndpoint.h"

namespace Taleon::Editor {

void WebNewsService::Describe(Injections<WebNewsService>& d) {
    d.Inject(&WebNewsService::_apiClient);
}

Task<bool> WebNewsService::AddNews(GameNewsModel gameNewsModel) {
    co_return co_await _apiClient->WebNews()->AddNews(std::move(gameNewsModel));
}

Task<bool> WebNewsService::EditNews(GameNewsModel news) {
    co_return co_await _apiClient->WebNews()->EditNews(std::move(news));
}

Task<> WebNewsService::DeleteNews(int id) {
    co_await _apiClient->WebNews()->DeleteNews(id);
}

Task<QList<GameNewsModel>> WebNewsService::GetAllNews() {
    co_return co_await _apiClient->WebNews()->GetAllNews();
}

void WebNewsModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<WebNewsService>();
}

} // namespace Taleon::Editor
