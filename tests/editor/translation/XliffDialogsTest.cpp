#include "editor/translation/ui/XliffDialogs.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/dialogs/FileChooser.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/support/EditorTest.h"
#include "engine/parser/ScriptParser.h"
#include "platform/scene/SceneObject.h"
#include "ui/forms/Dropdown.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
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

    /// A file where the translation work lies, in the editor's data folder, its folder made.
    static QString Books(const QString& name) {
        QDir().mkpath(ExportFiles::TranslatedBooksPath());
        return QDir(ExportFiles::TranslatedBooksPath()).filePath(name);
    }

    void Export(const QString& script, const QString& name = {}) {
        const Ref<BlockInstruction> block = ScriptParser().Parse(script).Instruction;
        Dialogs()->ShowModal<XliffDialog>(block, script, Action<>([this] { Seen << "closed"; }), 2, 7);
        WaitForDialog<XliffDialog>();
        if (!name.isEmpty()) {
            Tap("FileNameInput");
            Type(name);
        }
        Tap("ConvertButton");
        WaitForDialog<ExportedAlert>();
    }
    /// Exports `script` as "ferry" and closes the message.
    void ExportFerry(const QString& script) {
        Export(script, "ferry");
        Tap("OkButton");
        WaitUntilClosed<ExportedAlert>();
        Seen.clear();
    }
    /// Opens the import dialog on a chapter of `chapter` with the caret on `caretRow`, whose exports are in the book's
    /// folder. What is put in lands in `Imported`, at `Placed`; the chapter answers `Refusal`.
    void OpenImport(const QString& chapter = {}, int caretRow = 0, XliffExpected languages = {}) {
        ImportChapter into;
        into.Text = chapter;
        into.CaretRow = caretRow;
        into.Languages = std::move(languages);
        into.Folders = {Folder()};
        into.Refusal = [this](const QString&, const ImportPlace&) { return Refusal; };
        into.Put = [this](const QString& script, const ImportPlace& place) {
            Imported = script;
            Placed = place;
        };
        into.Authors = [this, chapter](std::optional<int> named) {
            Named = named;
            return Task<QString>::FromResult(Original.value_or(chapter));
        };
        Dialogs()->ShowModal<ImportDialog>(into, Action<>([this] { Seen << "import closed"; }));
        WaitForDialog<ImportDialog>();
    }
    /// Types both names and imports.
    void TypeAndImport(const QString& skeleton, const QString& xliff) {
        Tap("SkeletonPathInput");
        Type(skeleton);
        Tap("XliffPathInput");
        Type(xliff);
        Tap("ImportButton");
    }
    /// Opens the import dialog, types both paths and imports.
    void Import(const QString& skeleton, const QString& xliff) {
        OpenImport();
        TypeAndImport(skeleton, xliff);
    }
    /// Says Yes to the question before the text goes in.
    void PutItIn() {
        WaitFor("the question", [] { return HasDialog<Confirm>() || HasDialog<ConfirmKeeping>(); });
        Step(SETTLE_SECONDS);
        Tap("YesButton");
    }
    /// Where the book's exports go.
    static QString Folder() { return ExportFiles::BookFolder(2); }

    QTemporaryDir _dir;
    QString _previous;
    QStringList Seen;
    QString Imported;
    std::optional<ImportPlace> Placed;
    std::optional<QString> Refusal;
    /// The author's chapter that the import reads the files against, where it is not the chapter it goes into; and
    /// the chapter that the skeleton named.
    std::optional<QString> Original;
    std::optional<int> Named;
};

TEST_F(XliffDialogs, AnEmptyNameWritesTheDefaultFilesIntoTheBooksFolderAndNamesBothWhole) {
    Export("Привет\n");
    const QString xliff = QDir(Folder()).filePath("xliff.xliff");
    const QString skeleton = QDir(Folder()).filePath("skeleton.xml");
    EXPECT_TRUE(Shows(xliff + "\n" + skeleton)) << VisibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(QFile::exists(xliff));
    EXPECT_TRUE(QFile::exists(skeleton));
    EXPECT_FALSE(QFile::exists(_dir.filePath("xliff.xliff"))) << "nothing in the working folder";
    Tap("OkButton");
    WaitUntilClosed<ExportedAlert>();
    EXPECT_FALSE(HasDialog<XliffDialog>());
    EXPECT_EQ(Seen, QStringList{"closed"});
}

TEST_F(XliffDialogs, AnImportNamesTheMissingSkeletonFirstAndWarningsCloseBothDialogs) {
    Import("ep9Skeleton", "ep9");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows("ep9Skeleton.xml")) << VisibleTexts().join(" | ").toStdString();
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    ASSERT_TRUE(HasDialog<ImportDialog>());
    Dialogs()->Hide(Dialogs()->GetNewestOpenDialog<ImportDialog>()->Owner());
    WaitUntilClosed<ImportDialog>();

    Export("Привет\nПока\n");
    Tap("OkButton");
    WaitUntilClosed<ExportedAlert>();
    Original = "Привет\nПока\n";
    Import(QDir(Folder()).filePath("skeleton"), QDir(Folder()).filePath("xliff"));
    PutItIn();
    WaitForDialog<ImportWarningsDialog>();
    EXPECT_TRUE(Shows("Привет")) << VisibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(HasDialog<ImportDialog>());
    // The files are read against the chapter that the skeleton names, the one exported; a unit without a translation
    // keeps that chapter's text, and the warning names it.
    EXPECT_EQ(Named, 7);
    EXPECT_EQ(Imported, "Привет\nПока\n");
    EXPECT_TRUE(Shows("_1: the file has no translation for this text")) << VisibleTexts().join(" | ").toStdString();
    Tap("OkButton");
    WaitUntilClosed<ImportWarningsDialog>();
    WaitUntilClosed<ImportDialog>();
    EXPECT_EQ(Seen, (QStringList{"closed", "import closed"}));
}

TEST_F(XliffDialogs, AnImportOfAFileThatCannotBeReadSaysWhyAndImportsNothing) {
    const auto write = [](const QString& name, const QByteArray& bytes) {
        QFile file(Books(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("bad.xliff", R"(<?xml version="1.0"?><!DOCTYPE x [<!ENTITY e "e">]><xliff>&e;</xliff>)");
    write("badSkeleton.xml", R"(<?xml version="1.0"?><skeleton><![CDATA[%a_1%]]></skeleton>)");
    // A name that is in no export folder is looked for where the translation work lies, in the data folder.
    Import("badSkeleton", "bad");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows("A document type declaration is not allowed in bad.xliff"))
        << VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(Placed);
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(HasDialog<ImportDialog>());
    EXPECT_TRUE(Seen.isEmpty());
}

TEST_F(XliffDialogs, AnImportInAnotherLanguageNamesBothAndImportsNothing) {
    QFile xliff(Books("de.xliff"));
    ASSERT_TRUE(xliff.open(QIODevice::WriteOnly));
    xliff.write(R"(<?xml version="1.0" encoding="utf-8"?><xliff xmlns="urn:oasis:names:tc:xliff:document:1.2" )"
                R"(version="1.2"><file original="s" source-language="ru" target-language="de" datatype="plaintext">)"
                R"(<body><trans-unit><source id="a_1">Привет</source><target>Hallo</target></trans-unit></body>)"
                R"(</file></xliff>)");
    xliff.close();
    QFile skeleton(Books("deSkeleton.xml"));
    ASSERT_TRUE(skeleton.open(QIODevice::WriteOnly));
    skeleton.write(R"(<?xml version="1.0"?><skeleton><![CDATA[%a_1%]]></skeleton>)");
    skeleton.close();
    OpenImport({}, 0, XliffExpected{.Source = "ru", .Target = "en"});
    TypeAndImport("deSkeleton", "de");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#importWrongTarget", {{"file", "German (de)"}, {"chapter", "English (en)"}})))
        << VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(Placed);
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(HasDialog<ImportDialog>());
}

// The export names its files in the book's folder; the import finds them there by the names that the export gave,
// with or without their suffixes, and by their whole paths. A name that is not there is named with every folder that
// it was looked for in, and a whole path that leads nowhere with that path; the dialog stays for another name.
TEST_F(XliffDialogs, ANameIsLookedForWhereTheExportPutItsFilesAndAMissingOneNamesTheFoldersLookedIn) {
    ExportFerry("Привет\n");
    const QString skeletonPath = QDir(Folder()).filePath("ferrySkeleton.xml");
    const struct {
        QString Skeleton, Xliff;
        QString Missing; // empty where both are found
    } cases[] = {
        {"ferrySkeleton", "ferry", {}},
        {"ferrySkeleton.xml", "ferry.xliff", {}},
        {skeletonPath, QDir(Folder()).filePath("ferry"), {}},
        {"lostSkeleton", "ferry", "lostSkeleton.xml"},
        {"ferrySkeleton", "lost.xliff", "lost.xliff"},
        {"/nowhere/ferrySkeleton", "ferry", "/nowhere/ferrySkeleton.xml"},
    };
    for (const Lang lang : {Lang::EN, Lang::RU}) {
        Get<IL10nService>()->SetLang(lang);
        for (const auto& c : cases) {
            SCOPED_TRACE((c.Skeleton + " " + c.Xliff).toStdString());
            OpenImport();
            // The export folder, then the translation work's in the data folder; never the working folder.
            const QString lookedIn = Folder() + '\n' + ExportFiles::TranslatedBooksPath();
            EXPECT_TRUE(Shows(Translate("#importLookedIn") + '\n' + lookedIn))
                << VisibleTexts().join(" | ").toStdString();
            TypeAndImport(c.Skeleton, c.Xliff);
            if (c.Missing.isEmpty()) {
                WaitForDialog<Confirm>();
                Step(SETTLE_SECONDS);
                Tap("NoButton");
                WaitUntilClosed<Confirm>();
            } else {
                WaitForDialog<Alert>();
                const QString told = c.Missing.startsWith('/')
                                         ? c.Missing + ' ' + Translate("#fileNotFound")
                                         : Translate("#importNotFoundIn", {{"file", c.Missing}}) + '\n' + lookedIn;
                EXPECT_TRUE(Shows(told)) << VisibleTexts().join(" | ").toStdString();
                Tap("OkButton");
                WaitUntilClosed<Alert>();
            }
            EXPECT_FALSE(Placed) << "No, and a file not found, put nothing in";
            ASSERT_TRUE(HasDialog<ImportDialog>());
            Dialogs()->Hide(Dialogs()->GetNewestOpenDialog<ImportDialog>()->Owner());
            WaitUntilClosed<ImportDialog>();
        }
    }
}

// Before the text goes in, the question says how many lines it brings and where they go, in the author's language:
// in place of the text that the file was made from (the keys then start on No), at the caret's row of an empty
// chapter, or beside other text. Yes puts it in there; No puts nothing in and leaves the dialog open.
TEST_F(XliffDialogs, TheQuestionSaysHowManyLinesComeAndWhereBeforeTheyGoIn) {
    const QString script = "*label start\n@author Привет.\n\n@author Пока.\n*goto start";
    ExportFerry(script);
    const struct {
        Lang Language;
        QString Chapter;
        int CaretRow;
        ImportPlace Place;
        /// The words of the question, whole.
        QString Words;
    } cases[] = {
        {Lang::EN,
         script,
         2,
         {ImportPlace::Way::InPlaceOfText, 2, 5, 5},
         "The translation brings 5 lines. The chapter holds the text that the file was made from: the translation "
         "takes "
         "the place of its 5 lines, and the caret stays on line 3.\nPut it in? Ctrl+Z takes it out again."},
        {Lang::RU,
         script,
         2,
         {ImportPlace::Way::InPlaceOfText, 2, 5, 5},
         "В переводе 5 строк. В главе тот текст, из которого сделан файл: перевод встанет на место её 5 строк, а "
         "курсор "
         "останется на строке 3.\nВставить его? Ctrl+Z отменит вставку."},
        {Lang::EN,
         "",
         0,
         {ImportPlace::Way::IntoEmpty, 0, 5, 1},
         "The translation brings 5 lines. The chapter is empty: it goes in at line 1."},
        {Lang::RU,
         "@author Другое.",
         0,
         {ImportPlace::Way::AtRow, 1, 5, 1},
         "В переводе 5 строк. В главе другой текст, 1 строка: перевод встанет в строку 2, а этот текст останется "
         "вокруг "
         "него."},
        {Lang::EN,
         "@author Other.\n@author More.\n@author Last.",
         1,
         {ImportPlace::Way::AtRow, 2, 5, 3},
         "The translation brings 5 lines. The chapter holds other text, of 3 lines: the translation goes in at line 3, "
         "and that text stays around it."},
    };
    // Whatever the chapter that it goes into holds, the files are read against the author's.
    Original = script;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Words.toStdString());
        Get<IL10nService>()->SetLang(c.Language);
        Placed.reset();
        OpenImport(c.Chapter, c.CaretRow);
        TypeAndImport("ferrySkeleton", "ferry");
        WaitFor("the question", [] { return HasDialog<Confirm>() || HasDialog<ConfirmKeeping>(); });
        Step(SETTLE_SECONDS);
        EXPECT_TRUE(Shows(c.Words)) << VisibleTexts().join(" | ").toStdString();
        EXPECT_EQ(HasDialog<ConfirmKeeping>(), c.Place.How == ImportPlace::Way::InPlaceOfText);
        if (c.Place.How == ImportPlace::Way::InPlaceOfText) {
            // The keys start on No: Return keeps the chapter as it is.
            PressKey(Qt::Key_Return);
            WaitUntilClosed<ConfirmKeeping>();
            EXPECT_FALSE(Placed);
            ASSERT_TRUE(HasDialog<ImportDialog>());
            Tap("ImportButton");
        }
        PutItIn();
        WaitForDialog<ImportWarningsDialog>();
        ASSERT_TRUE(Placed);
        EXPECT_EQ(*Placed, c.Place);
        EXPECT_EQ(Imported, script);
        Tap("OkButton");
        WaitUntilClosed<ImportDialog>();
    }
}

// Both files are chosen by keys: F4 in the skeleton's field opens the export folder on its first skeleton, Return
// picks it, Tab goes on to the XLIFF file's button and Return opens its chooser; Up, Return and Backspace go into a
// folder and back to the row that was left, Down and Space pick the file, and Return in its field imports.
TEST_F(XliffDialogs, BothFilesAreChosenByKeysFromTheExportFolder) {
    ExportFerry("Привет\n");
    const QString older = QDir(Folder()).filePath("older");
    ASSERT_TRUE(QDir().mkpath(older));
    QFile old(QDir(older).filePath("old.xliff"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    const auto press = [this](int key, Qt::KeyboardModifiers modifiers = {}) {
        PressKey(key, modifiers);
        Step();
    };
    const auto ringed = [] {
        for (const Ref<SceneObject>& row : Find("Rows")->Children()) {
            if (row->View().Read<bool>("keyFocus")) {
                return row->GetComponentInChildren<UILabel>()->Text();
            }
        }
        return QString();
    };
    Original = "Привет\n";
    OpenImport();
    Step(SETTLE_SECONDS);
    const Ref<InputField> skeleton = Find("SkeletonPathInput")->GetComponent<InputField>();
    const Ref<InputField> xliff = Find("XliffPathInput")->GetComponent<InputField>();
    EXPECT_TRUE(skeleton->IsFocused()) << "the first field has the keys";
    press(Qt::Key_F4);
    WaitForDialog<FileChooser>();
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(Shows(Folder())) << VisibleTexts().join(" | ").toStdString();
    EXPECT_EQ(ringed(), "ferrySkeleton.xml");
    EXPECT_FALSE(Shows("ferry.xliff")) << "only skeletons";
    EXPECT_TRUE(VisibleTexts().contains("Choose the skeleton")) << "the title, without the button's key";
    Shot("ImportSkeletonChooser");
    press(Qt::Key_Return);
    WaitUntilClosed<FileChooser>();
    EXPECT_EQ(skeleton->Text(), "ferrySkeleton.xml");

    press(Qt::Key_Tab);
    EXPECT_TRUE(Find("SkeletonBrowseButton")->View().Read<bool>("keyFocus"));
    press(Qt::Key_Tab);
    EXPECT_TRUE(xliff->IsFocused());
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    WaitForDialog<FileChooser>();
    Step(SETTLE_SECONDS);
    EXPECT_EQ(ringed(), "ferry.xliff");
    press(Qt::Key_Up);
    EXPECT_EQ(ringed(), "older");
    press(Qt::Key_Return);
    EXPECT_EQ(Dialogs()->GetNewestOpenDialog<FileChooser>()->Folder(), older);
    EXPECT_EQ(ringed(), "old.xliff");
    press(Qt::Key_Backspace);
    EXPECT_EQ(ringed(), "older") << "back on the folder that was left";
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    WaitUntilClosed<FileChooser>();
    EXPECT_EQ(xliff->Text(), "ferry.xliff");
    Tap("XliffPathInput");
    press(Qt::Key_Return);
    PutItIn();
    WaitForDialog<ImportWarningsDialog>();
    EXPECT_EQ(Imported, "Привет\n");
}

class XliffImportInLanguage : public XliffDialogs, public testing::WithParamInterface<Lang> {};

TEST_P(XliffImportInLanguage, NamesEachCharacterThatAChapterCannotHoldWholeAndKeepsTheRest) {
    Get<IL10nService>()->SetLang(GetParam());
    QFile xliff(Books("nul.xliff"));
    ASSERT_TRUE(xliff.open(QIODevice::WriteOnly));
    xliff.write(R"(<?xml version="1.0" encoding="utf-8"?><xliff xmlns="urn:oasis:names:tc:xliff:document:1.2" )"
                R"(version="1.2"><file original="s" source-language="ru" target-language="en" datatype="plaintext">)"
                "\n<body>\n"
                R"(<trans-unit><source id="_1">Раз</source><target>Before &#0; after</target></trans-unit>)"
                "\n"
                R"(<trans-unit><source id="_2">Два</source><target>half &#xD800; pair</target></trans-unit>)"
                "\n"
                R"(<trans-unit><source id="_3">Три</source><target>Three &#x1F600;</target></trans-unit>)"
                "\n"
                R"(<trans-unit><source id="_4">Четыре</source><target>Four&#xA;lines</target></trans-unit>)"
                "\n"
                R"(<trans-unit><source id="_6">Шесть</source><target>)" +
                QByteArray(150'000, 'x') + "</target></trans-unit>\n</body></file></xliff>");
    xliff.close();
    QFile skeleton(Books("nulSkeleton.xml"));
    ASSERT_TRUE(skeleton.open(QIODevice::WriteOnly));
    skeleton.write(R"(<?xml version="1.0"?><skeleton><![CDATA[%_1%)"
                   "\n%_2%\n%_3%\n%_4%\n%_5%\n%_6%\n]]></skeleton>");
    skeleton.close();
    Original = "Раз\nДва\nТри\nЧетыре\nПять\nШесть";
    Import("nulSkeleton", "nul");
    PutItIn();
    WaitForDialog<ImportWarningsDialog>();
    EXPECT_EQ(Imported, QString::fromUtf16(u"Раз\nДва\nThree \U0001F600\nЧетыре\nПять\nШесть"));
    for (const auto& [unit, line, character] : {std::tuple("_1", "3", "U+0000"), std::tuple("_2", "4", "U+D800")}) {
        EXPECT_TRUE(
            Shows(Translate("#importCharacterRefused", {{"unit", unit}, {"line", line}, {"character", character}})))
            << VisibleTexts().join(" | ").toStdString();
    }
    EXPECT_TRUE(Shows(Translate("#importLineBreak", {{"unit", "_4"}, {"target", "Four\nlines"}})))
        << VisibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(Shows(Translate("#importNoTranslation", {{"unit", "_5"}, {"original", "Пять"}})))
        << VisibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(Shows(
        Translate("#importLineTooLong", {{"unit", "_6"}, {"line", "6"}, {"length", "150000"}, {"limit", "100000"}})))
        << VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(Shows(Translate("#importCompleted")));
    Tap("OkButton");
    WaitUntilClosed<ImportWarningsDialog>();
    WaitUntilClosed<ImportDialog>();
    EXPECT_EQ(Seen, QStringList{"import closed"});
}

TEST_P(XliffImportInLanguage, AnImportThatTheChapterRefusesSaysWhyAndNeverThatItIsImported) {
    Get<IL10nService>()->SetLang(GetParam());
    Export("Привет\n");
    Tap("OkButton");
    WaitUntilClosed<ExportedAlert>();
    Refusal = "the chapter's own reason";
    Original = "Привет\n";
    Import(QDir(Folder()).filePath("skeleton"), QDir(Folder()).filePath("xliff"));
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#importNotInserted", {{"reason", *Refusal}})))
        << VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(HasDialog<ImportWarningsDialog>());
    EXPECT_FALSE(HasDialog<Confirm>()) << "nothing is asked of a text that cannot go in";
    EXPECT_FALSE(Shows(Translate("#importCompleted")));
    EXPECT_FALSE(Placed);
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(HasDialog<ImportDialog>());
    EXPECT_EQ(Seen, QStringList{"closed"});
}

INSTANTIATE_TEST_SUITE_P(, XliffImportInLanguage, testing::Values(Lang::EN, Lang::RU),
                         [](const auto& test) { return test.param == Lang::RU ? "Russian" : "English"; });

TEST_F(XliffDialogs, EveryWarningOfAnImportNamesInEachLanguageWhatItsEnglishNames) {
    // A translation of a warning that loses a placeholder, or a text that is missing, loses what the author is told.
    const auto placeholders = [](const QString& text) {
        static const QRegularExpression PLACEHOLDER(":([a-z]+):");
        QStringList names;
        for (const QRegularExpressionMatch& match : PLACEHOLDER.globalMatch(text)) {
            names << match.captured(1);
        }
        names.sort();
        return names;
    };
    const XliffImportTexts english;
    for (const Lang lang : {Lang::EN, Lang::RU}) {
        Get<IL10nService>()->SetLang(lang);
        const XliffImportTexts texts = XliffImportTexts::In(*Get<IL10nService>());
        for (const auto field :
             {&XliffImportTexts::RefusedCharacter, &XliffImportTexts::HoleLeft, &XliffImportTexts::NoTranslation,
              &XliffImportTexts::SourceChanged, &XliffImportTexts::LineChanged, &XliffImportTexts::LineNotChapters,
              &XliffImportTexts::NoHole, &XliffImportTexts::LineBreak, &XliffImportTexts::BarInChoice,
              &XliffImportTexts::StartsCommand, &XliffImportTexts::StartsEmotion, &XliffImportTexts::BothQuotes,
              &XliffImportTexts::LineTooLong, &XliffImportTexts::IdCharacter, &XliffImportTexts::SecondUnit}) {
            EXPECT_FALSE((texts.*field).startsWith(u'#')) << (texts.*field).toStdString();
            EXPECT_EQ(placeholders(texts.*field), placeholders(english.*field)) << (texts.*field).toStdString();
        }
    }
}

TEST_F(XliffDialogs, AFileThatCannotBeWrittenIsNamedAndTheDialogStays) {
    ASSERT_TRUE(QDir(Folder()).mkpath("taken.xliff"));
    const Ref<BlockInstruction> block = ScriptParser().Parse("Привет\n").Instruction;
    Dialogs()->ShowModal<XliffDialog>(block, QString("Привет\n"), Action<>([this] { Seen << "closed"; }), 2, 7);
    WaitForDialog<XliffDialog>();
    Tap("FileNameInput");
    Type("taken");
    // The system's reason stays as the system gives it; what the editor says around it is in the author's language.
    constexpr QChar REASON = u'\x1';
    const QString path = QDir(Folder()).filePath("taken.xliff");
    for (const Lang lang : {Lang::EN, Lang::RU}) {
        Get<IL10nService>()->SetLang(lang);
        Tap("ConvertButton");
        WaitForDialog<ConfirmKeeping>();
        Tap("YesButton");
        WaitForDialog<Alert>();
        const QString told = Translate("#xliffCannotWrite", {{"path", path}, {"reason", REASON}}).section(REASON, 0, 0);
        EXPECT_TRUE(told.contains(path) && Shows(told)) << VisibleTexts().join(" | ").toStdString();
        Tap("OkButton");
        WaitUntilClosed<Alert>();
        EXPECT_TRUE(HasDialog<XliffDialog>());
    }
    EXPECT_TRUE(Seen.isEmpty());
}

// A chapter holding a character that XML cannot carry is not exported: the author is told its line, and the dialog
// stays with nothing written.
TEST_F(XliffDialogs, AChapterThatNoXliffFileCanCarryIsNamedByItsLineAndNothingIsWritten) {
    const QString script = QString("Привет\nПока") + QChar(u'\x1') + "\n";
    const Ref<BlockInstruction> block = ScriptParser().Parse(script).Instruction;
    Dialogs()->ShowModal<XliffDialog>(block, script, Action<>([this] { Seen << "closed"; }), 2, 7);
    WaitForDialog<XliffDialog>();
    Tap("FileNameInput");
    Type("unfit");
    Tap("ConvertButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#xliffCharacter", {{"line", "2"}, {"character", "U+0001"}})))
        << VisibleTexts().join(" | ").toStdString();
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(HasDialog<XliffDialog>());
    EXPECT_FALSE(QFile::exists(QDir(Folder()).filePath("unfit.xliff")));
    EXPECT_TRUE(Seen.isEmpty());
}

// A translator's work may be in the file: No keeps it and writes nothing, Yes replaces both files.
TEST_F(XliffDialogs, AFileOfThatNameIsReplacedOnlyWhenTheAuthorSaysSo) {
    const QString xliff = QDir(Folder()).filePath("work.xliff");
    const QString skeleton = QDir(Folder()).filePath("workSkeleton.xml");
    QFile::remove(skeleton);
    QFile work(xliff);
    ASSERT_TRUE(work.open(QIODevice::WriteOnly));
    work.write("a translator's work");
    work.close();
    const Ref<BlockInstruction> block = ScriptParser().Parse("Привет\n").Instruction;
    Dialogs()->ShowModal<XliffDialog>(block, QString("Привет\n"), Action<>([this] { Seen << "closed"; }), 2, 7);
    WaitForDialog<XliffDialog>();
    Tap("FileNameInput");
    Type("work");
    Tap("ConvertButton");
    WaitForDialog<ConfirmKeeping>();
    EXPECT_TRUE(Shows(Translate("#replaceFilesMessage") + "\n" + xliff)) << VisibleTexts().join(" | ").toStdString();
    Tap("NoButton");
    WaitUntilClosed<ConfirmKeeping>();
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(read(xliff), "a translator's work");
    EXPECT_FALSE(QFile::exists(skeleton)) << "nothing is written";
    EXPECT_FALSE(HasDialog<ExportedAlert>());
    EXPECT_TRUE(HasDialog<XliffDialog>()) << "for another name";

    Tap("ConvertButton");
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    WaitForDialog<ExportedAlert>();
    EXPECT_TRUE(read(xliff).contains("<xliff"));
    EXPECT_TRUE(QFile::exists(skeleton));
    Tap("OkButton");
    WaitUntilClosed<XliffDialog>();
    EXPECT_EQ(Seen, QStringList{"closed"});
}

// The export by keys alone: it opens on the source list, Tab and Shift+Tab walk both lists, the name and Convert, each
// list and Convert ringed in turn, Space opens a list and Up and Down choose, and Return converts.
TEST_F(XliffDialogs, TheExportIsWalkedAndSentByKeysAlone) {
    const Ref<BlockInstruction> block = ScriptParser().Parse("Привет\n").Instruction;
    Dialogs()->ShowModal<XliffDialog>(block, QString("Привет\n"), Action<>([this] { Seen << "closed"; }), 2, 7);
    WaitForDialog<XliffDialog>();
    Step(SETTLE_SECONDS);
    const auto ringed = [] {
        QStringList names;
        for (const char* name : {"SourceLanguageDropdown", "TargetLanguageDropdown", "ConvertButton"}) {
            if (Find(name)->View().Read<bool>("keyFocus")) {
                names << name;
            }
        }
        return names.join(' ');
    };
    const auto press = [this](int key, Qt::KeyboardModifiers modifiers = {}) {
        PressKey(key, modifiers);
        Step();
    };
    const Ref<Dropdown> source = Find("SourceLanguageDropdown")->GetComponent<Dropdown>();
    const Ref<Dropdown> target = Find("TargetLanguageDropdown")->GetComponent<Dropdown>();
    const Ref<InputField> name = Find("FileNameInput")->GetComponent<InputField>();
    EXPECT_EQ(ringed(), "SourceLanguageDropdown") << "the first field has the keys";
    const int sourceAt = source->ValueIndex();
    press(Qt::Key_Space);
    EXPECT_TRUE(Find("SourceLanguageDropdown")->View().Read<bool>("expanded"));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(Find("SourceLanguageDropdown")->View().Read<bool>("expanded"));
    EXPECT_EQ(source->ValueIndex(), sourceAt + 1);
    ASSERT_TRUE(HasDialog<XliffDialog>()) << "Return on an open list takes the choice";
    press(Qt::Key_Tab);
    EXPECT_EQ(ringed(), "TargetLanguageDropdown");
    const int targetAt = target->ValueIndex();
    press(Qt::Key_Up);
    EXPECT_EQ(target->ValueIndex(), std::max(targetAt - 1, 0));
    press(Qt::Key_Tab);
    EXPECT_EQ(ringed(), "");
    EXPECT_TRUE(name->IsFocused());
    Type("keys");
    press(Qt::Key_Tab);
    EXPECT_EQ(ringed(), "ConvertButton");
    press(Qt::Key_Tab);
    EXPECT_EQ(ringed(), "SourceLanguageDropdown") << "round to the first";
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(name->IsFocused());
    Shot("XliffDialogByKeys");
    const QByteArray languages = "source-language=\"" + source->Value().toLower().toUtf8() + "\" target-language=\"" +
                                 target->Value().toLower().toUtf8() + '"';
    press(Qt::Key_Return);
    WaitForDialog<ExportedAlert>();
    QFile written(QDir(Folder()).filePath("keys.xliff"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray xml = written.readAll();
    EXPECT_TRUE(xml.contains(languages)) << languages.toStdString() << " in " << xml.toStdString();
    Tap("OkButton");
    WaitUntilClosed<XliffDialog>();
    EXPECT_EQ(Seen, QStringList{"closed"});
}

TEST_F(XliffDialogs, ANameIsOneFileOfTheBooksFolderAndTheLanguagesStartFromTheBookAndTheLastTarget) {
    const auto open = [this](int bookId) {
        const Ref<BlockInstruction> block = ScriptParser().Parse("Привет\n").Instruction;
        Dialogs()->ShowModal<XliffDialog>(block, QString("Привет\n"), Action<>(), bookId, 7);
        WaitForDialog<XliffDialog>();
        Step(0.5);
    };
    const auto value = [](const QString& list) { return Find(list)->GetComponent<Dropdown>()->Value(); };
    // The German book starts from German.
    open(24);
    EXPECT_EQ(value("SourceLanguageDropdown"), "DE");
    Find("TargetLanguageDropdown")->GetComponent<Dropdown>()->SetValue("FR");
    Tap("FileNameInput");
    Type("../../../outside/escaped");
    Tap("ConvertButton");
    WaitForDialog<ExportedAlert>();
    const QString folder = ExportFiles::BookFolder(24);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(".._.._.._outside_escaped.xliff")));
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(".._.._.._outside_escapedSkeleton.xml")));
    EXPECT_FALSE(QDir(QDir(folder).filePath("../../../outside")).exists());
    Tap("OkButton");
    WaitUntilClosed<ExportedAlert>();
    WaitUntilClosed<XliffDialog>();

    // The Russian book starts from Russian, and the target is the one chosen last.
    open(30);
    EXPECT_EQ(value("SourceLanguageDropdown"), "RU");
    EXPECT_EQ(value("TargetLanguageDropdown"), "FR");
}

} // namespace
} // namespace Taleon::Editor
