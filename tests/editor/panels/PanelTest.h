#pragma once

#include "editor/chapter/ChapterScreenTest.h"
#include "editor/chapter/ui/EditorRightPanel.h"

namespace Taleon::Editor {

/// The chapter editor on a sample chapter, as an administrator, with a fake code page: the caret is put on a row and
/// what its panel writes back is read from the page.
class PanelTest : public ChapterScreenTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    /// Opens the chapter's editor and waits until its code page, right panel and toolbar are there.
    using ChapterScreenTest::OpenChapter;
    Ref<ChapterEditorScreen> OpenChapter(int chapterId, int bookId, int season, int serie, const QString& title,
                                         ChapterEditorScreen::Settings settings) {
        return OpenChapter({.Id = chapterId, .BookId = bookId, .Season = season, .Serie = serie, .Title = title},
                           std::move(settings));
    }

    /// Puts the caret on a row that holds this text, and waits for its panel.
    template <class Panel>
    Ref<Panel> ShowRow(const Ref<ChapterEditorScreen>& screen, const QString& row) {
        Page()->MoveCaret(3, row);
        WaitFor("the panel", [screen] { return bool(screen->RightPanel()->InstructionPanel().As<Panel>()); });
        Step(SETTLE_SECONDS);
        return screen->RightPanel()->InstructionPanel().As<Panel>();
    }

    /// Every line that a panel has written into the caret's row, in order.
    static QStringList Written() {
        QStringList written;
        for (const FakeWebView::Call& call : Page()->CallsOf("replaceCurrentRow")) {
            written.append(QString::fromStdString(call.Args.at(0).get<std::string>()));
        }
        return written;
    }

    template <class T>
    static Ref<T> Control(const Ref<Component>& panel, const QString& name) {
        return panel->Owner()->FindDescendant(name)->GetComponent<T>();
    }
};

} // namespace Taleon::Editor
