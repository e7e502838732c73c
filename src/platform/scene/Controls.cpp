/*
 * Wraps QML views in typed components: signals of the view become events, and getters and setters
 * read and write the view's properties, so the view holds the state. A value set from code
 * therefore reports back through the view's change signal, just as one set by the user does;
 * Toggle alone has a way to silence it. InputField also converts between text with sprite tags and
 * a document that holds pictures. ScrollView works on its own flickable, and in Reveal, Placement
 * and InnermostList on those around a given control.
 */
#include "platform/scene/Controls.h"

#include "platform/quick/NodeItem.h"
#include "platform/quick/Stage.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Embedded.h"

#include <QFileInfo>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>

namespace Taleon {

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(DropdownField);
REGISTER_COMPONENT(InputField);
REGISTER_COMPONENT(PointerArea);
REGISTER_COMPONENT(ScrollView);
REGISTER_COMPONENT(Slider);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

bool Selectable::IsInteractable() const {
    return Owner()->IsInteractable();
}

void Selectable::SetInteractable(bool interactable) {
    Owner()->SetInteractable(interactable);
}

void Button::OnAttached() {
    Owner()->SetRaycastTarget(true);
    Owner()->View().Connect("clicked", this, [this] {
        // The connection is made once and stays while the component is disabled, so the state is
        // checked at each click.
        if (IsActiveAndEnabled()) {
            OnClick();
        }
    });
}

void PointerArea::OnAttached() {
    Owner()->SetRaycastTarget(true);
    const QmlObject view = Owner()->View();
    // Both positions start at the press, so the first OnDrag counts from there and not from the
    // end of an earlier touch.
    view.Connect("pointerDown", this, [this] { OnPointerDown(_pressPosition = _lastPosition = Position()); });
    view.Connect("pointerMoved", this, [this] {
        const Vector2 position = Position();
        // The exchange yields the previous position: from (10, 10) to (13, 9) the movement is (3,
        // -1), and the next one counts from (13, 9).
        OnDrag(position, position - std::exchange(_lastPosition, position));
    });
    view.Connect("pointerUp", this, [this] { OnPointerUp(Position()); });
    view.Connect("clicked", this, [this] { OnClick(); });
}

Vector2 PointerArea::Position() const {
    // The window counts y downwards and the world upwards: in a window 1000 high, a pointer at y
    // 300 is at 700.
    return Stage::Get().ToWorld(Owner()->Item()->ScenePointer());
}

void PointerArea::SetKeepsTouch(bool keeps) {
    Owner()->Item()->SetKeepsTouch(keeps);
}

void Toggle::OnAttached() {
    Owner()->View().Connect("clicked", this, [this] { OnClicked(); });
    Owner()->View().Connect("checkedChanged", this, [this] { OnChanged(); });
}

bool Toggle::IsOn() const {
    return Owner()->View().Read<bool>("checked");
}

void Toggle::SetIsOn(bool on) {
    Owner()->View().Write("checked", on);
}

// Relies on the view's change signal arriving during the write, while the flag is set. The flag is
// this toggle's own: others of its group that are switched off as a result still report their
// change.
void Toggle::SetIsOnWithoutNotify(bool on) {
    _silent = true;
    SetIsOn(on);
    _silent = false;
}

void Toggle::OnClicked() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const auto group = Owner()->GetComponentInParent<ToggleGroup>();
    // A toggle that is on goes off by a click only outside a group, or in one that allows none to
    // be on.
    if (!IsOn() || !group || group->AllowSwitchOff) {
        SetIsOn(!IsOn());
    } else {
        OnClickedWhileOn();
    }
}

void Toggle::OnChanged() {
    // Stands here and not in OnClicked, so that the group's rule also holds for values set from
    // code. The others come back here with IsOn false, which ends the recursion, and they report
    // their change before this toggle does.
    if (const auto group = Owner()->GetComponentInParent<ToggleGroup>(); group && IsOn()) {
        for (const Ref<Toggle>& other : group->Owner()->GetComponentsInChildren<Toggle>(true)) {
            if (other != this) {
                other->SetIsOn(false);
            }
        }
    }
    if (!_silent) {
        OnValueChanged(IsOn());
    }
}

namespace {

const QRegularExpression SPRITE_TAG(R"re(<sprite(?: name)?="?([^"<>]*)"?\s*/?>)re",
                                    QRegularExpression::CaseInsensitiveOption);

/// The document of a field that draws its sprite tags, or null for a plain one.
QTextDocument* SpriteDocument(const QmlObject& view) {
    if (!view.Has("spriteTags")) {
        return nullptr;
    }
    auto* edit = view.Read<QQuickItem*>("input");
    auto* document = edit ? edit->property("textDocument").value<QQuickTextDocument*>() : nullptr;
    return document ? document->textDocument() : nullptr;
}

/// Each piece of the document in order: its text as the field's text holds it, and its length in the document.
template <class Visit>
void EachPiece(const QTextDocument& document, Visit visit) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) {
            visit(QStringLiteral("\n"), 1);
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (piece.charFormat().isImageFormat()) {
                const QString name = QFileInfo(piece.charFormat().toImageFormat().name()).completeBaseName();
                // Equal pictures side by side share one fragment, whose length is their number.
                // Each counts 1 in the document but a whole tag in the text, and the caret's
                // conversion rests on that difference.
                for (int i = 0; i < piece.length(); ++i) {
                    visit("<sprite name=\"" + name + "\">", 1);
                }
            } else {
                visit(piece.text(), piece.length());
            }
        }
    }
}

QString TagText(const QTextDocument& document) {
    QString text;
    EachPiece(document, [&](const QString& piece, int) { text += piece; });
    return text;
}

/// The sprite tags as pictures of the font's height; everything else as plain text.
QString SpriteHtml(const QString& text, int size) {
    QString html;
    qsizetype done = 0;
    const auto plain = [&](qsizetype end) {
        // Escaping comes first, or the markup added after it would be escaped too. Newlines and
        // runs of spaces are replaced because HTML would fold them into a single space.
        html += text.mid(done, end - done).toHtmlEscaped().replace('\n', "<br>").replace("  ", " &nbsp;");
    };
    for (const QRegularExpressionMatch& tag : SPRITE_TAG.globalMatch(text)) {
        const auto path = Embedded::Find(tag.captured(1), {"png", "svg"});
        if (!path) {
            // The end of the last piece written stays where it is, so a tag without a picture goes
            // out as plain text with what follows.
            continue;
        }
        plain(tag.capturedStart());
        html += QString(R"(<img src="qrc%1" width="%2" height="%2">)").arg(*path).arg(size);
        done = tag.capturedEnd();
    }
    plain(text.size());
    return "<p style=\"margin:0\">" + html + "</p>";
}

} // namespace

void InputField::OnAttached() {
    const QmlObject view = Owner()->View();
    view.Connect("textChanged", this, [this] { OnValueChanged(Text()); });
    view.Connect("accepted", this, [this] { OnSubmit(Text()); });
    view.Connect("editingFinished", this, [this] { OnEndEdit(Text()); });
    view.Connect("editingChanged", this, [this] { OnFocusChanged(IsFocused()); });
}

QString InputField::Text() const {
    if (const QTextDocument* document = SpriteDocument(Owner()->View())) {
        return TagText(*document);
    }
    return Owner()->View().Read<QString>("text");
}

void InputField::SetText(const QString& text) {
    const QmlObject view = Owner()->View();
    if (SpriteDocument(view)) {
        // A font sized in points has a pixel size of -1, hence the fallback below.
        const int size = view.Read<QFont>("font").pixelSize();
        view.Write("text", SpriteHtml(text, size > 0 ? size : 42));
        return;
    }
    view.Write("text", text);
}

int InputField::CaretPosition() const {
    auto* input = Owner()->View().Read<QQuickItem*>("input");
    const int caret = input ? input->property("cursorPosition").toInt() : 0;
    const QTextDocument* document = SpriteDocument(Owner()->View());
    if (!document) {
        return caret;
    }
    int position = 0;
    int index = 0;
    // Uses up the caret's distance piece by piece and adds the text that each piece stands for.
    // With ab, a picture whose tag has 20 characters, and cd, a caret at 4 gives 2 + 20 + 1 = 23.
    EachPiece(*document, [&](const QString& piece, int length) {
        if (position < caret) {
            const int taken = std::min(length, caret - position);
            index += taken == length ? int(piece.size()) : taken;
            position += taken;
        }
    });
    return index;
}

void InputField::SetCaretPosition(int position) {
    auto* input = Owner()->View().Read<QQuickItem*>("input");
    if (!input) {
        return;
    }
    int caret = position;
    if (const QTextDocument* document = SpriteDocument(Owner()->View())) {
        caret = 0;
        int index = 0;
        EachPiece(*document, [&](const QString& piece, int length) {
            if (index < position) {
                // A piece whose text and length differ is a picture and is taken whole, so an
                // index within its tag puts the caret behind it. With ab, a tag of 20 characters,
                // and cd, an index of 10 gives 2 + 1 = 3, and 23 gives 2 + 1 + 1 = 4.
                const bool whole = piece.size() != length || index + piece.size() <= position;
                const int taken = whole ? length : position - index;
                caret += taken;
                index += whole ? int(piece.size()) : taken;
            }
        });
    }
    // Bounded by the length of the document, not of the tagged text: an index past the end lands
    // at the end, a negative one at the start.
    const int length = input->property("length").toInt();
    input->setProperty("cursorPosition", std::clamp(caret, 0, length));
}

void InputField::SetPlaceholder(const QString& text) {
    Owner()->View().Write("placeholder", text);
}

void InputField::SetCharacterLimit(int limit) {
    Owner()->View().Write("maximumLength", limit);
}

bool InputField::IsFocused() const {
    return Owner()->View().Read<bool>("editing");
}

void InputField::SetFocused(bool focused) {
    if (auto* input = Owner()->View().Read<QQuickItem*>("input")) {
        focused ? input->forceActiveFocus() : input->setFocus(false);
    }
}

void DropdownField::OnAttached() {
    Owner()->View().Connect("currentIndexChanged", this, [this] { OnValueChanged(Value()); });
}

QStringList DropdownField::Options() const {
    return Owner()->View().Read<QStringList>("options");
}

void DropdownField::SetOptions(const QStringList& options) {
    Owner()->View().Write("options", options);
}

int DropdownField::Value() const {
    return Owner()->View().Read<int>("currentIndex");
}

void DropdownField::SetValue(int index) {
    // The order of the bounds matters: without options the last index is -1, and the outer max
    // still gives 0.
    Owner()->View().Write("currentIndex", std::max(std::min(index, int(Options().size()) - 1), 0));
}

void Slider::OnAttached() {
    Owner()->View().Connect("valueChanged", this, [this] { OnValueChanged(Value()); });
}

float Slider::Value() const {
    return Owner()->View().Read<float>("value");
}

void Slider::SetValue(float value) {
    Owner()->View().Write("value", std::max(std::min(value, MaxValue()), MinValue()));
}

float Slider::MinValue() const {
    return Owner()->View().Read<float>("from");
}

float Slider::MaxValue() const {
    return Owner()->View().Read<float>("to");
}

void Slider::SetRange(float min, float max) {
    Owner()->View().Write("from", min);
    Owner()->View().Write("to", max);
    // The present value may lie outside the new range: 8 becomes 5 in a range from 0 to 5.
    SetValue(Value());
}

void ScrollView::OnAttached() {
    for (const char* moved : {"contentXChanged", "contentYChanged"}) {
        Flickable().Connect(moved, this, [this] { OnValueChanged(NormalizedPosition()); });
    }
    Flickable().Connect("dragStarted", this, [this] { OnBeginDrag(); });
    Flickable().Connect("dragEnded", this, [this] { OnEndDrag(); });
}

QmlObject ScrollView::Flickable() const {
    return Owner()->View().Read<QObject*>("flickable");
}

Ref<SceneObject> ScrollView::Content() const {
    const auto* content = qobject_cast<NodeItem*>(Owner()->View().Read<QObject*>("content"));
    return content ? content->Owner : nullptr;
}

Vector2 ScrollView::Offset() const {
    return {Flickable().Read<float>("contentX"), Flickable().Read<float>("contentY")};
}

void ScrollView::SetOffset(Vector2 offset) {
    const Vector2 before = Offset();
    if (offset.X != before.X) {
        Flickable().Write("contentX", offset.X);
    }
    if (offset.Y != before.Y) {
        Flickable().Write("contentY", offset.Y);
    }
}

Vector2 ScrollView::MaxOffset() const {
    // Content 1500 high in a view of 600 can scroll by 900; content smaller than the view gives a
    // negative overflow, which becomes 0 below.
    const Vector2 overflow = Content() ? Content()->Size() - Owner()->Size() : Vector2();
    return {std::max(overflow.X, 0.0F), std::max(overflow.Y, 0.0F)};
}

Vector2 ScrollView::NormalizedPosition() const {
    const Vector2 max = MaxOffset();
    // Y is 1 at the top and 0 at the bottom, against contentY, which grows downwards: 225 of at
    // most 900 gives 0.75. An axis with nothing to scroll gives its start, 0 for X and 1 for Y,
    // and no division by zero.
    return {max.X > 0 ? Offset().X / max.X : 0, max.Y > 0 ? 1 - Offset().Y / max.Y : 1};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    // MaxOffset goes by the present sizes, so a layout still due must be done first, or the
    // position would be reckoned from the old content.
    Owner()->ForceLayout();
    SetOffset(MaxOffset() * Vector2(position.X, 1 - position.Y));
}

Vector2 ScrollView::Velocity() const {
    return {Flickable().Read<float>("horizontalVelocity"), Flickable().Read<float>("verticalVelocity")};
}

void ScrollView::StopMovement() {
    Flickable().Call("cancelFlick");
}

bool ScrollView::IsDragging() const {
    return Flickable().Read<bool>("dragging");
}

namespace {

/// The offset along one axis that shows [start, end) of the content in a view of `size`, moving as little as it can.
qreal RevealedOffset(qreal offset, qreal start, qreal end, qreal size, qreal contentSize, qreal margin) {
    // A margin that does not fit shrinks to half of the room left: a piece of 80 in a view of 100
    // gets at most 10 on each side, and one longer than the view gets none.
    if (end - start + 2 * margin > size) {
        margin = std::max<qreal>(0, (size - (end - start)) / 2);
    }
    // In a view of 100 at offset 0, a piece from 150 to 180 with a margin of 10 moves the offset
    // to 180 + 10 - 100 = 90. A piece that already shows with its margin leaves it alone.
    if (start - margin < offset) {
        offset = start - margin;
    } else if (end + margin > offset + size) {
        offset = end + margin - size;
    }
    // The inner max is for content shorter than the view: std::clamp must not get an upper bound
    // below its lower one.
    return std::clamp<qreal>(offset, 0, std::max<qreal>(0, contentSize - size));
}

} // namespace

void ScrollView::Reveal(const Ref<SceneObject>& control, float margin) {
    auto* item = qobject_cast<QQuickItem*>(control->View().Get());
    if (!item) {
        return;
    }
    // Goes on to the root rather than stopping at the first flickable, as a list may itself lie
    // out of sight within another.
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable")) {
            continue;
        }
        auto* content = up->property("contentItem").value<QQuickItem*>();
        if (!content) {
            continue;
        }
        // Mapped anew at each level, so that an outer flickable reckons with the scrolling just
        // done in the inner ones.
        const QRectF shown = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const qreal x = up->property("contentX").toReal();
        const qreal y = up->property("contentY").toReal();
        const qreal toX =
            RevealedOffset(x, shown.left(), shown.right(), up->width(), up->property("contentWidth").toReal(), margin);
        const qreal toY = RevealedOffset(y, shown.top(), shown.bottom(), up->height(),
                                         up->property("contentHeight").toReal(), margin);
        if (toX != x || toY != y) {
            // A flick still under way would carry the content on from the offset set here.
            QMetaObject::invokeMethod(up, "cancelFlick");
            up->setProperty("contentX", toX);
            up->setProperty("contentY", toY);
        }
    }
}

// Gives two rectangles for each flickable around the control, from the inside out: the control's
// place in the content, which that flickable's own scrolling does not change, and then the view's
// size at the origin. Empty for a null control or one outside any flickable.
std::vector<QRectF> ScrollView::Placement(const Ref<SceneObject>& control) {
    std::vector<QRectF> placement;
    auto* item = control ? qobject_cast<QQuickItem*>(control->View().Get()) : nullptr;
    for (QQuickItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        auto* content = up->inherits("QQuickFlickable") ? up->property("contentItem").value<QQuickItem*>() : nullptr;
        if (content) {
            placement.push_back(item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height())));
            placement.emplace_back(0, 0, up->width(), up->height());
        }
    }
    return placement;
}

const QObject* ScrollView::InnermostList(const Ref<SceneObject>& control) {
    auto* item = control ? qobject_cast<QQuickItem*>(control->View().Get()) : nullptr;
    // The walk starts at the parent, so a control that is itself a flickable gets the one around
    // it, or null.
    for (QQuickItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable")) {
            return up;
        }
    }
    return nullptr;
}

void ScrollView::SetAxes(bool horizontal, bool vertical) {
    Owner()->View().Write("horizontal", horizontal);
    Owner()->View().Write("vertical", vertical);
}

} // namespace Taleon
