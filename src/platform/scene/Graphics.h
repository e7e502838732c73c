#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include <QColor>

namespace Taleon {

class PictureItem;

/// Something drawn in one colour, or tinted by it.
class Graphic : public Component {
public:
    virtual QColor Color() const = 0;
    virtual void SetColor(const QColor& color) = 0;
    void SetAlpha(float alpha);
};

/// A sprite over its object's rectangle: the template's Picture, or added in code. Without a sprite it is a plain
/// rectangle of its colour once a colour has been given, and otherwise empty.
class Image final : public Graphic {
public:
    Ref<Sprite> GetSprite() const;
    void SetSprite(const Ref<Sprite>& sprite);
    QColor Color() const override;
    void SetColor(const QColor& color) override;

    /// Sizes the object to the sprite.
    void SetNativeSize();
    void SetPreserveAspect(bool preserve);
    /// Whether the sprite's borders keep their size.
    void SetSliced(bool sliced);
    /// The share that is drawn, 0 to 1, in the way that the template's `fillMethod` says.
    float FillAmount() const;
    void SetFillAmount(float amount);
    /// One of EffectNames(), or empty for none.
    QString Effect() const;
    void SetEffect(const QString& name);
    static QStringList EffectNames();

private:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    PictureItem& Picture() const;

    QPointer<QObject> _picture;
};

/// Draws the active images at and below `object` into a picture of `pixels`. `area` is local to `object`.
QImage RenderImages(const Ref<SceneObject>& object, Rect area, QSize pixels);

/// The template's Label. Its text may hold the tags b, i, u, br, color, sprite and link; any other is shown as text.
class Label final : public Graphic {
public:
    QString Text() const;
    void SetText(const QString& text);
    QColor Color() const override;
    void SetColor(const QColor& color) override;
    float FontSize() const;
    void SetFontSize(float size);
    void SetItalic(bool italic);
    void SetMaxVisibleLines(int lines);
    int LineCount() const;
    /// Of the present text, at once: its height at the present width, and its width on one line.
    float PreferredHeight() const;
    float PreferredWidth() const;

    /// With the id of a link that was tapped.
    Event<QString> OnLinkClicked;

private:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour's name. Invalid for anything else.
QColor ParseColor(const QString& text);

/// Our tags as Qt's styled text, with everything else escaped. Sprites are `spriteSize` units high. Long words are
/// broken as by BreakLongWords.
QString TagsToStyledText(const QString& text, int spriteSize);
/// Lets a line break within any run of more than 64 units without a blank, by an invisible space, which no word that
/// fits a line has.
QString BreakLongWords(const QString& text);

} // namespace Taleon
