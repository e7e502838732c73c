/*
 * Links a row panel to its host and its row: without a host the panel counts as editable and
 * keyboard calls do nothing, and without a callback a write is dropped, so derived panels can call
 * these helpers unchecked.
 */
#include "editor/panels/ui/instructions/RowPanel.h"

#include "core/logging/LoggerFactory.h"
#include "editor/script/service/EditorScriptManager.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("RowPanel");

} // namespace

void RowPanel::Construct(Ref<IPanelHost> host, IPanelHost::WriteLine callback) {
    _host = std::move(host);
    _callback = std::move(callback);
}

bool RowPanel::Readonly() const {
    return _host && _host->Readonly();
}

void RowPanel::ListenInput(bool listen) const {
    if (_host) {
        _host->ListenPageInput(listen);
    }
}

void RowPanel::ShowOverPage(const QString& what, const std::function<void(Action<>)>& show) {
    ListenInput(false);
    try {
        show(Action<>(Bind(this, [this] { ListenInput(true); })));
    } catch (const std::exception& error) {
        LOG->Warn(QStringLiteral("the %1 did not open: ").arg(what) + error.what());
        // The dialog may have failed before it took its close action, so nothing else would give
        // the keyboard back.
        ListenInput(true);
    }
}

void RowPanel::Write(const QString& line) const {
    if (_callback) {
        _callback(line);
    }
}

} // namespace Taleon::Editor
