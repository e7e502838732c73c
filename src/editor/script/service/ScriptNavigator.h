#pragma once

#include "editor/script/model/NavigateRow.h"
#include "platform/async/FrameClock.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

#include <QHash>
#include <map>

namespace Taleon::Editor {

/// The choice, background and label rows of the script being edited. Texts handed in are read lazily: by the
/// periodic check, when the navigate panel is shown, or on `TryDoParse`.
class ScriptNavigator : public Component {
public:
    static constexpr float CHECK_INTERVAL = 5;

    /// Raised after a rebuild that changed a row's line, kind or preview.
    Event<> OnChange;

    /// Keeps the text for the next rebuild.
    void Parse(const QString& code);
    /// Rebuilds the rows when a text was handed in since the last rebuild.
    void TryDoParse();
    /// In line order.
    std::vector<NavigateRow> GetRows() const;
    /// The toolbar's switch of the navigate panel: the periodic check runs while it is on.
    void OnEnableNavigatePanel(bool isEnabled);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void DoParse();
    void StartCheck();

    std::map<int, NavigateRow> _rows;
    /// Each line of the last text read, and its instruction where it is a row.
    QHash<QString, Ref<IScriptInstruction>> _read;
    QString _code;
    bool _dirty = false;
    bool _isEnabledCheckDirty = true;
    std::optional<Timer> _check;
};

} // namespace Taleon::Editor
