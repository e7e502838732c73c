#pragma once

#include "core/ioc/Injection.h"
#include "editor/base/ITranslationGpt.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

namespace Taleon {
class ScriptParser;
struct Character;
struct TranslationGptProcessEvent;
template <class Message>
class Publisher;
} // namespace Taleon

namespace Taleon::Editor {

class ChapterEditorService;
class ChapterService;
class EditorCharacterService;
class GlossaryCheckingService;
class XliffService;

/// Runs the outside translation tool here: checks that node and ts-node start, writes the episodes' XLIFF files into
/// the book's translation folder, builds the runs ("terms" for a glossary, "translate" for each episode) and lists
/// them. Precondition failures of a start are `TranslationGptSupportException`s; a preparation that fails later is
/// logged and leaves no run.
class TranslationGptService final : public Component, public ITranslationGpt {
public:
    static constexpr auto TOOL_PATH_KEY = "TranslationGptToolPath";
    static constexpr auto PREPARING_HEADER =
        "    ============================== Подготовка глоссария ==============================";

    /// The episode number of each written XLIFF file with the snapshot time it was written from; -1 holds the
    /// glossary's digest.
    using CheckData = OrderedMap<int, QString>;

    static void Describe(Injections<TranslationGptService>& d);

    void ToIndicationProcess(bool isShow) override;
    bool IsSupportPlatform() const override { return true; }
    Task<bool> IsNodeInstall() override;
    Task<bool> IsTsNodeInstall() override;
    Task<bool> CanStartTranslate() override;
    Task<> StartTranslate(QString bookName, QList<Ref<Chapter>> episodes, TranslationEpisodeStartInfo info) override;
    QList<Ref<TranslationGptProcess>> CurrentProcesses() const override { return _currentProcesses; }
    QString TranslationGptToolPath() const override;
    void SetTranslationGptToolPath(const QString& path) override;

    /// "Моя книга 2" gives "Moyakniga2".
    static QString BookFileName(const QString& title);
    /// The tool's code of a `LanguageType` position: 4 gives "ge".
    static QString TargetCode(int lang);
    /// "TranslatedBooks/<Book>_<CODE>".
    static QString TranslationFolder(const QString& bookName, const QString& code);
    /// "<Book>_<serie>", the number at least two digits long.
    static QString EpisodeBaseName(const QString& bookName, int serie);
    static CheckData ReadCheckData(const QString& path);
    static void WriteCheckData(const QString& path, const CheckData& data);

    void Register(Ref<TranslationGptProcess> process, bool start);
    void Register(QList<Ref<TranslationGptProcess>> processes, bool start);

protected:
    void Start() override;

private:
    /// What one start works on: the book's names and folder, its characters and which chapters may be written.
    struct Job;

    Task<bool> IsInstalled(QString name);
    Task<> Prepare(Ref<Job> job, QList<Ref<Chapter>> episodes, bool isAutoGlossary, bool isAutoTranslation,
                   QString glossaryPath);
    Task<> StartEpisodes(Ref<Job> job, QList<Ref<Chapter>> episodes, QString glossaryPath);
    Task<QList<Ref<TranslationGptProcess>>> BuildEpisodeRecords(Ref<Job> job, QList<Ref<Chapter>> episodes,
                                                                QString glossaryPath, bool save);
    Task<> PrepareGlossary(Ref<Job> job, QList<Ref<Chapter>> episodes, bool isAutoTranslation);
    bool SaveEpisode(const Job& job, const QString& script, const QString& basePath) const;
    void Unregister(const Ref<TranslationGptProcess>& process);
    QString Absolute(const QString& path) const;

    Ref<XliffService> _xliffService;
    Ref<ScriptParser> _scriptParser;
    Ref<ChapterEditorService> _chapterEditorService;
    Ref<EditorCharacterService> _characterService;
    Ref<ChapterService> _chapterService;
    Ref<GlossaryCheckingService> _glossaryCheckingService;
    Ref<Publisher<TranslationGptProcessEvent>> _publisher;

    QList<Ref<TranslationGptProcess>> _currentProcesses;
    QStringList _processNames;
    QString _translationGptToolPathAsync;
    QString _projectDirectory;
};

} // namespace Taleon::Editor
