#pragma once

#include "platform/base/Members.h"

namespace Taleon {

/// One item of news.
struct GameNewsResponse {
    int Id = 0;
    /// When it was published, in Unix seconds.
    int ShowTime = 0;
    QString BannerName;
    QString Title;
    QString Text;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(ShowTime), FIELD(BannerName), FIELD(Title), FIELD(Text));
};

} // namespace Taleon
