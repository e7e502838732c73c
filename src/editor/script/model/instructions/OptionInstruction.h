#pragma once

#include "editor/script/model/instructions/ScriptInstruction.h"
#include "platform/base/OrderedMap.h"

namespace Taleon::Editor {

class LineWriter;

/// An answer line of a choice ("*itemOption dress1 | price=5"), and the clothes and appearance commands that share
/// its fields. `ItemId` is the option's first text.
class OptionInstruction : public IScriptInstruction {
public:
    QString ItemId;
    ScriptInt Price;
    QString Product;
    ScriptBool Once;
    QString Show; ///< The visibility condition as written.
    QString Relation;
    QString Prop;
    ScriptBool IsAd;
    /// The line's values that the option writes no piece for, in line order: they are written back as they stand.
    /// Keys that are positions hold values written without a name.
    OrderedMap<QString, QString> OtherValues;

    OptionInstruction(QString type, QString itemId, const CallParameters& parameters);

    QString Type() const override { return _type; }
    QString GetNavigatePreview() const override { return ItemId; }

protected:
    /// A value that an answer writes in its own place; an empty one is left out.
    struct Piece {
        QString Key;
        QString Value;
        bool Quoted = true;
    };
    /// How most answers are written.
    struct AnswerLayout {
        QList<Piece> Pieces;     ///< After the first text.
        QList<Piece> AfterSale;  ///< After the price, the product and once.
        bool Bare = true;        ///< While nothing else is set, the command and the first text alone.
        bool AlwaysPipe = false; ///< The first text and its pipe even when the first text is empty.
    };

    /// Keeps every value of the line whose key is not among `ownKeys` (the first text never is).
    void KeepOtherValues(const CallParameters& parameters, const QStringList& ownKeys);
    QString Command() const { return u'*' + _type; }

    /// "first text | ", or the pipe alone when there is no first text.
    void WriteFirstText(LineWriter& line) const;
    void WritePrice(LineWriter& line) const;
    void WriteProduct(LineWriter& line) const;
    void WriteOnce(LineWriter& line) const;
    void WriteShow(LineWriter& line) const;
    void WriteAd(LineWriter& line) const;
    void WriteOtherValues(LineWriter& line) const;
    /// The price, the product and once, in that order.
    void WriteSale(LineWriter& line) const;
    /// What closes most answers: show, ad and the other values, in that order.
    void WriteEnd(LineWriter& line) const;
    bool IsPlain() const;
    /// The first text, the pieces, the sale, the pieces after it and what closes the answer, cleaned.
    QString AnswerLine(const AnswerLayout& layout) const;

private:
    QString _type;
};

/// "*clothes", "*heroClothes", "*appearance" and "*heroAppearance": `ItemId` is the preset's name.
class ClothesAndAppearanceInstruction : public OptionInstruction {
public:
    static constexpr auto OFF = "off";

    QString Actor;

    ClothesAndAppearanceInstruction(QString type, QString itemId, const CallParameters& parameters);
    QString ToString() const override;

protected:
    /// The hero commands name nobody; the others always name their actor, the hero included.
    virtual bool WritesActor() const { return true; }
};

class ClothesInstruction : public ClothesAndAppearanceInstruction {
public:
    ClothesInstruction(QString itemId, const CallParameters& parameters)
        : ClothesAndAppearanceInstruction("clothes", std::move(itemId), parameters) {}

protected:
    using ClothesAndAppearanceInstruction::ClothesAndAppearanceInstruction;
};

class HeroClothesInstruction final : public ClothesInstruction {
public:
    HeroClothesInstruction(QString itemId, const CallParameters& parameters);

protected:
    bool WritesActor() const override { return false; }
};

class AppearanceInstruction : public ClothesAndAppearanceInstruction {
public:
    AppearanceInstruction(QString itemId, const CallParameters& parameters)
        : ClothesAndAppearanceInstruction("appearance", std::move(itemId), parameters) {}

protected:
    using ClothesAndAppearanceInstruction::ClothesAndAppearanceInstruction;
};

class HeroAppearanceInstruction final : public AppearanceInstruction {
public:
    HeroAppearanceInstruction(QString itemId, const CallParameters& parameters);

protected:
    bool WritesActor() const override { return false; }
};

} // namespace Taleon::Editor
