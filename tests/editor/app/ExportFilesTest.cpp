/*
 * Pins how free text, such as a book's title, becomes a file name and where the resulting files
 * land. A table fixes what SafeName() makes of separators, dots and control characters, and
 * DirectlyIn() then confirms that the finished paths stay in their folder. The last test redirects
 * the application's data folder for a moment to see where exports go.
 */
#include "editor/base/files/ExportFiles.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/library/model/Chapter.h"
#include "editor/translation/check/EpisodeCheckingService.h"
#include "platform/device/Application.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

const QString HOSTILE = "../../../outside/escaped";

/// Whether `path` names a file directly inside `folder`, whatever its name says.
bool DirectlyIn(const QString& folder, const QString& path) {
    // cleanPath() resolves ".." in the text alone, so the file need not exist:
    // "/data/exports/../x" becomes "/data/x", whose folder "/data" is not the expected one.
    return QFileInfo(QDir::cleanPath(path)).absolutePath() == QDir(folder).absolutePath();
}

TEST(ExportFiles, ANameMadeFromAnyTextIsOneFileOfItsFolderAndAnOrdinaryOneIsKept) {
    const QString longTitle = QString(300, u'ж');
    const struct {
        QString Text;
        QString Name;
    } cases[] = {
        {"Моя книга 2", "Моя книга 2"},
        {"Sea_Tale_Season_1_Episode_3", "Sea_Tale_Season_1_Episode_3"},
        {"ep1.v2", "ep1.v2"},
        {HOSTILE, ".._.._.._outside_escaped"},
        {"..\\..\\windows", ".._.._windows"},
        {"C:evil", "C_evil"},
        {"..", "__"},
        {".", "_"},
        {"a\nb\tc", "a_b_c"},
        {QString("nul") + QChar(0) + "x", "nul_x"},
        {"what? <now> | \"so\" *", "what_ _now_ _ _so_ _"},
        {"", ""},
    };
    for (const auto& [text, name] : cases) {
        EXPECT_EQ(ExportFiles::SafeName(text), name) << text.toStdString();
        // Empty text gives an empty name, which points to no file, so there is no folder to check.
        if (!name.isEmpty()) {
            EXPECT_TRUE(DirectlyIn("/data/exports", ExportFiles::PathIn("/data/exports", text))) << text.toStdString();
        }
    }
    // A long title is cut to what a file system takes, with room for a suffix, and never inside a character.
    const QString cut = ExportFiles::SafeName(longTitle);
    // The limit counts UTF-8 bytes, not characters: the 300 letters take two bytes each, 600 in
    // all.
    EXPECT_LE(cut.toUtf8().size(), 200);
    EXPECT_TRUE(longTitle.startsWith(cut));
    const QString emoji = ExportFiles::SafeName(QString::fromUtf8("😀").repeated(100));
    EXPECT_FALSE(emoji.back().isHighSurrogate());
    // Each emoji takes four bytes, so 50 of them fill the 200 exactly.
    EXPECT_EQ(emoji, QString::fromUtf8("😀").repeated(50));
}

TEST(ExportFiles, EveryNameMadeFromABookOrAChapterStaysInItsFolder) {
    Chapter chapter;
    chapter.Season = 1;
    chapter.Serie = 2;
    const QString key = EpisodeCheckingService::InternalName(HOSTILE, chapter);
    EXPECT_EQ(key, HOSTILE + "_Season_1_Episode_2") << "the stored key keeps the book's name";
    EXPECT_TRUE(DirectlyIn(EpisodeCheckingService::LogFolder(), EpisodeCheckingService::LogPathOf(key)));
    // The "%2" in the title must survive: chained QString::arg() calls would take it for a
    // placeholder and put a number there.
    EXPECT_EQ(EpisodeCheckingService::InternalName("100%2 done", chapter), "100%2_done_Season_1_Episode_2");
    EXPECT_TRUE(DirectlyIn(".", ChapterEditorScreen::BundlesFileName(HOSTILE, 3)));
}

TEST(ExportFiles, TheExportsOfABookAreInItsOwnFolderOfTheDataFolder) {
    QTemporaryDir data;
    const QString previous = std::exchange(Application::Options().DataDir, data.path());
    const QString folder = ExportFiles::BookFolder(7);
    const QString shared = ExportFiles::Folder();
    // DataDir is shared by the whole process and must not keep naming the temporary folder, which
    // is deleted when the test ends. Both paths are therefore taken before this line.
    Application::Options().DataDir = previous;
    EXPECT_EQ(folder, QDir(data.path()).filePath("exports/book7"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(shared, QDir(data.path()).filePath("exports")) << "the exports of no one book";
}

} // namespace
} // namespace Taleon::Editor
