#include "platform/scene/Sprite.h"

#include "platform/scene/Effects.h"
#include "platform/storage/Embedded.h"
#include "platform/storage/Files.h"
#include <QSvgRenderer>

namespace Taleon {

namespace {

constexpr int SMALLEST_LEVEL = -5;
constexpr int MAX_VECTOR_SIDE = 4096;

QImage ReadyToDraw(QImage image) {
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

QImage Rasterize(const QByteArray& svg, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    PicturePainter painter(image);
    QSvgRenderer(svg).render(&painter);
    return image;
}

} // namespace

Texture::Texture(QImage pixels) : Texture(pixels, pixels.size(), QPoint()) {}

Texture::Texture(QImage pixels, QSize fullSize, QPoint topLeft) : _size(fullSize), _content(topLeft, pixels.size()) {
    _levels[0] = ReadyToDraw(std::move(pixels));
}

Texture::Texture(QImage pixels, QSize fullSize, QRect content) : _size(fullSize), _content(content) {
    if (!pixels.isNull() && !content.isEmpty()) {
        _finest = std::min(int(std::lround(std::log2(double(pixels.width()) / content.width()))), 0);
    }
    _levels[_finest] = ReadyToDraw(std::move(pixels));
}

Ref<Texture> Texture::FromSvg(const QByteArray& svg) {
    const QSize size = QSvgRenderer(svg).defaultSize();
    if (size.isEmpty()) {
        return nullptr;
    }
    const auto texture = New<Texture>(QImage());
    texture->_size = size;
    texture->_content = {QPoint(), size};
    texture->_svg = svg;
    texture->_levels.clear();
    return texture;
}

QImage Texture::Pixels(float scale) const {
    const int longestSide = std::max({_size.width(), _size.height(), 1});
    const int largest = _svg.isEmpty() ? _finest : std::max(int(std::log2(double(MAX_VECTOR_SIDE) / longestSide)), 0);
    const int level = int(std::clamp(std::ceil(std::log2(std::max(scale, 1e-3F)) - 0.1F),
                                     float(std::min(SMALLEST_LEVEL, largest)), float(largest)));
    QImage& pixels = _levels[level];
    if (pixels.isNull() && !_content.isEmpty()) {
        const QSize size = (QSizeF(_content.size()) * std::exp2(level)).toSize().expandedTo({1, 1});
        pixels = _svg.isEmpty() ? _levels[_finest].scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                : Rasterize(_svg, size);
    }
    return pixels;
}

Sprite::Sprite(Ref<Texture> texture) : Sprite(texture, {0, 0, float(texture->Width()), float(texture->Height())}) {}

Sprite::Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot, Borders border)
    : Asset(texture->Name()), _texture(std::move(texture)), _rect(rect), _pivot(pivot), _border(border) {}

Ref<Sprite> Sprite::FromImage(QImage image, const QString& name) {
    const auto sprite = New<Sprite>(New<Texture>(std::move(image)));
    sprite->SetName(name);
    return sprite;
}

Ref<Sprite> Sprite::FindEmbedded(const QString& name) {
    static QHash<QString, Ref<Sprite>> loaded;
    const auto path = Embedded::Find(name, {"svg", "png"});
    if (!path) {
        return nullptr;
    }
    if (!loaded.contains(*path)) {
        const auto texture =
            path->endsWith(".svg") ? Texture::FromSvg(Files::ReadAll(*path)) : New<Texture>(QImage(*path));
        if (!texture) {
            return nullptr;
        }
        texture->SetName(QFileInfo(*path).completeBaseName());
        loaded.insert(*path, New<Sprite>(texture));
    }
    return loaded.value(*path);
}

QImage Sprite::ToImage() const {
    const QRect area =
        QRectF(_rect.X, float(_texture->Height()) - _rect.Y - _rect.Height, _rect.Width, _rect.Height).toRect();
    QImage pixels = _texture->Pixels();
    const QRect content = _texture->Content();
    if (pixels.size() != content.size()) {
        pixels = pixels.scaled(content.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(area.translated(-content.topLeft()));
}

} // namespace Taleon
