#pragma once

#include "core/logging/LogRouter.h"

namespace Taleon {

/// Keeps the console line of everything that is logged while it lives.
struct LogLines : LogTarget {
    static std::shared_ptr<LogLines> Start() {
        auto lines = std::make_shared<LogLines>();
        LogRouter::Instance().AddTap(lines);
        return lines;
    }

    void Write(const LogEvent& event, const OrderedMap<QString, QString>& /*globals*/) override {
        Text += event.ToLine() + "\n";
    }

    QString Text;
};

} // namespace Taleon
