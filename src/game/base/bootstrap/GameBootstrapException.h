#pragma once

#include "core/bootstrap/ErrorStatus.h"
#include "platform/base/Exception.h"

namespace Taleon {

/// A start-up or loading failure, with the status that chooses its alert.
class GameBootstrapException : public Exception {
public:
    GameBootstrapException(ErrorStatus status, QString message, std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner)), Status(status) {}

    ErrorStatus Status;
};

} // namespace Taleon
