#pragma once

#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Taleon {

/// Fetches the news and their banners again while the game runs.
class UpdateNewsService final : public Component {
public:
    /// Never fails.
    Task<> UpdateGameNews();
};

} // namespace Taleon
