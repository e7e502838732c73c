#pragma once

#include <QString>

namespace Taleon {

/// Where the QML engine keeps the templates that it has compiled, so that a start after the first loads them compiled.
/// The engine checks a compiled template against its source's date, and the embedded files all carry one fixed date:
/// so the templates' own bytes name the folder. Each embedded set of templates carries a key file below
/// "templatekeys/" (written by the build: each template's path and the SHA-1 of its bytes), and a program whose
/// templates differ from another's in any byte uses another folder.
namespace TemplateCache {

/// A name for the key files in the folder `keys`: it changes with any of their names or bytes.
QString Key(const QString& keys);

/// The folder below `parent` for the key files in `keys`, made if need be and marked as used now. When it is made, the
/// folders beside it that no program has used for a day are removed. Empty if it cannot be made.
QString Folder(const QString& parent, const QString& keys);

/// Asks Prepare to keep this program's compiled templates: the editor's. The game compiles its templates at each start:
/// loaded from the cache, its templates made it start, draw and rest slower (its bench: launch 0.64 against 0.47 s,
/// drawing while scrolling 3.9 against 2.7 ms). Before Scene::Run.
void KeepCompiledTemplates();

/// Points the engine at the folder of the embedded templates in the user's cache where the program asked for it, and
/// turns the engine's cache off otherwise or where there is none. Before the first template is loaded; a cache turned
/// off from outside stays off.
void Prepare();

} // namespace TemplateCache

} // namespace Taleon
