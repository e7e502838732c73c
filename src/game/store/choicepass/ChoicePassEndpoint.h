/*
 * Fetches the player's passes with a request that allows up to five retries and raises no error
 * event, so callers must handle a failure themselves.
 */
#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/store/choicepass/ChoicePass.h"

namespace Taleon {

/// The player's choice passes.
class ChoicePassEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<std::vector<Ref<ChoicePass>>> GetAll() {
        return Request<std::vector<Ref<ChoicePass>>>(
            ApiRequest::Create("choicePass/getAll").MaxRetryCount(5).FireOnError(false).Build());
    }
};

} // namespace Taleon
