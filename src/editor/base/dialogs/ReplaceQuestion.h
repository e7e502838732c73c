#pragma once

#include "platform/base/Ref.h"

#include <QStringList>

namespace Taleon {
class DialogManager;
class IL10nService;
} // namespace Taleon

namespace Taleon::Editor {

/// Runs `write` at once where none of `paths` is there. Else it asks first, naming the files that are there: Yes runs
/// `write`, which replaces them; No keeps them, writes nothing and runs `onKept`. The question is a `ConfirmKeeping`:
/// the keyboard starts on No.
void WriteUnlessKept(DialogManager& dialogs, const IL10nService& l10n, const QStringList& paths, Action<> write,
                     Action<> onKept = {});

} // namespace Taleon::Editor
