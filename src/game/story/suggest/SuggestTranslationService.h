#pragma once

#include "core/ioc/Injection.h"
#include "game/base/api/GameEndpoint.h"

namespace Taleon {

class GameApiClient;

/// A better wording of one line, and where that line is.
struct SuggestSendObject {
    QString Version;
    int BookId = 0;
    int ChapterIndex = 0;
    int ChapterId = 0;
    int CurrentStep = 0;
    QString Text;
    QString Original;
    int LangId = 0;
};

class SuggestTranslationEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<bool> Send(const SuggestSendObject& suggestion);
};

class SuggestTranslationService final : public Object {
public:
    static void Describe(Injections<SuggestTranslationService>& d);

    /// Whether the server took it.
    Task<bool> Send(const SuggestSendObject& suggestion) const;

private:
    Ref<GameApiClient> _apiClient;
};

} // namespace Taleon
