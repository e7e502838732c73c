#pragma once

#include "platform/base/Ref.h"

#include <QString>

namespace Taleon::Editor {

struct Chapter;

/// The summary of one episode check, as the chapter list shows it and keeps it between runs.
struct CheckingEpisodeResult {
    QString InternalName;
    int WarningCount = 0;
    int ErrorCount = 0;
    int LongBubbleCount = 0;
    /// Empty when no log was written.
    QString LogPath;
    /// The log had findings but could not be written; never stored.
    bool LogSaveFailed = false;

    CheckingEpisodeResult() = default;
    CheckingEpisodeResult(QString internalName, QString logPath)
        : InternalName(std::move(internalName)), LogPath(std::move(logPath)) {}
    CheckingEpisodeResult(QString internalName, int warningCount, int errorCount, int longBubbleCount, QString logPath)
        : InternalName(std::move(internalName)),
          WarningCount(warningCount),
          ErrorCount(errorCount),
          LongBubbleCount(longBubbleCount),
          LogPath(std::move(logPath)) {}

    bool HasResult() const {
        return WarningCount > 0 || ErrorCount > 0 || LongBubbleCount > 0 || !LogPath.isEmpty() || LogSaveFailed;
    }
};

/// What the chapter editor knows of a chapter that is a translation: the chapter, the one it was translated from, and
/// both books' names.
class EditorTranslationInfo {
public:
    EditorTranslationInfo(Ref<Chapter> translatedChapter, Ref<Chapter> originalChapter, QString translatedBookName,
                          QString originalBookName)
        : _translatedChapter(std::move(translatedChapter)),
          _originalChapter(std::move(originalChapter)),
          _translatedBookName(std::move(translatedBookName)),
          _originalBookName(std::move(originalBookName)) {}

    const Ref<Chapter>& TranslatedChapter() const { return _translatedChapter; }
    const Ref<Chapter>& OriginalChapter() const { return _originalChapter; }
    const QString& TranslatedBookName() const { return _translatedBookName; }
    const QString& OriginalBookName() const { return _originalBookName; }

private:
    Ref<Chapter> _translatedChapter;
    Ref<Chapter> _originalChapter;
    QString _translatedBookName;
    QString _originalBookName;
};

} // namespace Taleon::Editor
