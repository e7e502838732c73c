#pragma once

#include "editor/chapter/FakeWebView.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/support/EditorTest.h"

namespace Taleon::Editor {

/// The chapter editor on a chapter of the stand-in's books, with a fake code page.
class ChapterScreenTest : public EditorTest {
protected:
    /// Which chapter to open: the stand-in's id and book, and what the book screen would hand over besides.
    struct ChapterOf {
        int Id = 0;
        int BookId = 0;
        int Index = 0;
        int Season = 1;
        int Serie = 1;
        QString Title;
    };

    /// Opens the chapter's editor and waits until its code page and all its panels are there.
    /// With `translation`, the chapter is opened as the translation that it describes.
    Ref<ChapterEditorScreen> OpenChapter(const ChapterOf& which, ChapterEditorScreen::Settings settings = {},
                                         Ref<EditorTranslationInfo> translation = nullptr) {
        auto chapter = New<Chapter>();
        chapter->Id = which.Id;
        chapter->BookId = which.BookId;
        chapter->Index = which.Index;
        chapter->Season = which.Season;
        chapter->Serie = which.Serie;
        chapter->Title = which.Title;
        Get<ScreenManager>()->LoadScreen<ChapterEditorScreen>(chapter, std::move(settings), std::move(translation));
        const Ref<ChapterEditorScreen> screen = WaitForScreen<ChapterEditorScreen>();
        WaitFor("the code page and the panels", [screen] {
            return screen->CodePanel() && !screen->CodePanel()->Initializing() && screen->LeftPanel() &&
                   screen->RightPanel() && screen->Top() && screen->Toolbar();
        });
        Step(0.2);
        return screen;
    }

    static Ref<FakeWebView> Page() { return FakeWebView::Last(); }
};

} // namespace Taleon::Editor
