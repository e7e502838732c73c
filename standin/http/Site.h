#pragma once

#include "api/Routes.h"
#include "editor/EditorRoutes.h"
#include "http/Exchange.h"

namespace Taleon::Standin {

class World;

/// The API's error body with the HTTP status that goes with the code.
Answer ErrorAnswer(ErrorCode code, const std::string& message);

/// Runs `answer`, and turns whatever it throws into an error answer.
Answer Guarded(const std::function<Answer()>& answer);

/// Everything that the game asks for: the API, the web store, the configuration, descriptors and assets.
class Site {
public:
    explicit Site(World& world);

    Answer Respond(const Request& request);

    /// The name of a request's target in routes, faults and the log: "progress/read", "pyx/pay", "config",
    /// "assets/meta/...".
    static std::string NameOf(const Request& request);

private:
    Answer CallRoute(const Request& request, const std::string& name);
    Answer CallEditorRoute(const Request& request, const std::string& name);
    Answer Download(const Request& request);

    World& _world;
    const Routes _routes = AllRoutes();
    const EditorRoutes _editorRoutes = AllEditorRoutes();
};

} // namespace Taleon::Standin
