#pragma once

#include "ui/Controller.h"

namespace Taleon {
class IL10nService;
}

namespace Taleon::Editor {

/// The full-screen logo behind the start-up: a status line and the editor's version, in the editor's language once
/// its texts are loaded.
class LogoPanel final : public Component {
public:
    static void Describe(Describer<LogoPanel>& d);
    void Init();

    QString Text() const;
    /// Shown as it stands: the start-up's titles are plain texts.
    void SetText(const QString& text);

    static constexpr auto VERSION_KEY = "eVersion";

private:
    void ShowVersion();

    Ref<IL10nService> _translator;
    Ref<UILabel> _text;
    Ref<UILabel> _versionText;
};

} // namespace Taleon::Editor
