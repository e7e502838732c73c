#pragma once

#include "platform/scene/Component.h"

namespace Taleon {

/// While enabled, turns the exceptions that nobody caught into error records. It writes them once a second with
/// repeats folded into one, and at once when the same one keeps coming.
class ExceptionHandler final : public Component {
public:
    static constexpr int MAX_DUPLICATE_EXCEPTIONS = 3;

    void HandleException(const QString& message, const QString& stackTrace);

private:
    struct ExceptionData {
        QString Message;
        QString StackTrace;
        int Count = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void HandleLogMessage(const std::exception_ptr& failure);
    void LogExceptions();

    std::vector<ExceptionData> _exceptionList;
    float _exceptionTime = 0;
};

} // namespace Taleon
