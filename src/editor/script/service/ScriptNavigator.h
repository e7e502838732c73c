#pragma once

#include "editor/script/model/NavigateRow.h"
#include "platform/async/FrameClock.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

#include <QHash>
#include <map>

namespace Taleon::Editor {

/// The choice, background and label rows of the script being edited. Texts handed in are read lazily: by the
/// periodic check, when the navigate panel is shown, or on `TryDoParse`. A text is read on a pool thread, since a long
/// chapter takes a while; the rows and `OnChange` come on the main thread once it is read.
class ScriptNavigator : public Component {
public:
    static constexpr float CHECK_INTERVAL = 5;

    /// Raised after a rebuild that changed a row's line, kind or preview.
    Event<> OnChange;

    /// Keeps the text for the next rebuild; while following a text, only marks that it changed.
    void Parse(const QString& code);
    /// Reads the text from `source` when it rebuilds, rather than keeping each text handed in: a text kept would share
    /// the code page's copy, and the copy's next change would copy a long text whole. Empty to stop.
    void Follow(std::function<QString()> source) { _source = std::move(source); }
    bool Following() const { return bool(_source); }
    /// Rebuilds the rows when a text was handed in since the last rebuild. A call while a text is being read reads
    /// the newest one after it.
    void TryDoParse();
    /// While a text is being read.
    bool IsReading() const { return _reading; }
    /// In line order.
    std::vector<NavigateRow> GetRows() const;
    /// The toolbar's switch of the navigate panel: the periodic check runs while it is on.
    void OnEnableNavigatePanel(bool isEnabled);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    using Rows = std::map<int, NavigateRow>;
    /// Each line of the last text read, and its instruction where it is a row.
    using ReadLines = QHash<QString, Ref<IScriptInstruction>>;
    struct Reading;

    Task<> DoParse();
    /// Off the main thread: the rows of `code`, from `known` where a line was read before.
    static Reading Read(const QString& code, ReadLines known, const std::shared_ptr<const Rows>& previous);
    void StartCheck();

    std::shared_ptr<const Rows> _rows = std::make_shared<Rows>();
    ReadLines _read;
    QString _code;
    std::function<QString()> _source;
    bool _dirty = false;
    bool _reading = false;
    /// `TryDoParse` was called while a text was being read.
    bool _readAgain = false;
    bool _isEnabledCheckDirty = true;
    std::optional<Timer> _check;
};

} // namespace Taleon::Editor
