#include "platform/base/Enums.h"

namespace Taleon {

EnumTable::EnumTable(const char* sourceText, std::vector<EnumMember> members) : _members(std::move(members)) {
    // Without its quoted XML names, the macro's argument list is one identifier a member.
    static const QRegularExpression QUOTED(R"("[^"]*")");
    static const QRegularExpression PUNCTUATION(R"([\s,{}]+)");
    const QStringList names = QString(sourceText).remove(QUOTED).split(PUNCTUATION, Qt::SkipEmptyParts);
    for (size_t i = 0; i < _members.size(); ++i) {
        _members[i].Name = names.at(qsizetype(i)).section("::", -1);
    }
    std::ranges::stable_sort(_members, {}, &EnumMember::Value);
}

const EnumMember* EnumTable::Find(qint64 value) const {
    const auto found = std::ranges::find(_members, value, &EnumMember::Value);
    return found == _members.end() ? nullptr : &*found;
}

QString EnumTable::Name(qint64 value) const {
    const EnumMember* member = Find(value);
    return member ? member->Name : QString::number(value);
}

QString EnumTable::XmlName(qint64 value) const {
    const EnumMember* member = Find(value);
    return member && !member->XmlName.isEmpty() ? member->XmlName : Name(value);
}

std::optional<qint64> EnumTable::Parse(const QString& text, Qt::CaseSensitivity sensitivity) const {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    for (const EnumMember& member : _members) {
        if (member.XmlName.compare(text, sensitivity) == 0 || member.Name.compare(text, sensitivity) == 0) {
            return member.Value;
        }
    }
    return std::nullopt;
}

} // namespace Taleon
