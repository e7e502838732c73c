#pragma once

#include <QString>

#include <stdexcept>

namespace Taleon::Editor::ExportFiles {

/// `text` made into one file name that stays in the folder it is joined to, whatever a title, a book's or a chapter's
/// name or a preset holds: separators, characters that a file system refuses and control characters become "_", a
/// name of only "." or ".." has its dots replaced, and a long text is cut to fit a file name with room for a suffix.
/// Every other character is kept, so an ordinary name is unchanged.
QString SafeName(const QString& text);

/// An export folder that could not be made, and its path.
class FolderNotMade : public std::runtime_error {
public:
    explicit FolderNotMade(const QString& path);
    QString Path;
};

/// Where the exports that belong to no one book go: "exports" in the editor's data folder, made when missing. The
/// absolute path; throws `FolderNotMade` when the folder cannot be made.
QString Folder();

/// Where the exports of one book go: "exports/book<id>" in the editor's data folder, made when missing. The absolute
/// path; throws `FolderNotMade` when the folder cannot be made.
QString BookFolder(int bookId);

/// Where the translation work lies (the folders of translated books and of machine translations, their run logs, the
/// episode checks' logs): "TranslatedBooks" in the editor's data folder, never the working folder. The absolute path;
/// the folder is not made here.
QString TranslatedBooksPath();

/// `name` made safe, inside `folder`.
QString PathIn(const QString& folder, const QString& name);

} // namespace Taleon::Editor::ExportFiles
