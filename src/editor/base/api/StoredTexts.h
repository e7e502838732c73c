#pragma once

#include "core/api/ApiException.h"

namespace Taleon::Editor {

/// A save whose answer holds another text than the one sent: the server did not store it as written. To its callers
/// it is a failed request, which keeps what the author entered; the alert says that the text was not stored.
class TextNotStored : public ApiException {
public:
    explicit TextNotStored(const QString& what)
        : ApiException("the server did not store the " + what + " as it was sent", false) {}
};

/// Throws `TextNotStored` when a text that was sent comes back otherwise. An empty one is not compared: the server may
/// answer a book's other language in its place.
inline void RequireStored(const QString& what, const QString& sent, const QString& answered) {
    if (!sent.isEmpty() && answered != sent) {
        throw TextNotStored(what);
    }
}

} // namespace Taleon::Editor
