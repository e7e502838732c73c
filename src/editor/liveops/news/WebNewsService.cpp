#include "editor/liveops/news/WebNewsService.h"

#include "editor/base/api/EditorApiClient.h"
#include "editor/base/api/StoredTexts.h"
#include "editor/liveops/news/WebNewsEndpoint.h"

namespace Taleon::Editor {
namespace {

/// The server answers a save of news with a bare yes, so the list is read back. The item saved is the one of the same
/// id, or for a new one the newest by the same author at the same creation time; its texts must be those sent.
void RequireNewsStored(const GameNewsModel& sent, const QList<GameNewsModel>& stored) {
    const GameNewsModel* held = nullptr;
    for (const GameNewsModel& item : stored) {
        const bool same = sent.Id != 0 ? item.Id == sent.Id
                                       : item.AuthorId == sent.AuthorId && item.CreationTime == sent.CreationTime;
        if (same && (!held || item.Id > held->Id)) {
            held = &item;
        }
    }
    if (!held) {
        throw TextNotStored("news");
    }
    RequireStored("news title", sent.Title, held->Title);
    RequireStored("news text", sent.Text, held->Text);
}

} // namespace

void WebNewsService::Describe(Injections<WebNewsService>& d) {
    d.Inject(&WebNewsService::_apiClient);
}

Task<bool> WebNewsService::AddNews(GameNewsModel gameNewsModel) {
    if (!co_await _apiClient->WebNews()->AddNews(gameNewsModel)) {
        co_return false;
    }
    RequireNewsStored(gameNewsModel, co_await _apiClient->WebNews()->GetAllNews());
    co_return true;
}

Task<bool> WebNewsService::EditNews(GameNewsModel news) {
    if (!co_await _apiClient->WebNews()->EditNews(news)) {
        co_return false;
    }
    RequireNewsStored(news, co_await _apiClient->WebNews()->GetAllNews());
    co_return true;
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
