#pragma once

#include "platform/async/Task.h"
#include "platform/base/Enums.h"
#include "platform/base/Members.h"

#include <optional>

namespace Taleon::Editor {

class EditorConfig;
class UserService;

/// A place that the geocoding service knows.
struct GeoCodeResponse {
    QString Addresstype;
    QString Name;

    /// A country, a state or a city.
    bool IsPriority() const;

    static constexpr auto FIELDS = Fields(FIELD(Addresstype), FIELD(Name));
};

enum class PriorityType { COUNTRY, STATE, CITY };
ENUM_TABLE(PriorityType, COUNTRY, STATE, CITY)

/// The machine translation of one term.
struct MTranslateResponse {
    QString TranslatedText;

    static constexpr auto FIELDS = Fields(FIELD(TranslatedText));
};

/// The two outside services of the glossary check: a geocoding search and a machine translation, at the addresses
/// that the editor's configuration names. A failed request is logged as a warning and gives no answer.
class GlossaryCheckingEndpoint : public Object {
public:
    static constexpr auto GEOCODE_API_TEMPLATE = "{0}/search?q={1}&format=json";
    static constexpr auto MTRANSLATED_API_TEMPLATE = "{0}/api/ajaxfetch?q={1}&langpair={2}&mtonly=1";
    static constexpr float GEOCODE_TIMEOUT = 1;
    static constexpr float TRANSLATE_TIMEOUT = 30;

    GlossaryCheckingEndpoint(Ref<UserService> userService, Ref<EditorConfig> config);

    Task<std::optional<QList<GeoCodeResponse>>> GetGeoItemsByName(QString name);
    Task<std::optional<MTranslateResponse>> TryTranslateTerm(QString term, QString language);

private:
    /// The body of a successful answer. `contact` goes to the service after the address, and never into the log.
    Task<std::optional<QString>> Request(QString address, QString contact, float timeoutSeconds, bool lock);
    /// With `lock`, waits for the request before to end: geocoding requests go out one at a time.
    Task<> LockRequest(bool lock);
    void UnlockRequest(bool lock);

    Ref<UserService> _userService;
    Ref<EditorConfig> _config;
    std::optional<TaskSource<>> _requestLock;
};

} // namespace Taleon::Editor
