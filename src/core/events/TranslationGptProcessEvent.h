#pragma once

namespace Taleon {

/// The editor's machine translation has a new process to indicate (`ADD`), or has shown it (`SHOWED`).
struct TranslationGptProcessEvent {
    static constexpr auto ADD = "addTranslationGptProcess";
    static constexpr auto SHOWED = "showedTranslationGptProcess";
};

} // namespace Taleon
