#pragma once

#include "platform/async/Task.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Taleon {
class Button;
} // namespace Taleon

namespace Taleon::Editor {

/// Keeps a create or edit form open while its request is answered: meanwhile the form takes no touch or key and its
/// button shows that it waits. When the request is done the form closes; when it fails the failure is said in the
/// author's language and the form stays open with everything typed. The form holds it; it keeps itself while it waits.
class FormSubmit final : public Object {
public:
    /// A create sends its first request under the same key each time, so that a send after a lost answer makes
    /// nothing twice; an edit sends afresh, so that the latest values are the ones written.
    enum class Kind { CREATE, EDIT };

    FormSubmit(Ref<Component> form, Ref<Button> button, Kind kind);

    bool Busy() const { return _busy; }

    /// Runs `send` unless a send is waiting, and closes the form once it has succeeded. True when it did. A failed
    /// request answers false; any other failure reaches the caller, with the form open again.
    Task<bool> Send(std::function<Task<>()> send);
    /// The same, for a send that answers whether the form is done: false leaves it open, and the form has said why.
    Task<bool> SendUntilDone(std::function<Task<bool>()> send);

private:
    void SetBusy(bool busy);

    WeakRef<Component> _form;
    WeakRef<Button> _button;
    Kind _kind;
    QString _key;
    bool _busy = false;
};

} // namespace Taleon::Editor
