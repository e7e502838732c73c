#pragma once

#include "platform/base/Ref.h"

namespace Taleon::Editor {

/// What an editing panel knows of the screen that shows it: the chapter's book, whether the chapter may change, and
/// the code page's keyboard. The chapter editor implements it.
class IPanelHost {
public:
    /// Writes a panel's line into the row that the panel edits.
    using WriteLine = Action<QString>;

    virtual ~IPanelHost() = default;

    virtual int BookId() const = 0;
    /// A read-only chapter: the panel's controls take no input.
    virtual bool Readonly() const = 0;
    /// Takes the keyboard from the code page while a panel's dialog is open (false), and gives it back (true).
    virtual void ListenPageInput(bool listen) = 0;
};

} // namespace Taleon::Editor
