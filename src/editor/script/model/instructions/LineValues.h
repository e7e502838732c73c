#pragma once

#include "editor/script/model/instructions/LineWriter.h"

#include <tuple>
#include <type_traits>

namespace Taleon::Editor {

/// A command's values as one table beside the fields that hold them, so that each key is named once: the line is read
/// by key, and written back in the table's order after the command. A class that derives from it writes
///
///     static constexpr auto LINE = Line(Finish::CLEANED, Plain("pan", &CameraInstruction::Pan), ...);
class LineValues {
public:
    /// How a value is written back.
    enum class Write { PLAIN, UNLESS_EMPTY, QUOTED_UNLESS_EMPTY, UNLESS_NEGATIVE };
    /// How a text value is read.
    enum class Read { AS_WRITTEN, UNQUOTED, BLANK_QUOTES };
    /// Whether the whole line goes through the clean-up of typographic symbols.
    enum class Finish { AS_WRITTEN, CLEANED };

    /// What a line without the value gives: a text, a number or a flag.
    template <class T>
    using FallbackOf = std::conditional_t<std::is_same_v<T, QString>, const char*,
                                          std::conditional_t<std::is_same_v<T, ScriptInt>, int, bool>>;

    /// One value of the line: its key, the field that holds it, and how it is read and written.
    template <class Owner, class T>
    struct Value {
        const char* Key;
        T Owner::* Member;
        Write How = Write::PLAIN;
        Read From = Read::AS_WRITTEN;
        FallbackOf<T> Fallback{};
        LineWriter::End End = LineWriter::End::BLANK;
        bool Lower = false;

        constexpr Value Or(FallbackOf<T> fallback) const {
            Value value = *this;
            value.Fallback = fallback;
            return value;
        }
        /// Ends the line without its blank, unless another piece follows it.
        constexpr Value Open() const {
            Value value = *this;
            value.End = LineWriter::End::OPEN;
            return value;
        }
        /// Read with every double quote made a blank, then trimmed.
        constexpr Value BlankQuotes() const {
            Value value = *this;
            value.From = Read::BLANK_QUOTES;
            return value;
        }
        /// Written lower-cased.
        constexpr Value LowerCased() const {
            Value value = *this;
            value.Lower = true;
            return value;
        }
    };

    template <class Owner, class T>
    static constexpr Value<Owner, T> Plain(const char* key, T Owner::* member) {
        return {key, member};
    }

    template <class Owner>
    static constexpr Value<Owner, QString> PlainUnlessEmpty(const char* key, QString Owner::* member) {
        return {key, member, Write::UNLESS_EMPTY};
    }

    /// Read without one enclosing pair of double quotes, and written between them.
    template <class Owner>
    static constexpr Value<Owner, QString> QuotedUnlessEmpty(const char* key, QString Owner::* member) {
        return {key, member, Write::QUOTED_UNLESS_EMPTY, Read::UNQUOTED};
    }

    /// Absent, it reads as -1 and is left out.
    template <class Owner>
    static constexpr Value<Owner, ScriptInt> PlainUnlessNegative(const char* key, ScriptInt Owner::* member) {
        return {key, member, Write::UNLESS_NEGATIVE, Read::AS_WRITTEN, -1};
    }

    template <class... Values>
    struct Table {
        Finish Ending;
        std::tuple<Values...> Entries;
    };

    template <class... Values>
    static constexpr Table<Values...> Line(Finish ending, Values... values) {
        return {ending, std::tuple(values...)};
    }

    /// Fills every field of `Owner::LINE` from the line.
    template <class Owner>
    static void ReadAll(Owner& owner, const CallParameters& parameters) {
        std::apply([&](const auto&... value) { (ReadInto(owner, value, parameters), ...); }, Owner::LINE.Entries);
    }

    /// `command` (the star and the word), then every value of `Owner::LINE` in its order.
    template <class Owner>
    static QString WriteAll(const Owner& owner, const QString& command) {
        LineWriter line(command);
        std::apply([&](const auto&... value) { (WriteFrom(line, owner, value), ...); }, Owner::LINE.Entries);
        return Owner::LINE.Ending == Finish::CLEANED ? line.Cleaned() : line.Text();
    }

private:
    template <class Owner, class T>
    static void ReadInto(Owner& owner, const Value<Owner, T>& value, const CallParameters& parameters) {
        using namespace ScriptValues;
        const QString key = QString::fromLatin1(value.Key);
        T& field = owner.*value.Member;
        if constexpr (std::is_same_v<T, QString>) {
            const QString fallback = value.Fallback ? QString::fromLatin1(value.Fallback) : QString();
            switch (value.From) {
            case Read::AS_WRITTEN: field = Text(parameters, key, fallback); break;
            case Read::UNQUOTED: field = Unquoted(parameters, key, fallback); break;
            case Read::BLANK_QUOTES: field = ScriptValues::BlankQuotes(Text(parameters, key, fallback)); break;
            }
        } else if constexpr (std::is_same_v<T, ScriptInt>) {
            field = Int(parameters, key, value.Fallback);
        } else {
            static_assert(std::is_same_v<T, ScriptBool>, "a command's values are texts, integers or booleans");
            field = Bool(parameters, key, value.Fallback);
        }
    }

    template <class Owner, class T>
    static void WriteFrom(LineWriter& line, const Owner& owner, const Value<Owner, T>& value) {
        const QString key = QString::fromLatin1(value.Key);
        const T& field = owner.*value.Member;
        if constexpr (std::is_same_v<T, QString>) {
            const QString text = value.Lower ? field.toLower() : field;
            switch (value.How) {
            case Write::UNLESS_EMPTY: line.PlainUnlessEmpty(key, text, value.End); break;
            case Write::QUOTED_UNLESS_EMPTY: line.QuotedUnlessEmpty(key, text, value.End); break;
            default: line.Plain(key, text, value.End); break;
            }
        } else if constexpr (std::is_same_v<T, ScriptInt>) {
            if (value.How == Write::UNLESS_NEGATIVE) {
                line.PlainUnlessNegative(key, field, value.End);
            } else {
                line.Plain(key, field, value.End);
            }
        } else {
            line.Plain(key, field, value.End);
        }
    }
};

} // namespace Taleon::Editor
