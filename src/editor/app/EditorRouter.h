#pragma once

#include "core/ioc/Injection.h"
#include "editor/base/navigation/IEditorRouter.h"

namespace Taleon {
class BrowserService;
class DialogManager;
class ScreenManager;
} // namespace Taleon

namespace Taleon::Editor {

/// Opens each screen and window by its class: the one place that knows them all.
class EditorRouter final : public Object, public IEditorRouter {
public:
    static void Describe(Injections<EditorRouter>& d);

    void OpenLogin() override;
    void OpenBookList() override;
    void OpenBook(const Ref<Book>& book) override;
    void OpenChapter(const Ref<Chapter>& chapter, const ChapterEditorSettings& settings,
                     const Ref<EditorTranslationInfo>& translationInfo) override;
    void PrepareChapterEditor() override;
    void OpenNotifications() override;
    void OpenMachineTranslation() override;
    void OpenBundleList() override;

private:
    Ref<ScreenManager> _screenManager;
    Ref<BrowserService> _browserService;
    IoCProvider<DialogManager> _dialogManager;
};

} // namespace Taleon::Editor
