/*
 * Connects the Image and Label components to the Qt Quick items that do their drawing. An Image
 * works on a PictureItem directly below its object's item, found or created when it is attached; a
 * Label works on its view and on the item the view calls "body". RenderImages goes another way: it
 * walks the items itself and has each PictureItem paint through a QPainter.
 */
#include "platform/scene/Graphics.h"

#include "platform/quick/NodeItem.h"
#include "platform/quick/PictureItem.h"
#include "platform/scene/Effects.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(Label);

namespace {

// Paints an item before its children, so children cover their parent and later siblings cover
// earlier ones. Opacity is multiplied on the way down, as each picture is painted by itself.
void PaintImages(QPainter& painter, const QQuickItem& item, QQuickItem& root, const QTransform& toPixels,
                 qreal opacity) {
    if (const auto* picture = qobject_cast<const PictureItem*>(&item)) {
        painter.setTransform(picture->itemTransform(&root, nullptr) * toPixels);
        painter.setOpacity(opacity);
        // The length of a unit step along x once it is in pixels, which rotation does not change:
        // at scale 2 and 30 degrees, m11 is about 1.73 and m12 is 1, which gives 2.
        picture->Paint(painter, float(std::hypot(painter.transform().m11(), painter.transform().m12())));
    }
    for (const QQuickItem* child : item.childItems()) {
        // Not isVisible: the root may lie below something hidden.
        const auto* node = qobject_cast<const NodeItem*>(child);
        // isVisible() is also false when only an ancestor is hidden, so a plain item is compared
        // with its parent: below a hidden parent both are false, and the child is still painted. A
        // NodeItem answers for itself.
        if (node ? node->IsActive() : child->isVisible() == item.isVisible()) {
            PaintImages(painter, *child, root, toPixels, opacity * child->opacity());
        }
    }
}

QmlObject BodyOf(const Label& label) {
    return label.Owner()->View().Read<QObject*>("body");
}

} // namespace

void Graphic::SetAlpha(float alpha) {
    QColor color = Color();
    color.setAlphaF(std::clamp(alpha, 0.0F, 1.0F));
    SetColor(color);
}

void Image::OnAttached() {
    NodeItem* node = Owner()->Item();
    // Only direct children count, since a picture further down belongs to another item. One that
    // is already there is used as it is.
    _picture = node->findChild<PictureItem*>(QString(), Qt::FindDirectChildrenOnly);
    if (_picture) {
        return;
    }
    auto* picture = new PictureItem(node);
    // QQuickItem has no public C++ interface for anchors, so they are set through the property
    // system.
    picture->property("anchors").value<QObject*>()->setProperty("fill", QVariant::fromValue<QQuickItem*>(node));
    // The list holds at least the new picture, so front() is valid. Stacked before the first
    // child, the picture is drawn behind all the others.
    if (QQuickItem* first = node->childItems().front(); first != picture) {
        picture->stackBefore(first);
    }
    _picture = picture;
}

void Image::OnEnable() {
    Picture().setVisible(true);
}

void Image::OnDisable() {
    // Hides the picture only if IsEnabled() is false by now; when this is called while it is still
    // true, the picture keeps its own visibility. Label does the same with its body.
    Picture().setVisible(IsEnabled());
}

PictureItem& Image::Picture() const {
    // The pointer is null before OnAttached and again once the item is destroyed. The spare then
    // takes the calls, so the accessors need no check of their own.
    return _picture ? static_cast<PictureItem&>(*_picture) : PictureItem::Spare();
}

Ref<Sprite> Image::GetSprite() const {
    return Picture().GetSprite();
}

void Image::SetSprite(const Ref<Sprite>& sprite) {
    // Unlike the other setters, this one does nothing without a picture, so the spare is never
    // given a sprite from here.
    if (_picture) {
        Picture().SetSprite(sprite);
    }
}

QColor Image::Color() const {
    return Picture().Color();
}

void Image::SetColor(const QColor& color) {
    Picture().SetColor(color);
}

void Image::SetNativeSize() {
    if (const Ref<Sprite> sprite = GetSprite()) {
        // Anchors that differ are both moved to their midpoint first: (0, 0) and (1, 0) become
        // (0.5, 0).
        if (Owner()->AnchorMin() != Owner()->AnchorMax()) {
            const Vector2 middle = (Owner()->AnchorMin() + Owner()->AnchorMax()) / 2;
            Owner()->SetAnchors(middle, middle);
        }
        Owner()->SetSizeDelta(sprite->Size());
    }
}

void Image::SetPreserveAspect(bool preserve) {
    Picture().setProperty("fillMode", preserve ? PictureItem::FIT : PictureItem::STRETCH);
}

void Image::SetSliced(bool sliced) {
    Picture().setProperty("sliced", sliced);
}

float Image::FillAmount() const {
    return Picture().property("fillAmount").toFloat();
}

void Image::SetFillAmount(float amount) {
    Picture().setProperty("fillAmount", std::clamp(amount, 0.0F, 1.0F));
}

QString Image::Effect() const {
    return Picture().property("effect").toString();
}

void Image::SetEffect(const QString& name) {
    Picture().setProperty("effect", name);
}

QStringList Image::EffectNames() {
    return Effects::Names();
}

QImage RenderImages(const Ref<SceneObject>& object, Rect area, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    NodeItem& root = *object->Item();
    // The area is measured from the pivot with y up, the item from its top left corner with y
    // down, so the area's top edge is at -(Y + Height). With the pivot at (50, 50), an area at
    // (-50, -50) of 100 by 100 starts at (0, 0).
    const QPointF topLeft = root.PivotInItem() + QPointF(area.X, -area.Y - area.Height);
    PicturePainter painter(image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The translation applies to a point before the scale does. The area's width and height are
    // divisors and must not be zero.
    const auto toPixels =
        QTransform::fromScale(pixels.width() / double(area.Width), pixels.height() / double(area.Height))
            .translate(-topLeft.x(), -topLeft.y());
    // The object itself is painted at full opacity and without a check that it is active; both
    // count only from its children down.
    PaintImages(painter, root, root, toPixels, 1);
    return image;
}

void Label::OnAttached() {
    if (!BodyOf(*this)) {
        throw InvalidOperationException("'" + Owner()->Name() + "' is not a Label element");
    }
    // The handler takes no argument from the signal and reads the link's id from the view's
    // `lastLink`.
    Owner()->View().Connect("linkClicked", this, [this] { OnLinkClicked(Owner()->View().Read<QString>("lastLink")); });
}

void Label::OnEnable() {
    BodyOf(*this).Write("visible", true);
}

void Label::OnDisable() {
    BodyOf(*this).Write("visible", IsEnabled());
}

QString Label::Text() const {
    return Owner()->View().Read<QString>("text");
}

void Label::SetText(const QString& text) {
    Owner()->View().Write("text", text);
}

QColor Label::Color() const {
    return BodyOf(*this).Read<QColor>("color");
}

void Label::SetColor(const QColor& color) {
    BodyOf(*this).Write("color", color);
}

float Label::FontSize() const {
    // QFont gives -1 here if the font's size was set in points.
    return float(BodyOf(*this).Read<QFont>("font").pixelSize());
}

void Label::SetFontSize(float size) {
    BodyOf(*this).Write("font.pixelSize", qRound(size));
}

void Label::SetItalic(bool italic) {
    BodyOf(*this).Write("font.italic", italic);
}

void Label::SetMaxVisibleLines(int lines) {
    BodyOf(*this).Write("maximumLineCount", lines);
}

int Label::LineCount() const {
    // Lays out first, so that a text or width set just before is counted. The preferred sizes
    // below need the same.
    Owner()->ForceLayout();
    return BodyOf(*this).Read<int>("lineCount");
}

float Label::PreferredHeight() const {
    Owner()->ForceLayout();
    return BodyOf(*this).Read<float>("implicitHeight");
}

float Label::PreferredWidth() const {
    Owner()->ForceLayout();
    return BodyOf(*this).Read<float>("implicitWidth");
}

} // namespace Taleon
