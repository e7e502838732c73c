#pragma once

#include "engine/xliff/Xliff.h"
#include "engine/xliff/XliffData.h"
#include "platform/scene/Component.h"

#include <QStringList>

#include <functional>

namespace Taleon {
class BlockInstruction;
class StoryEngine;
} // namespace Taleon

namespace Taleon::Editor {

/// Turns a chapter's script into an XLIFF file with a skeleton beside it, and a translated pair back into a script.
/// Keeps nothing between calls.
class XliffService final : public Component {
public:
    static constexpr const char* NAMESPACE = "urn:oasis:names:tc:xliff:document:1.2";
    static constexpr const char* XLIFF_DEFAULT_NAME = "xliff.xliff";
    static constexpr const char* SKELETON_DEFAULT_NAME = "skeleton.xml";

    using SavedCallback = std::function<void(const QString& xliffFile, const QString& skeletonFile)>;

    /// `warnings`, when given, receives the texts whose hole could not be cut (an evaluated value, for one).
    XliffData CreateXliff(const StoryEngine& engine, const QString& script, BlockInstruction& block,
                          const QString& sourceLanguage, const QString& targetLanguage, const QStringList& actors,
                          QStringList* warnings = nullptr) const;
    /// Writes "<name>.xliff" and then "<name>Skeleton.xml"; throws when a file cannot be written.
    void SaveXliff(const QString& fileName, XliffData& data, const SavedCallback& callback = {}) const;
    /// The translated script. Throws for an unreadable or malformed file.
    QString CreateStoryScript(const QString& xliffPath, const QString& skeletonPath, QStringList& warnings) const;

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
