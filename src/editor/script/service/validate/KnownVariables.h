#pragma once

#include "engine/expression/Expression.h"
#include "engine/instruction/FlowInstructions.h"
#include "platform/json/Json.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>
#include <vector>

namespace Taleon::Editor {

/// The variables whose value the chapter alone tells: each assignment sets the same constant, under the same name,
/// and no command sets them. A constant may be written as a number or a truth in one place and as its text in
/// another (`1` and `"1"`): the variable then holds either, as it does after a resume, when it comes back as text.
///
/// The engine takes a name as it is written, or else in lower camel case when the story holds that (a save brings
/// variables back so): a read of `$SEEN` finds what `*set $seen` wrote, a read of `$seen` does not find `$Seen`, and
/// `*set $Door` after `*set $door` writes `$door`. Which spellings are one variable then follows the order of the
/// writes, so a variable written under two spellings is not known here; the steps that the game takes at once
/// (`ChapterSteps`) follow that order. Where the earlier chapters are known, a variable that neither they nor any
/// line of this chapter can set reads as never set.
class KnownVariables {
public:
    /// A bit for each known variable, in words of this many.
    using Bits = std::uint64_t;
    static constexpr std::size_t BITS = 64;
    /// More variables than this, each set to one constant, are taken as unknown: their record grows with the chapter.
    static constexpr std::size_t MAX_KNOWN_VARIABLES = 512;

    /// `earlier`: what the earlier chapters may set, in lower camel case; none when that is not known.
    explicit KnownVariables(std::optional<QSet<QString>> earlier = std::nullopt) : _earlier(std::move(earlier)) {}

    /// How many variables held in two forms one reading may try each way.
    static constexpr std::size_t MAX_VARIED = 6;

    /// What it cannot read: a variable that is not known there, or a function.
    class Reading final : public IEvalContext {
    public:
        /// `forms` picks, bit by bit, the form of each variable of two forms in the order of `varied`.
        Reading(const KnownVariables& known, const Bits* set, unsigned forms = 0, std::vector<int>* varied = nullptr)
            : _known(known), _set(set), _forms(forms), _varied(varied) {}

        mutable bool ReadTheStory = false;

        OptionalValue GetVarValue(const QString& name) const override {
            if (const int bit = _known.BitOf(name); bit >= 0 && _set && (_set[bit / BITS] >> (bit % BITS) & 1U)) {
                const std::vector<ExpressionValue>& forms = _known._values[std::size_t(bit)];
                if (forms.size() == 1) {
                    return forms.front();
                }
                if (_varied) {
                    auto slot = std::ranges::find(*_varied, bit);
                    if (slot == _varied->end()) {
                        slot = _varied->insert(slot, bit);
                    }
                    const auto at = std::size_t(slot - _varied->begin());
                    return forms[at < MAX_VARIED ? (_forms >> at) & 1U : 0];
                }
            }
            if (_known.NeverSet(name)) {
                return std::nullopt;
            }
            ReadTheStory = true;
            return std::nullopt;
        }
        const IScriptFunction* GetScriptFunction(const QString&) const override {
            ReadTheStory = true;
            return nullptr;
        }

    private:
        const KnownVariables& _known;
        const Bits* _set;
        unsigned _forms;
        std::vector<int>* _varied;
    };

    /// The value of `read` where the variables of `set` hold their constants, in whichever form; none when it reads
    /// anything else, or when the forms give different values.
    template <class Read>
    std::optional<bool> Value(const Read& read, const Bits* set) const {
        std::vector<int> varied;
        std::optional<bool> value;
        for (unsigned forms = 0; forms < (1U << std::min(varied.size(), MAX_VARIED)); ++forms) {
            const Reading reading(*this, set, forms, &varied);
            try {
                const bool result = read(reading);
                if (reading.ReadTheStory || varied.size() > MAX_VARIED || (value && *value != result)) {
                    return std::nullopt;
                }
                value = result;
            } catch (const std::exception&) {
                return std::nullopt;
            }
        }
        return value;
    }

    void Assigned(const SetInstruction& assignment) {
        if (!assignment.Value) {
            return; // Nothing is assigned.
        }
        const Reading constant(*this, nullptr);
        const OptionalValue value = assignment.Value->GetValue(constant);
        Write(assignment.Property, constant.ReadTheStory ? std::nullopt : value);
    }

    /// A command that sets the variable that it names; none when the name cannot be read.
    void SetByCommand(const std::optional<QString>& name) {
        if (!name) {
            _anyByCommand = true;
        } else if (!name->isEmpty()) {
            Write(*name, std::nullopt);
        }
    }

    /// Gives each known variable its place in the records of the lines.
    void Close() {
        _closed = true;
        if (_anyByCommand) {
            return;
        }
        for (auto group = _written.cbegin(); group != _written.cend(); ++group) {
            const Spelling& spelling = group->front();
            if (group->size() == 1 && spelling.Forms && _values.size() < MAX_KNOWN_VARIABLES) {
                _bits.insert(spelling.Name, int(_values.size()));
                _values.push_back(*spelling.Forms);
            }
        }
    }

    /// Whether a read of `name` finds nothing wherever the story stands: neither an earlier chapter nor a line of this
    /// one sets it, nor a spelling that it is read under.
    bool NeverSet(const QString& name) const {
        if (!_closed || !_earlier || _anyByCommand) {
            return false;
        }
        const QString saved = JsonRules::CamelCase(name);
        if (_earlier->contains(saved)) {
            return false;
        }
        const auto group = _written.constFind(saved);
        return group == _written.cend() || std::ranges::none_of(*group, [&](const Spelling& spelling) {
                   return spelling.Name == name || spelling.Name == saved;
               });
    }

    /// The spellings that the chapter writes, with the lower camel case of each.
    std::vector<std::pair<QString, QString>> Spellings() const {
        std::vector<std::pair<QString, QString>> spellings;
        for (auto group = _written.cbegin(); group != _written.cend(); ++group) {
            for (const Spelling& spelling : *group) {
                spellings.emplace_back(spelling.Name, group.key());
            }
        }
        return spellings;
    }

    bool AnyByCommand() const { return _anyByCommand; }
    const std::optional<QSet<QString>>& Earlier() const { return _earlier; }

    std::size_t Count() const { return _values.size(); }

    /// The place of the known variable that a read of `name` finds, or -1.
    int BitOf(const QString& name) const {
        if (const auto found = _bits.constFind(name); found != _bits.cend()) {
            return *found;
        }
        return _bits.value(JsonRules::CamelCase(name), -1);
    }

private:
    struct Spelling {
        QString Name;
        /// The forms of its one constant; none once it is written otherwise.
        std::optional<std::vector<ExpressionValue>> Forms;
    };

    void Write(const QString& name, const OptionalValue& value) {
        std::vector<Spelling>& group = _written[JsonRules::CamelCase(name)];
        auto spelling = std::ranges::find(group, name, &Spelling::Name);
        if (spelling == group.end()) {
            group.push_back({name, value ? std::optional(std::vector{*value}) : std::nullopt});
            return;
        }
        if (!spelling->Forms) {
            return;
        }
        if (!value || value->AsString() != spelling->Forms->front().AsString()) {
            spelling->Forms.reset();
        } else if (std::ranges::find(*spelling->Forms, *value) == spelling->Forms->end()) {
            spelling->Forms->push_back(*value);
        }
    }

    std::optional<QSet<QString>> _earlier;
    QHash<QString, std::vector<Spelling>> _written;
    bool _anyByCommand = false;
    bool _closed = false;
    QHash<QString, int> _bits;
    std::vector<std::vector<ExpressionValue>> _values;
};

} // namespace Taleon::Editor
