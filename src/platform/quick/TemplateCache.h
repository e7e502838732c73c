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

/// Points the engine at the folder of the embedded templates in the user's cache, or turns its cache off where there
/// is none. Before the first template is loaded; a cache turned off from outside stays off.
void Prepare();

} // namespace TemplateCache

} // namespace Taleon
