/*
 * Keeps pictures at several sizes, cuts sprites out of them and frees large pixel buffers away
 * from the main thread. A texture stores its images by level, and Pixels makes a missing level on
 * demand from the finest image or from the SVG text. When a texture dies, its levels go to
 * ReleasePixels, which parks large ones in one list until a step at the frame's end finds them
 * unshared and gives them to the thread pool.
 */
#include "platform/scene/Sprite.h"

#include "platform/async/FrameClock.h"
#include "platform/scene/Effects.h"
#include "platform/storage/Embedded.h"
#include "platform/storage/Files.h"
#include <QCoreApplication>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>

namespace Taleon {

namespace {

// Level n has 2^n pixels to a unit, so -5 is 1/32 of full size, and a picture whose finest level
// is 0 keeps at most six sizes.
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

/// Below this, freeing takes no time worth moving.
constexpr qsizetype RELEASE_ASIDE_FROM_BYTES = 64 * 1024;

/// Pixels let go of on the main thread, kept until the scene graph has let go of them too.
struct Released {
    std::vector<QImage> Waiting;
    bool Watched = false;
    int Handed = 0;
} released;

/// Ends with the frame step that watches the waiting pixels, however that step ends.
struct ReleaseWatch {
    ReleaseWatch() { released.Watched = true; }
    ReleaseWatch(const ReleaseWatch&) = delete;
    ReleaseWatch& operator=(const ReleaseWatch&) = delete;
    ~ReleaseWatch() { released.Watched = false; }
};

/// Hands the pixels that only the list still holds to a pool thread; whether any are left waiting.
bool HandOverReleased() {
    std::vector<QImage>& waiting = released.Waiting;
    const auto held = std::ranges::stable_partition(waiting, [](const QImage& image) { return !image.isDetached(); });
    if (held.begin() != waiting.end()) {
        // The task shares this one vector, and its clear() frees the pixels on the pool thread
        // even if the pointer here is let go of last.
        auto freed = std::make_shared<std::vector<QImage>>(std::make_move_iterator(held.begin()),
                                                           std::make_move_iterator(waiting.end()));
        waiting.erase(held.begin(), waiting.end());
        released.Handed += int(freed->size());
        // Not an activity of the background: nobody waits for it, and nothing comes of it.
        QThreadPool::globalInstance()->start([freed] { freed->clear(); });
    }
    return !waiting.empty();
}

} // namespace

void ReleasePixels(QImage pixels) {
    const QCoreApplication* application = QCoreApplication::instance();
    // 128 x 128 pixels of four bytes are exactly 64 KiB and wait; 127 x 128 are freed on return,
    // if nobody else holds them.
    if (pixels.sizeInBytes() < RELEASE_ASIDE_FROM_BYTES || !application ||
        QThread::currentThread() != application->thread()) {
        return;
    }
    // A picture and its texture let go of the same pixels: one of them waits, the other is only a reference less.
    const auto same = [key = pixels.cacheKey()](const QImage& image) { return image.cacheKey() == key; };
    // Listed twice, the same pixels would have two references, never count as detached and so
    // never be handed over.
    if (std::ranges::none_of(released.Waiting, same)) {
        released.Waiting.push_back(std::move(pixels));
    }
    // One step serves all waiting pixels. It holds the watch by shared pointer, because a copied
    // watch would clear Watched as soon as the copy died.
    if (!released.Watched) {
        FrameClock::Add(FramePhase::END_OF_FRAME,
                        [watch = std::make_shared<ReleaseWatch>()] { return HandOverReleased(); });
    }
}

int PixelsReleasedAside() {
    return released.Handed;
}

Texture::Texture(QImage pixels) : Texture(pixels, pixels.size(), QPoint()) {}

Texture::Texture(QImage pixels, QSize fullSize, QPoint topLeft) : _size(fullSize), _content(topLeft, pixels.size()) {
    _levels[0] = ReadyToDraw(std::move(pixels));
}

Texture::Texture(QImage pixels, QSize fullSize, QRect content) : _size(fullSize), _content(content) {
    if (!pixels.isNull() && !content.isEmpty()) {
        // 500 pixels across content 2000 units wide give log2(0.25), so the finest level is -2;
        // min keeps it from rising above 0.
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

Texture::~Texture() {
    for (auto& [level, pixels] : _levels) {
        ReleasePixels(std::move(pixels));
    }
}

QImage Texture::Pixels(float scale) const {
    const int longestSide = std::max({_size.width(), _size.height(), 1});
    // A vector picture 100 units long may go up to level 5, 3200 pixels, as level 6 would pass
    // 4096. One longer than 4096 still gets level 0.
    const int largest = _svg.isEmpty() ? _finest : std::max(int(std::log2(double(MAX_VECTOR_SIDE) / longestSide)), 0);
    // The 0.1 lets pixels be stretched by up to 7 percent before a finer level is taken: scale
    // 0.53 still gives level -1, 0.6 gives level 0. The inner min keeps the bounds in order where
    // the finest level is below -5.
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
    // Keyed by path, so that names that lead to one file share a sprite.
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
    // Sprites count y upwards and images downwards: in a texture 100 high, a rectangle with Y 10
    // and height 30 starts at row 60.
    const QRect area =
        QRectF(_rect.X, float(_texture->Height()) - _rect.Y - _rect.Height, _rect.Width, _rect.Height).toRect();
    QImage pixels = _texture->Pixels();
    const QRect content = _texture->Content();
    if (pixels.size() != content.size()) {
        pixels = pixels.scaled(content.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // copy() fills what lies outside the pixels with zeros, which are transparent only in a format
    // with alpha; this brings the trimmed margins back.
    return pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(area.translated(-content.topLeft()));
}

} // namespace Taleon
