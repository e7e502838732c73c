#include "editor/translation/ui/XliffDialogs.h"
#include "editor/app/dialogs/Alert.h"
#include "editor/support/EditorTest.h"
#include "engine/parser/ScriptParser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace Taleon::Editor {
namespace {

class XliffDialogs : public EditorTest {
protected:
    void SetUp() override {
        StartAs(UserRole::REVIEWER);
        ASSERT_TRUE(_dir.isValid());
        _previous = QDir::currentPath();
        QDir::setCurrent(_dir.path());
    }
    void TearDown() override {
        QDir::setCurrent(_previous);
        EditorTest::TearDown();
    }

    void Export(const QString& script) {
        const Ref<BlockInstruction> block = ScriptParser().Parse(script).Instruction;
        Dialogs()->ShowModal<XliffDialog>(block, script, Action<>([this] { Seen << "closed"; }), 2);
        WaitForDialog<XliffDialog>();
        Tap("ConvertButton");
        WaitForDialog<Alert>();
    }

    QTemporaryDir _dir;
    QString _previous;
    QStringList Seen;
};

TEST_F(XliffDialogs, AnEmptyNameWritesTheDefaultFilesAndNamesBoth) {
    Export("Привет\n");
    EXPECT_TRUE(Shows("xliff.xliff, skeleton.xml")) << VisibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(QFile::exists(_dir.filePath("xliff.xliff")));
    EXPECT_TRUE(QFile::exists(_dir.filePath("skeleton.xml")));
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_FALSE(HasDialog<XliffDialog>());
    EXPECT_EQ(Seen, QStringList{"closed"});
}

TEST_F(XliffDialogs, AnImportNamesTheMissingSkeletonFirstAndWarningsCloseBothDialogs) {
    QString imported;
    Dialogs()->ShowModal<ImportDialog>(std::function<void(const QString&)>([&](const QString& s) { imported = s; }),
                                       Action<>([this] { Seen << "import closed"; }), XliffLanguages{});
    WaitForDialog<ImportDialog>();
    Tap("SkeletonPathInput");
    Type("ep9Skeleton");
    Tap("XliffPathInput");
    Type("ep9");
    Tap("ImportButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows("ep9Skeleton.xml")) << VisibleTexts().join(" | ").toStdString();
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    ASSERT_TRUE(HasDialog<ImportDialog>());
    Dialogs()->Hide(Dialogs()->GetNewestOpenDialog<ImportDialog>()->Owner());
    WaitUntilClosed<ImportDialog>();

    Export("Привет\nПока\n");
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    Dialogs()->ShowModal<ImportDialog>(std::function<void(const QString&)>([&](const QString& s) { imported = s; }),
                                       Action<>([this] { Seen << "import closed"; }), XliffLanguages{});
    WaitForDialog<ImportDialog>();
    Tap("SkeletonPathInput");
    Type("skeleton");
    Tap("XliffPathInput");
    Type("xliff");
    Tap("ImportButton");
    WaitForDialog<ImportWarningsDialog>();
    EXPECT_TRUE(Shows("Привет")) << VisibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(HasDialog<ImportDialog>());
    EXPECT_EQ(imported, "%_1%\n%_2%\n\n");
    Tap("OkButton");
    WaitUntilClosed<ImportWarningsDialog>();
    WaitUntilClosed<ImportDialog>();
    EXPECT_EQ(Seen, (QStringList{"closed", "import closed"}));
}

TEST_F(XliffDialogs, AnImportOfAFileThatCannotBeReadSaysWhyAndImportsNothing) {
    const auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile file(_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("bad.xliff", R"(<?xml version="1.0"?><!DOCTYPE x [<!ENTITY e "e">]><xliff>&e;</xliff>)");
    write("badSkeleton.xml", R"(<?xml version="1.0"?><skeleton><![CDATA[%a_1%]]></skeleton>)");
    bool called = false;
    Dialogs()->ShowModal<ImportDialog>(std::function<void(const QString&)>([&](const QString&) { called = true; }),
                                       Action<>([this] { Seen << "import closed"; }), XliffLanguages{});
    WaitForDialog<ImportDialog>();
    Tap("SkeletonPathInput");
    Type("badSkeleton");
    Tap("XliffPathInput");
    Type("bad");
    Tap("ImportButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows("A document type declaration is not allowed in bad.xliff"))
        << VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(called);
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(HasDialog<ImportDialog>());
    EXPECT_TRUE(Seen.isEmpty());
}

TEST_F(XliffDialogs, AnImportInAnotherLanguageNamesBothAndImportsNothing) {
    QFile xliff(_dir.filePath("de.xliff"));
    ASSERT_TRUE(xliff.open(QIODevice::WriteOnly));
    xliff.write(R"(<?xml version="1.0" encoding="utf-8"?><xliff xmlns="urn:oasis:names:tc:xliff:document:1.2" )"
                R"(version="1.2"><file original="s" source-language="ru" target-language="de" datatype="plaintext">)"
                R"(<body><trans-unit><source id="a_1">Привет</source><target>Hallo</target></trans-unit></body>)"
                R"(</file></xliff>)");
    xliff.close();
    QFile skeleton(_dir.filePath("deSkeleton.xml"));
    ASSERT_TRUE(skeleton.open(QIODevice::WriteOnly));
    skeleton.write(R"(<?xml version="1.0"?><skeleton><![CDATA[%a_1%]]></skeleton>)");
    skeleton.close();
    bool called = false;
    Dialogs()->ShowModal<ImportDialog>(std::function<void(const QString&)>([&](const QString&) { called = true; }),
                                       Action<>(), XliffLanguages{.Source = "ru", .Target = "en"});
    WaitForDialog<ImportDialog>();
    Tap("SkeletonPathInput");
    Type("deSkeleton");
    Tap("XliffPathInput");
    Type("de");
    Tap("ImportButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#importWrongTarget", {{"file", "German (de)"}, {"chapter", "English (en)"}})))
        << VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(called);
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(HasDialog<ImportDialog>());
}

TEST_F(XliffDialogs, AFolderThatCannotBeWrittenIsNamedAndTheDialogStays) {
    QFile blocker(_dir.filePath("taken"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Ref<BlockInstruction> block = ScriptParser().Parse("Привет\n").Instruction;
    Dialogs()->ShowModal<XliffDialog>(block, QString("Привет\n"), Action<>([this] { Seen << "closed"; }), 2);
    WaitForDialog<XliffDialog>();
    Tap("FileNameInput");
    Type("taken/ep1");
    Tap("ConvertButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows("Cannot write taken/ep1.xliff")) << VisibleTexts().join(" | ").toStdString();
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(HasDialog<XliffDialog>());
    EXPECT_TRUE(Seen.isEmpty());
    EXPECT_EQ(QDir(_dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"taken"});
}

} // namespace
} // namespace Taleon::Editor
