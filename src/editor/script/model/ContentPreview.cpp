/*
 * Filters a picker's items by search text and tags, and gathers the tags they carry.
 */
#include "editor/script/model/ContentPreview.h"

namespace Taleon::Editor {

bool ContentViewModel::Visible(const QString& text, const QSet<QString>& tags) const {
    // Text of blanks alone trims to the empty text, which every id contains, so it hides nothing.
    if (!text.isEmpty() && !Id.toLower().contains(text.trimmed().toLower())) {
        return false;
    }
    // With no tags asked for, this holds for every item.
    return std::ranges::all_of(tags, [this](const QString& tag) { return Tags.contains(tag); });
}

QStringList ContentPreview::GetTags() const {
    QStringList tags;
    for (const ContentViewModel& item : _items) {
        for (const QString& tag : item.Tags) {
            if (!tag.isEmpty() && !tags.contains(tag)) {
                tags.append(tag);
            }
        }
    }
    return tags;
}

} // namespace Taleon::Editor
