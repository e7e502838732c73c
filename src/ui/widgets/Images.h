#pragma once

#include "platform/scene/Graphics.h"
#include "resources/ResourceDataSource.h"

namespace Taleon {

/// Shows in the image beside it the sprite of a resource name. Only the name given last counts.
class NamedImage : public Component, public IResourceDataSourceProvider {
protected:
    void Load(const QString& name);
    virtual void OnLoaded(Image& image) = 0;
    bool IsLoaded() const { return _loaded; }

private:
    QString _name;
    bool _loaded = false;
};

class IconElement final : public NamedImage {
public:
    void SetIcon(const QString& name) { Load(name); }
    /// Applied once an icon is there.
    void SetImageColor(const QColor& color);

private:
    void OnLoaded(Image& image) override;

    std::optional<QColor> _imageColor;
};

/// Settings: `scaleToFullScreen` stretches the picture to the safe area's width.
class ImageElement final : public NamedImage {
public:
    void SetImage(const QString& name) { Load(name); }

private:
    void OnLoaded(Image& image) override;
};

/// The image beside it, drawn as far as its progress.
class ToggleImage final : public Component {
public:
    float Progress() const;
    void SetProgress(float progress);
};

} // namespace Taleon
