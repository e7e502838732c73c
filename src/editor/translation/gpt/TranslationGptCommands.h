#pragma once

#include "core/util/CommanderUtils.h"

/// The command lines of the outside translation tool: "ts-node" with the tool's entry file and the pipeline's
/// arguments, each value in an argument of its own. The runs are detached and write their log into the process cache.
namespace Taleon::Editor::TranslationGptCommands {

constexpr auto SOURCE_LANG = "ru";
constexpr auto ENTRY_FILE = "src/main.ts";

/// Adds Debian's folders of Node.js modules to the search path, where a Node.js of another origin lacks them.
QStringList ToolEnvironment();
/// "<name> -v"; it only has to start.
CommanderUtils::Command Presence(const QString& name);
/// "ts-node <folder>/src/main.ts terms ru <code> <glossary> <xliff...>".
CommanderUtils::Command Terms(const QString& toolFolder, const QString& lang, const QString& glossaryPath,
                              const QStringList& episodePaths, const QString& logPath);
/// "ts-node <folder>/src/main.ts translate ru <code> <xliff> -g <glossary> -c <context>".
CommanderUtils::Command Translate(const QString& toolFolder, const QString& lang, const QString& episodePath,
                                  const QString& glossaryPath, const QString& context, const QString& logPath);

} // namespace Taleon::Editor::TranslationGptCommands
