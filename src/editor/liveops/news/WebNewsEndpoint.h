#pragma once

#include "editor/base/api/EditorEndpoint.h"
#include "editor/liveops/news/GameNewsModel.h"

namespace Taleon::Editor {

/// The "news/" paths of the editor API. An insert or an edit answers whether the server stored it.
class WebNewsEndpoint final : public EditorEndpoint {
public:
    using EditorEndpoint::EditorEndpoint;

    Task<bool> AddNews(GameNewsModel gameNewsModel) const;
    /// The item that changes is the one of the record's id.
    Task<bool> EditNews(GameNewsModel news) const;
    Task<> DeleteNews(int id) const;
    Task<QList<GameNewsModel>> GetAllNews() const;
};

} // namespace Taleon::Editor
