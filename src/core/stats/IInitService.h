#pragma once

#include "platform/base/Event.h"

namespace Taleon {

/// A service whose start analytics waits for. It tells its listeners its name once, when it has started, and tells
/// a listener that comes later at once.
class IInitService {
public:
    virtual ~IInitService() = default;

    /// The listener ends with its owner.
    void AddInitListener(Object* owner, Action<QString> listener) {
        if (_startedAs) {
            listener(*_startedAs);
        }
        _onInit.Subscribe(owner, std::move(listener));
    }
    void RemoveInitListener(const Object* owner) { _onInit.Unsubscribe(owner); }
    bool Inited() const { return _startedAs.has_value(); }

protected:
    void ReportInited(const QString& name) {
        _startedAs = name;
        _onInit(name);
    }

private:
    std::optional<QString> _startedAs;
    Event<QString> _onInit;
};

} // namespace Taleon
