/*
 * Shows four routes by which an object can travel: described members, a constructor call, content
 * the object writes itself, and a serializer from outside. The static Describe functions hand
 * names and member pointers to a describer, while Box and StampSerializer read and write the
 * message directly. The constants near the end give four classes their aliases; Stamp has no such
 * constant and gets its alias in Register, after the context has been cleared.
 */
#pragma once

#include "netclient/io/MessageInput.h"
#include "netclient/io/MessageOutput.h"
#include "netclient/io/TransferClass.h"

/// Application classes of every kind that can travel.
namespace Taleon::Net::Samples {

enum class Limit { MinValue, MaxValue };
ENUM_TABLE(Limit, MinValue, MaxValue)

struct Point : virtual TransferObject {
    int32_t _x = 0;

    static void Describe(TransferDescriber<Point>& d) { d.TransferField(TRANSFER_MEMBER(Point, _x)); }
};

struct INamed {
    virtual ~INamed() = default;
};

struct Marker : Point, INamed {
    std::vector<std::shared_ptr<Point>> _path;
    std::map<Limit, int64_t> _limits;
    std::array<float, 2> _size{};
    QString Label() const { return _label; }
    void SetLabel(const QString& label) { _label = label; }

    static void Describe(TransferDescriber<Marker>& d) {
        d.Extends<Point>();
        d.Implements<INamed>();
        // Without a setter, Label can be read but not set through the description. Title and Path
        // work on the same _label, so setting either one changes what all three return.
        d.TransferProperty<QString>("Label", &Marker::Label, nullptr);
        d.TransferProperty<QString>("Title", &Marker::Label, &Marker::SetLabel, "label");
        d.TransferProperty<QString>("Path", &Marker::Label, &Marker::SetLabel);
        d.TransferField(TRANSFER_MEMBER(Marker, _path));
        d.TransferField(TRANSFER_MEMBER(Marker, _limits), "range");
        d.TransferField(TRANSFER_MEMBER(Marker, _size));
    }

private:
    QString _label;
};

struct Pair : TransferObject {
    Pair(std::optional<QString> first, int32_t second) : a(std::move(first)), b(second) {}

    std::optional<QString> a;
    int32_t b;

    static void Describe(TransferDescriber<Pair>& d) {
        d.TransferField(TRANSFER_MEMBER(Pair, a));
        d.TransferField(TRANSFER_MEMBER(Pair, b));
        // Pair has no default constructor, so it is made from values already read: the names stand
        // in the order of the constructor's parameters, and the types repeat that order.
        d.TransferInit<std::optional<QString>, int32_t>({"a", "b"});
    }
};

struct Box : ITransferable {
    Value Content;

    void ReadInput(MessageInput& input) override { Content = input.ReadObject(); }
    void WriteOutput(MessageOutput& output) const override { output.WriteObject(Content); }
};

struct Stamp : TransferObject {
    int16_t Number = 0;
};

struct StampSerializer : IExternalSerializer {
    Value ReadInput(const ObjectDescriptor&, MessageInput& input) const override {
        const auto stamp = std::make_shared<Stamp>();
        stamp->Number = input.ReadShort();
        return stamp;
    }

    void WriteOutput(const TransferObject& object, MessageOutput& output) const override {
        // Stamp describes no members, so Number is all that travels. The cast is to a reference,
        // so an object of another class throws std::bad_cast.
        output.WriteShort(dynamic_cast<const Stamp&>(object).Number);
    }
};

inline const TransferClass<Point> POINT("P");
inline const TransferClass<Marker> MARKER("M");
inline const TransferClass<Pair> PAIR("A");
inline const TransferClass<Box> BOX("B");

inline void Register() {
    SerializationContext::Clear();
    SerializationContext::SetEnumConvention(EnumConventionType::UPPER_UNDERSCORE);
    SerializationContext::ScanAliases();
    SerializationContext::AddExternal<Stamp>("S", std::make_shared<StampSerializer>());
}

} // namespace Taleon::Net::Samples
