#pragma once

#include "editor/base/api/EditorApiClient.h"

namespace Taleon::Editor {

/// The base of the endpoints that `EditorApiClient` makes and owns: each knows one feature's paths and parameters.
/// Integers and enumerations travel as decimal text, lists and records as JSON text.
class EditorEndpoint : public Object {
public:
    explicit EditorEndpoint(EditorApiClient& hub) : _hub(&hub) {}

protected:
    Task<> Request(Ref<ApiRequest> request) const { return _hub->RequestAsync(std::move(request)); }
    template <class T>
    Task<T> Request(Ref<ApiRequest> request) const {
        return _hub->RequestAsync<T>(std::move(request));
    }

private:
    WeakRef<EditorApiClient> _hub;
};

} // namespace Taleon::Editor
