/*
 * Checks the game's templates, texts and asset names as wholes, so that a new file is covered
 * without a new test. A parameterised test lays out the template of each game controller, while
 * the others scan the source tree on disk or ask the translation services. The scans for text keys
 * and languages leave the editor's folder out; those for plural forms and file names include it.
 */
#include "core/l10n/IL10nService.h"
#include "core/l10n/TranslationRepository.h"
#include "platform/scene/Asset.h"
#include "support/Paths.h"
#include "support/ui/TemplateCheck.h"
#include "support/ui/UiTest.h"
#include "ui/dialogs/Fogs.h"
#include <QDirIterator>

namespace Taleon {

namespace {

class Templates : public UiTest, public testing::WithParamInterface<ControllerType> {};

TEST_P(Templates, Fits) {
    // Faults found by the check end the test here, before a broken template is instantiated.
    const QStringList faults = CheckTemplate(GetParam());
    ASSERT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

    // Binding loops and broken expressions show only once the template is laid out. The components that it attaches
    // wake then, without the services of the game.
    Allow("IoCException");
    const Ref<SceneObject> object = Instantiate(GetParam().Binding().Declaration.TemplateName);
    Ui()->InitUI(object);
    Structure()->AttachToSafeArea(object);
    Step(0.5);
    Shot(GetParam().Name());
}

// GoogleTest needs a distinct name for each parameter. Two controllers called "Panel" at positions
// 3 and 8 become "Panel3" and "Panel8", while a name that occurs once stays bare. Namesakes are
// counted over all controllers, so one in the editor is enough to add the number.
QString UniqueName(ControllerType type, size_t index) {
    const auto namesakes = std::ranges::count(ControllerType::All(), type.Name(), &ControllerType::Name);
    return namesakes > 1 ? type.Name() + QString::number(index) : type.Name();
}

/// The editor's controllers have a check of their own, which reaches their templates through its pack "main".
std::vector<ControllerType> GameControllers() {
    std::vector<ControllerType> types = ControllerType::All();
    std::erase_if(types, [](ControllerType type) { return type.QualifiedName().startsWith("Taleon::Editor::"); });
    return types;
}

INSTANTIATE_TEST_SUITE_P(, Templates, testing::ValuesIn(GameControllers()),
                         [](const auto& test) { return UniqueName(test.param, test.index).toStdString(); });
// GoogleTest reports a failure for a parameterised suite that yields no tests; this allows the
// list of controllers to be empty.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Templates);

QStringList SourceFiles(const QStringList& patterns) {
    QStringList paths;
    for (QDirIterator files(SourcePath("src"), patterns, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        paths += files.next();
    }
    return paths;
}

/// The editor's texts are its own, and its check reads them.
QStringList GameSourceFiles(const QStringList& patterns) {
    QStringList paths = SourceFiles(patterns);
    // The trailing slash limits the match to the folder itself: a sibling such as "src/editorial"
    // would stay in.
    paths.removeIf([](const QString& path) { return path.startsWith(SourcePath("src/editor/")); });
    return paths;
}

using TemplatesAndCode = UiTest;

TEST_F(TemplatesAndCode, UseOnlyKeysThatHaveAnEnglishAndARussianText) {
    const Ref<TranslationRepository> texts = Service<TranslationRepository>();
    for (const QString& path : GameSourceFiles({"*.h", "*.cpp", "*.qml"})) {
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        for (const QString& key : FindTextKeys(QString::fromUtf8(file.readAll()))) {
            // ADD_FAILURE does not end the test, so one run lists each missing key with the file
            // that uses it.
            if (!texts->GetTranslation(Lang::EN, key) || !texts->GetTranslation(Lang::RU, key)) {
                ADD_FAILURE() << "#" << key.toStdString() << " in " << path.toStdString();
            }
        }
    }
}

/// A text missing from a language shows its English one there. The game's languages are those of its common texts.
TEST_F(TemplatesAndCode, GameTextsHaveEveryLanguageOfTheGame) {
    // The lazy group ends the key at the first "=" or at the blank or bracket before it: "#a=b=c"
    // gives "#a", and "#days [plural] = x|y" gives "#days".
    static const QRegularExpression KEY(R"(^(#\S+?)\s*(\[\w+\])?\s*=)", QRegularExpression::MultilineOption);
    const auto keysOf = [](const QString& path) {
        QFile file(path);
        QStringList keys;
        // A language file that cannot be opened yields no keys, so each English key of that folder
        // is then reported as missing from it.
        if (file.open(QFile::ReadOnly)) {
            for (const auto& entry : KEY.globalMatch(QString::fromUtf8(file.readAll()))) {
                keys += entry.captured(1);
            }
        }
        return keys;
    };
    const QStringList languages = QDir(SourcePath("src/game/common/texts")).entryList({"*.txt"});
    // Without this floor an empty or moved folder would leave nothing to compare, and the test
    // would pass.
    ASSERT_GE(languages.size(), 11);
    for (const QString& english : GameSourceFiles({"en.txt"})) {
        const QDir folder = QFileInfo(english).dir();
        for (const QString& language : languages) {
            const QStringList there = keysOf(folder.filePath(language));
            for (const QString& key : keysOf(english)) {
                EXPECT_TRUE(there.contains(key))
                    << key.toStdString() << " in " << folder.filePath(language).toStdString();
            }
        }
    }
}

/// A plural entry short of a form falls back to its first one, which reads wrong only for some counts.
TEST_F(TemplatesAndCode, PluralTextsHaveTheFormsOfTheirLanguage) {
    static const QRegularExpression PLURAL(R"(^(#\S+)\s*\[plural\]\s*=(.*)$)", QRegularExpression::MultilineOption);
    for (const auto& [language, forms] : {std::pair{"en", 2}, std::pair{"ru", 3}}) {
        for (const QString& path : SourceFiles({QString(language) + ".txt"})) {
            QFile file(path);
            ASSERT_TRUE(file.open(QFile::ReadOnly));
            for (const auto& entry : PLURAL.globalMatch(QString::fromUtf8(file.readAll()))) {
                // Forms are separated by bars, so there is one more form than bars: "day|days" has
                // one bar and two forms, and a Russian entry needs two bars.
                EXPECT_EQ(entry.captured(2).count('|') + 1, forms)
                    << entry.captured(1).toStdString() << " in " << path.toStdString();
            }
        }
    }
}

TEST_F(TemplatesAndCode, CountsReadRightInRussian) {
    const Ref<IL10nService> texts = Service<IL10nService>();
    texts->SetLang(Lang::RU);
    // The counts cover the turns of the Russian rule: 1, 21 and 101 take the singular, 2 and 22
    // the form for few, and the rest the form for many. 11 and 111 belong to the rest although
    // they end in 1. The key texts need a genitive, so there 2 and 22 read like 5.
    const int counts[] = {0, 1, 2, 5, 11, 21, 22, 25, 101, 111};
    const std::pair<QString, QStringList> cases[] = {
        {"#chapterCount", {"глав", "глава", "главы", "глав", "глав", "глава", "главы", "глав", "глава", "глав"}},
        {"#chapters", {"глав", "главу", "главы", "глав", "глав", "главу", "главы", "глав", "главу", "глав"}},
        {"#adDummyUntilNumberKeys",
         {"ключей", "ключа", "ключей", "ключей", "ключей", "ключа", "ключей", "ключей", "ключа", "ключей"}},
        {"#days", {"дней", "день", "дня", "дней", "дней", "день", "дня", "дней", "день", "дней"}},
    };
    for (const auto& [key, expected] : cases) {
        QStringList shown;
        for (const int count : counts) {
            // Just the last word is compared, so the noun has to end the text.
            shown << texts->Plural(key, count, {{"count", QString::number(count)}}).split(' ').last();
        }
        EXPECT_EQ(shown, expected) << key.toStdString();
    }
}

TEST_F(TemplatesAndCode, HaveFileNamesOfTheirOwn) {
    QHash<QString, QString> seen;
    for (const QString& path : SourceFiles({"pf*.qml", "*.svg", "*.png"})) {
        // Indexing adds an empty entry for a new name, and the exchange returns what was there
        // before: empty the first time, the earlier path on a clash. Lowercasing makes "Icon.png"
        // and "icon.png" clash, as they would on a file system that ignores case.
        const QString earlier = std::exchange(seen[QFileInfo(path).fileName().toLower()], path);
        EXPECT_TRUE(earlier.isEmpty()) << earlier.toStdString() << " and " << path.toStdString();
    }
}

} // namespace

} // namespace Taleon
