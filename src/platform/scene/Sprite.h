#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Asset.h"
#include <QImage>

namespace Taleon {

/// The pixels behind sprites. Transparent margins may be trimmed: the pixels then cover only a part of Size().
class Texture final : public Asset {
public:
    explicit Texture(QImage pixels);
    /// `topLeft` is where the pixels begin inside `fullSize`, counted from its top left corner.
    Texture(QImage pixels, QSize fullSize, QPoint topLeft);
    /// Pixels that cover `content` of `fullSize` (units, from the top left corner) at a power of two below one pixel
    /// to a unit, as a picture decoded smaller than it is: its size stays what it is, and no finer pixels are given.
    Texture(QImage pixels, QSize fullSize, QRect content);
    ~Texture() override;
    /// A vector picture, drawn afresh for each size that it is shown at. Null when it cannot be read.
    static Ref<Texture> FromSvg(const QByteArray& svg);

    int Width() const { return _size.width(); }
    int Height() const { return _size.height(); }
    /// The part that has pixels, from the top left corner.
    QRect Content() const { return _content; }
    /// The content with at least `scale` pixels to a unit, where there are that many; halved sizes are cached.
    QImage Pixels(float scale = 1) const;

private:
    QSize _size;
    QRect _content;
    QByteArray _svg;
    /// The level of the finest pixels: 0, or below it for a picture decoded smaller.
    int _finest = 0;
    mutable std::map<int, QImage> _levels;
};

/// Lets go of `pixels` on a pool thread once nothing else holds them, the scene graph's copy included: handing a large
/// picture's pages back to the system takes a millisecond or two, more than a frame can spare. Small pictures, and
/// pictures let go of outside the main thread, are freed at once.
void ReleasePixels(QImage pixels);
/// How many pictures have been handed to a pool thread to be freed.
int PixelsReleasedAside();

/// A rectangle of a texture (y up), with a pivot and the borders that do not stretch.
class Sprite final : public Asset {
public:
    explicit Sprite(Ref<Texture> texture);
    Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot = {0.5, 0.5}, Borders border = {});

    static Ref<Sprite> FromImage(QImage image, const QString& name = {});
    /// The embedded SVG or PNG that a resource name means, or null.
    static Ref<Sprite> FindEmbedded(const QString& name);

    const Ref<Texture>& GetTexture() const { return _texture; }
    Rect GetRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    Vector2 Pivot() const { return _pivot; }
    Borders Border() const { return _border; }
    /// Its rectangle at full size, trimmed margins restored.
    QImage ToImage() const;

private:
    Ref<Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    Borders _border;
};

} // namespace Taleon
