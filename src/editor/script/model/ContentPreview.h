#pragma once

#include "platform/async/Promise.h"
#include "resources/catalogue/AssetType.h"

#include <QDateTime>
#include <QSet>

namespace Taleon {
class Image;
class SceneObject;
} // namespace Taleon

namespace Taleon::Editor {

class BaseBackgroundInstruction;

/// One pickable item: an asset, a preset or a custom appearance, whose preview is built only when it is shown.
struct ContentViewModel {
    /// Builds a new preview at every call; the object belongs to the caller.
    using Loader = std::function<Promise<Ref<SceneObject>>()>;

    QString Id;
    Loader ContentLoader;
    /// In the catalogue's order.
    QStringList Tags;
    QDate Date; ///< Null (the oldest) for presets and assets without one.
    Taleon::AssetType AssetType = Taleon::AssetType::BACKGROUND;

    /// The lower-cased id holds the trimmed text, and the item has every tag.
    bool Visible(const QString& text, const QSet<QString>& tags) const;
};

/// The items handed to a picker, as they were when the list was made.
class ContentPreview {
public:
    explicit ContentPreview(std::vector<ContentViewModel> items) : _items(std::move(items)) {}

    const std::vector<ContentViewModel>& Items() const { return _items; }
    /// Every tag of every item, without empty ones, in order of first appearance.
    QStringList GetTags() const;

private:
    std::vector<ContentViewModel> _items;
};

/// A background placed in a preview, with the instruction whose shown and hidden elements apply.
struct BackgroundPreview {
    QString Id;
    Ref<SceneObject> Content;
    Taleon::AssetType AssetType = Taleon::AssetType::BACKGROUND;
    Ref<SceneObject> AnimContainer;
    Ref<Image> StaticImage;
    Ref<BaseBackgroundInstruction> Instruction;
};

} // namespace Taleon::Editor
