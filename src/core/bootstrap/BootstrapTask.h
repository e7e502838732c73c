#pragma once

#include "core/bootstrap/BootstrapContext.h"
#include "platform/async/Task.h"

namespace Taleon {

/// One named step of a `BootstrapPipeline`. It fails the run by failing its task.
class BootstrapTask : public Object {
public:
    explicit BootstrapTask(QString name, QString title = {}) : _name(std::move(name)), _title(std::move(title)) {}

    const QString& Name() const { return _name; }
    const QString& Title() const { return _title; }
    void SetTitle(QString title) { _title = std::move(title); }

    virtual Task<> Run(Ref<BootstrapContext> context) = 0;

private:
    QString _name;
    QString _title;
};

} // namespace Taleon
