#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace Taleon::Editor::TextDiff {

enum class Operation { DELETE, INSERT, EQUAL };

/// One run of the difference between two texts.
struct Diff {
    Operation Op = Operation::EQUAL;
    QString Text;

    bool operator==(const Diff&) const = default;
};

/// The character-level differences from one text to the other, by the diff-match-patch algorithm with its default
/// settings: a one-second limit on the search, and the line-level speed-up for long texts.
QList<Diff> Compute(const QString& text1, const QString& text2);

/// Merges small equal runs into the changes around them, so that the changes fall on word-like units.
void CleanupSemantic(QList<Diff>& diffs);

/// The green of a player's new words.
inline const QColor DEFAULT_COLOR = QColor::fromRgbF(0, 140.0F / 255, 0);

/// The new text with each part that the original lacks wrapped in a rich-text colour tag; removed parts are left out.
/// `shown`, when given, writes each run's text, so that a label can show it as typed.
QString GetAfterTextWithColor(const QString& originalText, const QString& afterText,
                              const std::optional<QColor>& color = std::nullopt,
                              const std::function<QString(const QString&)>& shown = {});

} // namespace Taleon::Editor::TextDiff
