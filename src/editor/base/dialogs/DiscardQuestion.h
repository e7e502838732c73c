#pragma once

#include "platform/base/Ref.h"

#include <QString>

#include <vector>

namespace Taleon {
class DialogManager;
class IL10nService;
class InputField;
class SceneObject;
} // namespace Taleon

namespace Taleon::Editor {

/// The texts of a form's fields as the form first showed them, to tell whether the author has typed since.
class ShownTexts {
public:
    ShownTexts() = default;
    /// Once the form has filled its fields.
    explicit ShownTexts(const Ref<SceneObject>& form);

    bool Typed() const;

private:
    std::vector<std::pair<WeakRef<InputField>, QString>> _shown;
};

/// Closes a form unless the author keeps what was typed into it: with nothing `typed`, `close` runs at once; else the
/// author is asked first, and the keyboard starts on No, the answer that keeps. Yes runs `close`, No `kept`.
void CloseUnlessKept(DialogManager& dialogs, const IL10nService& l10n, bool typed, Action<> close, Action<> kept = {});

} // namespace Taleon::Editor
