#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// The caption of a wardrobe button.
class CaptionedChoiceButton : public Component {
public:
    static void Describe(Describer<CaptionedChoiceButton>& d);

    QString Text() const { return _text->Text(); }
    void SetText(const QString& text) { _text->SetText(text); }
    Qt::Alignment TextAlignment() const;
    void SetTextAlignment(Qt::Alignment alignment);

private:
    Ref<UILabel> _text;
};

/// A wardrobe button with a price in diamonds.
class PriceChoiceButton : public CaptionedChoiceButton {
public:
    static void Describe(Describer<PriceChoiceButton>& d);

    int Price() const { return _priceText->Text().toInt(); }
    void SetPrice(int price) { _priceText->SetText(QString::number(price)); }

private:
    Ref<UILabel> _priceText;
};

/// A wardrobe button for what is already bought.
class PurchasedChoiceButton : public CaptionedChoiceButton {
public:
    static void Describe(Describer<PurchasedChoiceButton>& d);
};

} // namespace Taleon
