#include "editor/panels/ui/instructions/RowPanel.h"

#include "core/logging/LoggerFactory.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/script/service/EditorScriptManager.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("RowPanel");

} // namespace

void RowPanel::Construct(Ref<ChapterEditorScreen> screen, EditorRightPanel::WriteLine callback) {
    _screen = std::move(screen);
    _callback = std::move(callback);
}

bool RowPanel::Readonly() const {
    return _screen && _screen->ScriptManager()->Readonly();
}

void RowPanel::ListenInput(bool listen) const {
    if (_screen && _screen->CodePanel()) {
        _screen->CodePanel()->ListenInput(listen);
    }
}

void RowPanel::ShowOverPage(const QString& what, const std::function<void(Action<>)>& show) {
    ListenInput(false);
    try {
        show(Action<>(Bind(this, [this] { ListenInput(true); })));
    } catch (const std::exception& error) {
        LOG->Warn(QStringLiteral("the %1 did not open: ").arg(what) + error.what());
        ListenInput(true);
    }
}

void RowPanel::Write(const QString& line) const {
    if (_callback) {
        _callback(line);
    }
}

} // namespace Taleon::Editor
