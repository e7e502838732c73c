#pragma once

#include "core/l10n/IL10nService.h"
#include "engine/xliff/Xliff.h"
#include "engine/xliff/XliffData.h"
#include "platform/scene/Component.h"

#include <QStringList>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Taleon {
class BlockInstruction;
class StoryEngine;
} // namespace Taleon

namespace Taleon::Editor {

/// What an imported file must be: written in these languages (an empty code takes any), and exported from one of
/// these chapters where its skeleton names one (none given takes any).
struct XliffExpected {
    QString Source;
    QString Target;
    std::vector<int> Chapters;
};

/// The texts that an import writes into its warnings, in the author's language: they are looked up before the files
/// are read on a pool thread. Each is filled with the unit's id (":unit:") and with what its sentence names.
struct XliffImportTexts {
    /// Also filled with the line of the file and the character's code.
    QString RefusedCharacter = ":unit:: line :line: of the file holds :character:, which a chapter cannot hold, so "
                               "the translation is not used.";
    /// A hole of the skeleton whose text neither the file nor the chapter knows.
    QString HoleLeft = "%:unit:% is left in the chapter as it is: the file has no translation for it.";
    /// A unit without a translation; also filled with the chapter's text that it keeps (":original:").
    QString NoTranslation = ":unit:: the file has no translation for this text, so the chapter's is kept: :original:";
    /// A unit whose original in the file is not the chapter's text: the author changed it after the export. Also
    /// filled with the line of the chapter.
    QString SourceChanged = ":unit:: line :line: changed since the export: kept as the author wrote it.";
    /// A translation with which the game would read its line otherwise; also filled with the line of the chapter.
    QString LineChanged = ":unit:: with this translation the game would read line :line: of the chapter otherwise: "
                          "not as the same line, command or parameters, so it is not used: :target:";
    /// A line of the skeleton that is not the chapter's line as it stands; filled with the line's number.
    QString LineNotChapters = "Line :line: of the skeleton is not line :line: of the chapter as it stands: the files "
                              "were made from another text of the chapter, so this line keeps the chapter's text.";
    /// A translated unit that the chapter has no text of.
    QString NoHole = ":unit:: the chapter has no text of this unit, so its translation is not imported.";
    /// Why a translation stays out of its line; also filled with the translation (":target:").
    QString LineBreak = ":unit:: the translation holds a line break, which would split its line, so it is not used: "
                        ":target:";
    QString BarInChoice = ":unit:: the text of a choice cannot hold \"|\", so the translation is not used: :target:";
    QString StartsCommand = ":unit:: the translation would begin its line as a command, so it is not used: :target:";
    QString StartsEmotion = ":unit:: the translation begins with a smiley, which the game would read as the speaker's "
                            "emotion, so it is not used: :target:";
    QString BothQuotes = ":unit:: the translation holds both kinds of quotes, which a command's text cannot, so it is "
                         "not used: :target:";
    /// A translation that would make its line longer than a chapter's line can be; also filled with the line of the
    /// chapter, the length that it would have and the longest that a line can be (":limit:").
    QString LineTooLong = ":unit:: the translation would make line :line: of the chapter :length: characters long, and "
                          "a line holds up to :limit:, so it is not used.";
    /// A unit whose id holds a character that no chapter can (named as the file writes the id); also filled with the
    /// line of the file and the character's code.
    QString IdCharacter = ":unit:: line :line: of the file holds :character: in the unit's id, which a chapter cannot "
                          "hold, so no place of the chapter is this unit's and it is not imported.";
    /// A translated unit whose id another unit of the file has, whose translation comes first and is the one read;
    /// also filled with the translation that is left out (":target:").
    QString SecondUnit = ":unit:: the file holds another unit with this id, whose translation comes first, so this "
                         "translation is not used: :target:";
    /// Follows each warning of a line: what the line of the chapter reads after the import (":text:").
    QString NowReads = "Line :line: now reads: :text:";

    /// Every text in the language that the editor shows.
    static XliffImportTexts In(const IL10nService& l10n);
    /// A warning's text with its placeholders (":name:") filled in one pass, so that a value from the file that looks
    /// like a placeholder is shown as it stands.
    static QString Fill(const QString& text, std::initializer_list<std::pair<QStringView, QString>> values);
};

/// An import refused for what the file is, or a file that cannot be written or read, with the key of the text that
/// tells the author why and what fills it. `what()` is the same in English, for logs.
class XliffRefusal : public std::runtime_error {
public:
    XliffRefusal(QString key, Substitutions substitutions, const std::string& english)
        : std::runtime_error(english), Key(std::move(key)), Values(std::move(substitutions)) {}

    QString Key;
    Substitutions Values;
};

/// Turns a chapter's script into an XLIFF file with a skeleton beside it, and a translated pair back into a script.
/// Keeps nothing between calls.
class XliffService final : public Component {
public:
    static constexpr const char* NAMESPACE = "urn:oasis:names:tc:xliff:document:1.2";
    static constexpr const char* XLIFF_DEFAULT_NAME = "xliff.xliff";
    static constexpr const char* SKELETON_DEFAULT_NAME = "skeleton.xml";

    using SavedCallback = std::function<void(const QString& xliffFile, const QString& skeletonFile)>;

    /// `warnings`, when given, receives the texts whose hole could not be cut (an evaluated value, for one). Throws
    /// `XliffRefusal` for a script that holds a character that XML cannot carry, naming its line and code.
    XliffData CreateXliff(const StoryEngine& engine, const QString& script, BlockInstruction& block,
                          const QString& sourceLanguage, const QString& targetLanguage, const QStringList& actors,
                          QStringList* warnings = nullptr) const;
    /// Names in the skeleton the chapter that it is exported from.
    static void NameChapter(XliffData& data, int chapterId);
    /// The chapter that a skeleton names, where it names one. Throws as `CreateStoryScript` does for a skeleton that
    /// cannot be read.
    static std::optional<int> ChapterNamedBy(const QString& skeletonPath);
    /// Writes "<name>.xliff" and then "<name>Skeleton.xml"; throws when a file cannot be written. With a folder, the
    /// name is one file name in it, made safe, and the callback gets the whole paths.
    void SaveXliff(const QString& fileName, XliffData& data, const SavedCallback& callback = {},
                   const QString& folder = {}) const;
    /// The XLIFF file and the skeleton that `SaveXliff` writes for that name and folder.
    static std::pair<QString, QString> SavedPaths(const QString& fileName, const QString& folder = {});
    /// A file larger than this is no chapter's: it is refused before it is read.
    static constexpr qint64 MAX_FILE_BYTES = 64 * 1024 * 1024;

    /// The translated script: `chapter`, the author's chapter that the files were made from as it stands, with the
    /// file's translation of each of its texts in its place. The chapter is the only original: what a unit keeps where
    /// its translation is not taken is the chapter's text, a unit whose original in the file is not the chapter's text
    /// (the author changed it since the export) keeps the author's words and is named, and a line of the skeleton that
    /// is not the chapter's line keeps the chapter's; files of which no translated text is the chapter's are refused.
    /// Each warning of a line ends with what the line reads after the import. Throws for an unreadable or malformed
    /// file, and `XliffRefusal` for one that is too large, not UTF-8, not well-formed in its references, in other
    /// languages than `expected`, exported from another chapter than `expected` takes ("#importOtherChapter", naming it
    /// by its id), or with a skeleton that holds a character no chapter can. A target that holds one is refused in
    /// `warnings` by its unit, line and character, and its original is kept, as is a target that would make its line
    /// too long. Keeps nothing and touches no scene, so that it can run on a pool thread; its time grows with the size
    /// of the files.
    QString CreateStoryScript(const QString& xliffPath, const QString& skeletonPath, const QString& chapter,
                              QStringList& warnings, const XliffExpected& expected = {},
                              const XliffImportTexts& texts = {}) const;

    static std::vector<XliffNode> GetItems(const StoryEngine& engine, BlockInstruction& block);
    static QString CreateSkeleton(const QString& script, const std::vector<XliffNode>& items,
                                  QStringList* warnings = nullptr);
    /// The source split into text and "g" pieces; the flag says which piece is protected.
    static std::vector<std::pair<QString, bool>> SplitSource(const QString& source, const QStringList& actors);
    static QString GetFirstTag(const QString& text, const QStringList& tags);
    static int CalculateLength(std::initializer_list<int> positions);
    static bool HasTags(const QString& text, const QStringList& tags);
    static const QStringList& Tags();
};

} // namespace Taleon::Editor
