#pragma once

#include "core/ioc/IoCContainer.h"

#include <QString>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace Taleon {
class BaseInstruction;
class BlockInstruction;
class CallInstruction;
class DialogManager;
class IL10nService;
class ScriptParser;
class StoryEngine;
} // namespace Taleon

namespace Taleon::Editor {

enum class FdxTextStyle { NONE = 0, ITALIC = 1 };

/// Writes the script text selected in the chapter editor as a Final Draft screenplay into "FDX" below the book's export
/// folder. Values of variables are written as statements for the Articy tool. Never overwrites a file.
class FdxExportService final : public Component {
public:
    static constexpr const char* BOLD_START = "<b>";
    static constexpr const char* BOLD_END = "</b>";
    static constexpr const char* INCLUDE_NIGHT = "night";
    static constexpr const char* DAY = "DAY";
    static constexpr const char* NIGHT = "NIGHT";
    static constexpr const char* PATH = "FDX";
    static constexpr const char* FILE_NAME = "fdxDoc";
    static constexpr const char* HERO_NAME = "hero";
    static constexpr const char* HERO_ARTICY_NAME = "Главный герой";
    static constexpr const char* AUTHOR_NAME = "author";
    static constexpr const char* AUTHORARTICY_NAME = "Автор";
    static constexpr const char* THINK_NAME = "think";

    static void Describe(Injections<FdxExportService>& d);

    /// Parses `code` and writes it into "FDX" below `folder`; the user learns the outcome, with the file's whole path,
    /// from an alert. Throws when the file cannot be written.
    void CreateFdx(const QString& code, const QString& folder);
    /// The whole document of a parsed script, as `CreateFdx` writes it.
    void BuildDocument(pugi::xml_document& xmlDoc, const Ref<BlockInstruction>& root);
    /// Writes into "FDX" below `folder` under a name no file has yet, keeps that name in `FullFileName` and answers
    /// the file's whole path.
    QString SaveFdx(const pugi::xml_document& xmlDoc, const QString& folder);

    void CreateBackground(pugi::xml_node content, const QString& background);
    void CreateAuthor(pugi::xml_node content, const QString& actorName);
    void CreateText(pugi::xml_node content, const QString& text, FdxTextStyle textStyle = FdxTextStyle::NONE,
                    bool statementBlock = false);
    void CreateTransition(pugi::xml_node content, const QString& text);

    static QString BoldTextToUpper(QString text);

    /// The name of the last file written; the next export searches on from it.
    QString FullFileName = QString(FILE_NAME) + ".fdx";
    const QString& CurrentActor() const { return _currentActor; }

private:
    struct Conversion;

    void ParseCommands(pugi::xml_node content, const Ref<BlockInstruction>& root);
    void ConvertNode(Conversion& conversion, BaseInstruction& node);
    void WriteNotice(Conversion& conversion, const CallInstruction& call, const CallInstruction* second);
    void CreateMusic(Conversion& conversion, const QString& method, const QString& name);
    void ShowParseFailedAlert();
    void ShowWriteFailedAlert(const QString& folder);
    void ShowAlert(const QString& path);

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    IoCProvider<ScriptParser> _scriptParser;
    /// The actor of the last Character paragraph, before the hero and narrator names are mapped.
    QString _currentActor;
};

/// Binds the screenplay export of the chapter editor.
class FdxExportModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
