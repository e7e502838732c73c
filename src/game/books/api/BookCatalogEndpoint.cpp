/*
 * Fetches the catalog pages and sends the administrator's rating switch, with the same retry limit
 * for every request.
 */
#include "game/books/api/BookCatalogEndpoint.h"

#include "core/l10n/LangUtils.h"
#include "core/settings/SettingsData.h"

namespace Taleon {
namespace {

constexpr int RETRY_COUNT = 5;

// Reads the language setting at the time of the call, so pages fetched before a change of language
// have to be requested again to match it.
Ref<ApiRequest> PageRequest(const QString& path) {
    return ApiRequest::Create(path)
        .AddParam("lang", LangUtils::GetBookLanguage(SettingsData::Lang()))
        .MaxRetryCount(RETRY_COUNT)
        .Build();
}

} // namespace

Task<LibraryPage> BookCatalogEndpoint::GetLibraryPage() {
    return Request<LibraryPage>(PageRequest("bookCatalog/getLibraryPage"));
}

Task<HomePage> BookCatalogEndpoint::GetHomePage() {
    return Request<HomePage>(PageRequest("bookCatalog/getHomePage"));
}

Task<TopMonthBooks> BookCatalogEndpoint::GetTopMonth() {
    return Request<TopMonthBooks>(PageRequest("bookCatalog/getTopMonth"));
}

Task<> BookCatalogEndpoint::AdminSwitchRating(int lastTime, int currentTime) {
    // Built without PageRequest, because this call sends two times and no language.
    return Request(ApiRequest::Create("bookCatalog/adminSwitchRating")
                       .AddParam("lastTime", lastTime)
                       .AddParam("currentTime", currentTime)
                       .MaxRetryCount(RETRY_COUNT)
                       .Build());
}

} // namespace Taleon
