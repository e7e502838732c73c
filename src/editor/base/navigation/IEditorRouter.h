#pragma once

#include "platform/base/Ref.h"

namespace Taleon::Editor {

struct Book;
struct Chapter;
struct ChapterEditorSettings;
class EditorTranslationInfo;

/// Opens the editor's screens and the top panel's windows, so that a screen opens another without knowing its class.
/// The application binds it; a feature asks for it by this interface.
class IEditorRouter {
public:
    virtual ~IEditorRouter() = default;

    /// The login, after a logout.
    virtual void OpenLogin() = 0;
    /// The book list, the screen after the login.
    virtual void OpenBookList() = 0;
    /// A book's screen, with its chapters, description and cast: also the way back from its chapter.
    virtual void OpenBook(const Ref<Book>& book) = 0;
    /// The chapter editor; the translation's information opens a translated chapter beside its original.
    virtual void OpenChapter(const Ref<Chapter>& chapter, const ChapterEditorSettings& settings,
                             const Ref<EditorTranslationInfo>& translationInfo) = 0;
    /// Readies the chapter editor's code page while the user is still choosing, so that a chapter opens sooner.
    virtual void PrepareChapterEditor() = 0;
    virtual void OpenNotifications() = 0;
    /// The machine translation's runs, from the top panel of every screen.
    virtual void OpenMachineTranslation() = 0;
    /// The list of the books' bundles, from the top panel of the book list.
    virtual void OpenBundleList() = 0;
};

} // namespace Taleon::Editor
