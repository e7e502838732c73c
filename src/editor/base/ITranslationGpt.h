#pragma once

#include "core/ioc/IoCContainer.h"
#include "platform/async/Task.h"

namespace Taleon::Editor {

struct Chapter;
class TranslationGptProcess;

/// The options of one start of the machine translation, as the start dialog gathers them.
struct TranslationEpisodeStartInfo {
    TranslationEpisodeStartInfo(int lang, QString translationContext, bool isAutoGlossary, bool isAutoTranslation,
                                QString glossaryPath)
        : Lang(lang),
          TranslationContext(std::move(translationContext)),
          IsAutoGlossary(isAutoGlossary),
          IsAutoTranslation(isAutoTranslation),
          GlossaryPath(std::move(glossaryPath)) {}

    /// The position in `LanguageType`: 1 is English, 10 Italian.
    int Lang = 0;
    QString TranslationContext;
    /// The tool builds the glossary first, in place of a file the user names.
    bool IsAutoGlossary = false;
    /// With an automatic glossary: the episodes are translated as soon as it is ready.
    bool IsAutoTranslation = false;
    QString GlossaryPath;
};

/// What is missing for a start; its message is shown as it stands.
class TranslationGptSupportException : public Exception {
public:
    static constexpr auto INVALID_GLOSSARY_PATH = "Некорректный путь к файлу глоссария!";
    static constexpr auto INVALID_TRANSLATION_CONTEXT = "Контекст перевода не задан!";
    static constexpr auto EMPTY_CONTENT = "Список для перевода пуст!";

    using Exception::Exception;
    /// One line for each of the three that is missing and a closing line, or an empty message when none is.
    TranslationGptSupportException(bool isNodeInstalled, bool isTsNodeInstalled, bool isToolPathSet);

    static QString Compose(bool isNodeInstalled, bool isTsNodeInstalled, bool isToolPathSet);
};

/// The outside machine-translation tool, where the platform can run it: its checks, its starts and the list of its
/// runs. Failures of a start's preconditions are `TranslationGptSupportException`s.
class ITranslationGpt {
public:
    virtual ~ITranslationGpt() = default;

    /// Publishes that there is news about runs (true) or that the user has looked at them (false).
    virtual void ToIndicationProcess(bool isShow) = 0;
    virtual bool IsSupportPlatform() const = 0;
    virtual Task<bool> IsNodeInstall() = 0;
    virtual Task<bool> IsTsNodeInstall() = 0;
    virtual Task<bool> CanStartTranslate() = 0;
    /// Completes once the runs are being prepared, not when they end.
    virtual Task<> StartTranslate(QString bookName, QList<Ref<Chapter>> episodes, TranslationEpisodeStartInfo info) = 0;
    virtual QList<Ref<TranslationGptProcess>> CurrentProcesses() const = 0;
    virtual QString TranslationGptToolPath() const = 0;
    /// Only an existing folder is taken.
    virtual void SetTranslationGptToolPath(const QString& path) = 0;
};

/// A platform without the tool: the editor hides its buttons.
class TranslationGptNone final : public Object, public ITranslationGpt {
public:
    void ToIndicationProcess(bool) override {}
    bool IsSupportPlatform() const override { return false; }
    Task<bool> IsNodeInstall() override { return Task<bool>::FromResult(false); }
    Task<bool> IsTsNodeInstall() override { return Task<bool>::FromResult(false); }
    Task<bool> CanStartTranslate() override { return Task<bool>::FromResult(false); }
    Task<> StartTranslate(QString, QList<Ref<Chapter>>, TranslationEpisodeStartInfo) override { return {}; }
    QList<Ref<TranslationGptProcess>> CurrentProcesses() const override { return {}; }
    QString TranslationGptToolPath() const override { return _toolPath; }
    void SetTranslationGptToolPath(const QString& path) override { _toolPath = path; }

private:
    QString _toolPath;
};

} // namespace Taleon::Editor
