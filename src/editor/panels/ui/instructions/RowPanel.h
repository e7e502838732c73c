#pragma once

#include "editor/script/model/IPanelHost.h"
#include "ui/Controller.h"

#include <functional>

namespace Taleon::Editor {

/// What every panel of a script row holds: its host and the write of its row. Once the panel is destroyed it lets
/// the host go, and the keyboard stays where it is.
class RowPanel : public Component {
public:
    /// Keeps the host and the row's write; every panel calls it first from its Init.
    void Construct(Ref<IPanelHost> host, IPanelHost::WriteLine callback);

protected:
    bool Readonly() const;
    /// Gives the keyboard to the code page, or takes it away while a dialog of the panel is open.
    void ListenInput(bool listen) const;
    /// Opens a dialog over the page: the keyboard leaves the code page first and comes back by every road out.
    /// `show` opens it, handing the action it is given to the dialog as its close; a dialog that cannot open gives
    /// the keyboard back and logs why, naming it `what`.
    void ShowOverPage(const QString& what, const std::function<void(Action<>)>& show);
    /// Hands the line to the row.
    void Write(const QString& line) const;

    void OnDestroy() override { _host = nullptr; }

    Ref<IPanelHost> _host;
    IPanelHost::WriteLine _callback;
};

} // namespace Taleon::Editor
