#pragma once

#include "core/ioc/IoCContainer.h"
#include "editor/liveops/news/GameNewsModel.h"
#include "platform/async/Task.h"

namespace Taleon::Editor {

class EditorApiClient;

/// The news tool's road to the server; failures reach the caller as they are.
class WebNewsService final : public Object {
public:
    static void Describe(Injections<WebNewsService>& d);

    /// True once the server holds the item's title and text as they were sent; throws `TextNotStored` otherwise.
    Task<bool> AddNews(GameNewsModel gameNewsModel);
    /// As `AddNews`, for a change of a stored item.
    Task<bool> EditNews(GameNewsModel news);
    Task<> DeleteNews(int id);
    Task<QList<GameNewsModel>> GetAllNews();

private:
    Ref<EditorApiClient> _apiClient;
};

class WebNewsModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
