#pragma once

#include "ui/Controller.h"

namespace Taleon::Editor {

class TopPanel;

/// The list of books, the editor's screen after the login, under the top panel.
class BookScreen final : public Component {
public:
    static void Describe(Describer<BookScreen>& d);
    Task<> Init();

    const Ref<TopPanel>& Top() const { return _topPanel; }

private:
    Ref<UIService> _uiService;
    Ref<ScreenStructureManager> _structure;
    Ref<TopPanel> _topPanel;
};

} // namespace Taleon::Editor
