/*
 * Reads the values that options share and writes them back in a fixed order. Each small Write
 * method appends its value to a LineWriter, WriteSale and WriteEnd group them, and AnswerLine
 * joins the groups into a whole answer. The clothes and appearance commands reuse the reading but
 * build a shorter line of their own.
 */
#include "editor/script/model/instructions/OptionInstruction.h"

#include "editor/script/model/instructions/LineWriter.h"
#include "engine/method/CallParameters.h"

namespace Taleon::Editor {

using namespace ScriptValues;

// OtherValues stays empty here; a derived class that wants to keep unknown values has to call
// KeepOtherValues with the keys it writes itself.
OptionInstruction::OptionInstruction(QString type, QString itemId, const CallParameters& parameters)
    : ItemId(std::move(itemId)),
      Price(Int(parameters, "price")),
      Product(Unquoted(parameters, "product")),
      Once(Bool(parameters, "once")),
      Show(Text(parameters, "show")),
      Relation(Text(parameters, "relation")),
      Prop(Text(parameters, "prop")),
      IsAd(Bool(parameters, "ad")),
      _type(std::move(type)) {}

void OptionInstruction::KeepOtherValues(const CallParameters& parameters, const QStringList& ownKeys) {
    for (const auto& [key, value] : parameters.Values()) {
        // Position 0 is the first text, which ItemId holds. A key that has its own field but is
        // missing from ownKeys would be kept here too and written twice.
        if (key != CallParameters::KeyOf(0) && !ownKeys.contains(key)) {
            OtherValues.Set(key, value.AsString());
        }
    }
}

/// The pipe stands even without a first text (an answer whose actor changed has no preset yet): without it the values
/// after it would read as the answer's first text.
void OptionInstruction::WriteFirstText(LineWriter& line) const {
    line.Raw(ItemId.isEmpty() ? QStringLiteral("| ") : ItemId + QStringLiteral(" | "));
}

void OptionInstruction::WritePrice(LineWriter& line) const {
    // A price of 0 counts as no price, unless Written() holds for it.
    if (Price > 0 || Price.Written()) {
        line.Plain("price", Price);
    }
}

void OptionInstruction::WriteProduct(LineWriter& line) const {
    line.QuotedUnlessEmpty("product", Product);
}

void OptionInstruction::WriteOnce(LineWriter& line) const {
    // A flag with a written form is written even when false; otherwise only true leaves a piece.
    // The raw text brings its own closing blank, since Raw adds none.
    if (Once.Written()) {
        line.Plain("once", Once);
    } else if (Once) {
        line.Raw(QStringLiteral("once=true "));
    }
}

void OptionInstruction::WriteShow(LineWriter& line) const {
    // Left open so that a condition at the end of the line has no blank after it; if an ad or
    // another value follows, the writer adds the blank then.
    line.PlainUnlessEmpty("show", Show, LineWriter::End::OPEN);
}

void OptionInstruction::WriteAd(LineWriter& line) const {
    if (IsAd.Written()) {
        line.Plain("ad", IsAd);
    } else if (IsAd) {
        line.Raw(QStringLiteral("ad=true "));
    }
}

void OptionInstruction::WriteOtherValues(LineWriter& line) const {
    for (const auto& [key, value] : OtherValues) {
        bool positional = false;
        // Called only for its success flag: the key "2" is a position, so its value goes back
        // bare, while "color" does not parse and goes back as color=value.
        key.toInt(&positional);
        if (positional) {
            line.Word(value);
        } else {
            line.Plain(key, value);
        }
    }
}

void OptionInstruction::WriteSale(LineWriter& line) const {
    WritePrice(line);
    WriteProduct(line);
    WriteOnce(line);
}

void OptionInstruction::WriteEnd(LineWriter& line) const {
    WriteShow(line);
    WriteAd(line);
    WriteOtherValues(line);
}

bool OptionInstruction::IsPlain() const {
    // Mirrors the conditions of WriteSale and WriteEnd. A value that they write but this test
    // misses would vanish from the short form in AnswerLine.
    return Price < 1 && !Price.Written() && Product.isEmpty() && !Once && !Once.Written() && Show.isEmpty() && !IsAd &&
           !IsAd.Written() && OtherValues.IsEmpty();
}

QString OptionInstruction::AnswerLine(const AnswerLayout& layout) const {
    const auto empty = [](const QList<Piece>& pieces) {
        return std::ranges::all_of(pieces, [](const Piece& piece) { return piece.Value.isEmpty(); });
    };
    // The short form has no pipe, so it is taken only when nothing would follow it: "dress1" alone
    // gives "*itemOption dress1", while a price of 5 gives "*itemOption dress1 | price=5 " before
    // the clean-up. Empty lists count as empty.
    if (layout.Bare && IsPlain() && empty(layout.Pieces) && empty(layout.AfterSale)) {
        return Command() + u' ' + ItemId;
    }
    const auto write = [](LineWriter& line, const QList<Piece>& pieces) {
        for (const Piece& piece : pieces) {
            if (piece.Quoted) {
                line.QuotedUnlessEmpty(piece.Key, piece.Value);
            } else {
                line.PlainUnlessEmpty(piece.Key, piece.Value);
            }
        }
    };
    LineWriter line(Command());
    if (layout.AlwaysPipe) {
        line.Raw(ItemId + QStringLiteral(" | "));
    } else {
        WriteFirstText(line);
    }
    write(line, layout.Pieces);
    WriteSale(line);
    write(line, layout.AfterSale);
    WriteEnd(line);
    return line.Cleaned();
}

ClothesAndAppearanceInstruction::ClothesAndAppearanceInstruction(QString type, QString itemId,
                                                                 const CallParameters& parameters)
    : OptionInstruction(std::move(type), std::move(itemId), parameters),
      Actor(RemoveQuotes(Text(parameters, "actor"))) {
    ItemId = RemoveQuotes(Text(parameters, "name"));
}

QString ClothesAndAppearanceInstruction::ToString() const {
    LineWriter line(Command());
    if (WritesActor()) {
        line.QuotedUnlessEmpty("actor", Actor);
    }
    // OFF is a bare word of the command, not a preset name, so it gets neither key nor quotes.
    if (ItemId == OFF) {
        line.Word(ItemId);
    } else if (!ItemId.isEmpty()) {
        line.Quoted("name", ItemId);
    }
    return line.Text();
}

HeroClothesInstruction::HeroClothesInstruction(QString itemId, const CallParameters& parameters)
    : ClothesInstruction("heroClothes", std::move(itemId), parameters) {
    // Set after the base has read the line, so it replaces any actor given there. WritesActor is
    // false, so the name stays out of the written line.
    Actor = QStringLiteral("hero");
}

HeroAppearanceInstruction::HeroAppearanceInstruction(QString itemId, const CallParameters& parameters)
    : AppearanceInstruction("heroAppearance", std::move(itemId), parameters) {
    Actor = QStringLiteral("hero");
}

} // namespace Taleon::Editor
