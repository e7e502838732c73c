/*
 * Checks the editor's templates and texts against the content and source folders on disk.
 * MainPack() reads the pack once, FindAsTheEditorDoes() resolves names through it, and the
 * parameterised test hands that lookup to CheckTemplate before it builds the template on a live
 * UI. Two plain tests follow: pack entries must lead to a compiled-in template, and text keys
 * found in the editor's sources must have a text in both languages.
 */
#include "core/l10n/TranslationRepository.h"
#include "platform/json/Json.h"
#include "platform/scene/Asset.h"
#include "resources/L10nLoader.h"
#include "support/Paths.h"
#include "support/ui/TemplateCheck.h"
#include "support/ui/UiTest.h"
#include <QDirIterator>

namespace Taleon::Editor {
namespace {

constexpr auto MAIN_PACK = "@main";

/// The entries of the editor's pack "main", by their lower-case paths without extension: each names a compiled-in
/// template.
const QHash<QString, QString>& MainPack() {
    static const QHash<QString, QString> ENTRIES = [] {
        QHash<QString, QString> entries;
        const QDir folder(SourcePath("content/editor/bundles/main"));
        for (QDirIterator files(folder.path(), {"*.template.json"}, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString path = files.next();
            QFile file(path);
            file.open(QFile::ReadOnly);
            const auto tree = JsonValue::parse(file.readAll().toStdString());
            // "Dialogs/Alert.template.json" gets the key "dialogs/alert"; lookups must lower their
            // case the same way.
            entries.insert(folder.relativeFilePath(path).remove(".template.json").toLower(),
                           QString::fromStdString(tree.at("embedded").get<std::string>()));
        }
        return entries;
    }();
    return ENTRIES;
}

/// As the editor finds a template: through its pack "main", or else by the file's name.
Ref<ObjectTemplate> FindAsTheEditorDoes(const QString& name) {
    if (!name.endsWith(MAIN_PACK)) {
        return ObjectTemplate::FindEmbedded(name);
    }
    // "Dialogs/Alert.prefab@main" loses its last five characters, then ".prefab", and is looked up
    // as "dialogs/alert". The extension is removed before the case is lowered, so it must be
    // written in lower case.
    const QString path = name.chopped(QString(MAIN_PACK).size()).remove(".prefab").toLower();
    const QString embedded = MainPack().value(path);
    return embedded.isEmpty() ? nullptr : ObjectTemplate::FindEmbedded(embedded);
}

// GoogleTest calls this while it registers the tests, so a type that All() lacks at that moment
// gets no test.
std::vector<ControllerType> EditorControllers() {
    std::vector<ControllerType> types;
    std::ranges::copy_if(ControllerType::All(), std::back_inserter(types), [](ControllerType type) {
        return type.QualifiedName().startsWith("Taleon::Editor::") &&
               !type.Binding().Declaration.TemplateName.isEmpty();
    });
    return types;
}

class EditorTemplates : public UiTest, public testing::WithParamInterface<ControllerType> {};

TEST_P(EditorTemplates, Fit) {
    const QStringList faults = CheckTemplate(GetParam(), &FindAsTheEditorDoes);
    // Ends the test here, so a template with faults is not instantiated below.
    ASSERT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    Allow("IoCException");
    const Ref<SceneObject> object = FindAsTheEditorDoes(GetParam().Binding().Declaration.TemplateName)->Instantiate();
    Ui()->InitUI(object);
    Structure()->AttachToSafeArea(object);
    Step(0.5);
    Shot(GetParam().Name());
}

// The generated names must be unique and hold only letters, digits and underscores, or GoogleTest
// rejects them, so Name() has to meet that for each listed type.
INSTANTIATE_TEST_SUITE_P(, EditorTemplates, testing::ValuesIn(EditorControllers()),
                         [](const auto& test) { return test.param.Name().toStdString(); });

TEST(EditorPack, EveryEntryLeadsToACompiledInTemplate) {
    // With an empty pack the loop below would pass without checking anything.
    ASSERT_FALSE(MainPack().isEmpty());
    for (auto entry = MainPack().begin(); entry != MainPack().end(); ++entry) {
        EXPECT_TRUE(ObjectTemplate::FindEmbedded(entry.value())) << entry.key().toStdString();
    }
}

using EditorTexts = UiTest;

TEST_F(EditorTexts, EveryKeyOfTheEditorHasAnEnglishAndARussianText) {
    const Ref<L10nLoader> loader = Service<L10nLoader>();
    for (const Lang lang : {Lang::RU, Lang::EN}) {
        loader->LoadEmbededLang("Config/Translation/editor", lang);
    }
    const Ref<TranslationRepository> texts = Service<TranslationRepository>();
    for (QDirIterator files(SourcePath("src/editor"), {"*.h", "*.cpp", "*.qml"}, QDir::Files,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        for (const QString& key : FindTextKeys(QString::fromUtf8(file.readAll()))) {
            EXPECT_TRUE(texts->GetTranslation(Lang::EN, key) && texts->GetTranslation(Lang::RU, key))
                << "#" << key.toStdString() << " in " << file.fileName().toStdString();
        }
    }
}

} // namespace
} // namespace Taleon::Editor
