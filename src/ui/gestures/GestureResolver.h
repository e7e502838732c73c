/*
 * Holds the handlers for one record type and offers a gesture to them one after another until one
 * stops it. Handlers are matched by their update function alone, and those of destroyed owners are
 * dropped at the next registration.
 */
#pragma once

#include "ui/gestures/IGestureService.h"

namespace Taleon {

void WarnOfRepeatedGestureHandler();
void LogGestureHandlerFailure(const QString& gestureName, const std::exception_ptr& failure);

/// The handlers of one kind of gesture, in the order of their priorities; equal ones in the order of their arrival.
template <class Record>
class GestureResolver {
public:
    using Handler = GestureHandler<Record>;

    /// The names are for the log.
    explicit GestureResolver(QString name, QString completeName = {})
        : _name(std::move(name)), _completeName(std::move(completeName)) {}

    void AddHandler(const Handler& handler, const Handler& complete, bool worldOnly, int priority) {
        std::erase_if(_handlers, [](const GestureData& data) { return !data.Update; });
        if (std::ranges::find(_handlers, handler, &GestureData::Update) != _handlers.end()) {
            WarnOfRepeatedGestureHandler();
            return;
        }
        // With priorities 0, 0 and 100, a new 0 goes in at index 2, behind its equals.
        _handlers.insert(std::ranges::upper_bound(_handlers, priority, {}, &GestureData::Priority),
                         {handler, complete, worldOnly, priority});
    }

    void RemoveHandler(const Handler& handler) {
        std::erase_if(_handlers, [&](const GestureData& data) { return data.Update == handler; });
    }

    /// True when some handler took it.
    bool Deliver(const Record& record, bool complete = false, bool evenOverUI = false) const {
        bool delivered = false;
        // Works on a copy, since a handler may add or remove handlers while it runs; one removed
        // then may still get this gesture.
        for (const GestureData& data : std::vector(_handlers)) {
            const Handler& handler = complete ? data.Complete : data.Update;
            // Asked anew for each handler, because an earlier one may have stopped the gesture or
            // removed an object it hit.
            if (!handler || record.IsStopped() || (data.WorldOnly && !evenOverUI && record.IsUI())) {
                continue;
            }
            try {
                handler(record);
                delivered = true;
            } catch (...) {
                // A handler that throws does not count as a delivery, and the next ones still get
                // their turn.
                LogGestureHandlerFailure(complete ? _completeName : _name, std::current_exception());
            }
        }
        return delivered;
    }

private:
    struct GestureData {
        Handler Update;
        Handler Complete;
        bool WorldOnly;
        int Priority;
    };

    QString _name;
    QString _completeName;
    std::vector<GestureData> _handlers;
};

} // namespace Taleon
