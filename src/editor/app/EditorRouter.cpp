/*
 * Navigation requests end here as a concrete screen or dialog class handed to a manager, so a
 * caller that holds only the interface need not include that class. Screens go through LoadScreen
 * with their arguments passed along, dialogs through ShowModal, and no method waits for the
 * result.
 */
#include "editor/app/EditorRouter.h"

#include "core/services/BrowserService.h"
#include "editor/app/login/LoginScreen.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/liveops/notifications/NotificationScreens.h"
#include "editor/panels/ui/bundles/BooksBundlesDialog.h"
#include "editor/translation/ui/GptTranslationDialogs.h"
#include "ui/screens/ScreenManager.h"

namespace Taleon::Editor {

void EditorRouter::Describe(Injections<EditorRouter>& d) {
    d.Inject(&EditorRouter::_screenManager, &EditorRouter::_browserService, &EditorRouter::_dialogManager);
}

void EditorRouter::OpenLogin() {
    // The false reaches LoginScreen::Init as its needLoad flag: the start-up tasks are not run
    // again, and the screen goes straight on to signing in.
    _screenManager->LoadScreen<LoginScreen>(false);
}

void EditorRouter::OpenBookList() {
    _screenManager->LoadScreen<BookScreen>();
}

void EditorRouter::OpenBook(const Ref<Book>& book) {
    _screenManager->LoadScreen<BookDetailScreen>(book);
}

void EditorRouter::OpenChapter(const Ref<Chapter>& chapter, const ChapterEditorSettings& settings,
                               const Ref<EditorTranslationInfo>& translationInfo) {
    _screenManager->LoadScreen<ChapterEditorScreen>(chapter, settings, translationInfo);
}

void EditorRouter::PrepareChapterEditor() {
    // Only readies the code panel's page in the browser service; the current screen stays.
    _browserService->PrepareForUI(EditorCodePanel::URL);
}

void EditorRouter::OpenNotifications() {
    _screenManager->LoadScreen<NotificationScreen>();
}

void EditorRouter::OpenMachineTranslation() {
    _dialogManager->ShowModal<GptTranslationDialog>();
}

void EditorRouter::OpenBundleList() {
    _dialogManager->ShowModal<BooksBundlesDialog>();
}

} // namespace Taleon::Editor
