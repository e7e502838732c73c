/*
 * Checks how values turn into bytes and back, and how decoded messages and events reach their
 * handlers. The codec tests pair values with hand-written hex, where a first byte gives the type,
 * and go through Write and Read, which start with a fresh buffer each time. Containers and objects
 * are numbered from 0 in the order they appear, so that a repeat can be written as a reference;
 * several tests exist to keep writer and reader in step on these numbers. FailureOf turns a
 * refusal into text, so that its reason can be compared.
 */
#include "FailureText.h"
#include "Samples.h"
#include "netclient/event/EventDispatcher.h"
#include "netclient/event/MessageDispatcher.h"
#include "netclient/util/Limits.h"
#include "netclient/util/MessageTracer.h"

#include <gtest/gtest.h>

namespace Taleon::Net {
namespace {

using namespace Samples;

QByteArray Write(const Value& value) {
    ByteBuffer buffer;
    MessageOutput(buffer).WriteObject(value);
    return buffer.Bytes().toByteArray();
}

// Also fails the test when bytes are left over, so a value that decodes correctly but stops short
// of the end is noticed.
Value Read(const QByteArray& bytes) {
    ByteBuffer buffer(bytes);
    Value value = MessageInput(buffer).ReadObject();
    EXPECT_EQ(buffer.Remaining(), 0);
    return value;
}

Value ReadHex(const QByteArray& hex) {
    return Read(QByteArray::fromHex(hex));
}

// Catches ProtocolError alone; an exception of another type escapes and fails the test. Causes are
// joined with " <- ", which lets a case match the inner reason as well as the outer one.
QString FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ProtocolError&) {
        return DescribeFailure(std::current_exception());
    }
    return "no failure";
}

// The value's type is not deduced, so a plain literal or a braced list converts to the member's
// type. Owner is deduced apart from T, so a member that a base of T declares can be set too.
template <class T, class Member, class Owner>
std::shared_ptr<T> With(Member Owner::* member, std::type_identity_t<Member> value) {
    auto object = std::make_shared<T>();
    (*object).*member = std::move(value);
    return object;
}

class ObjectCodec : public testing::Test {
    // Runs before each codec test; the Dispatch tests at the end do not use this fixture.
    void SetUp() override { Register(); }
};

TEST_F(ObjectCodec, EveryTypeHasItsExactBytesAndReadsBack) {
    const Value shared = Value::List();
    // Code 0d is a list whose items each carry their type, 0e one that names the type once after
    // the count: {1, 2} is 0e, 2, 07 and two bare integers. Booleans and nulls consist of nothing
    // but their code, so lists of them stay 0d. An object, 0f, has its alias, a field count and
    // named fields; a raw one, 10, has its alias and the length of its contents. In the shared
    // case the outer list is number 0 and the inner one 1, hence 12 00000001.
    const std::pair<Value, const char*> cases[] = {
        {nullptr, "01"},
        {false, "02"},
        {true, "03"},
        {uint8_t(200), "04 c8"},
        {u'Ж', "05 0416"},
        {int16_t(-2), "06 fffe"},
        {0x01020304, "07 01020304"},
        {int64_t(-2), "08 fffffffffffffffe"},
        {1.5F, "09 3fc00000"},
        {-2.5, "0a c004000000000000"},
        {"aЖ", "0b 0003 61d096"},
        {"", "0b 0000"},
        {QDateTime::fromMSecsSinceEpoch(1000), "0c 00000000000003e8"},
        {Value::List(), "0d 00000000"},
        {Value::List({1, int64_t(2)}), "0d 00000002 07 00000001 08 0000000000000002"},
        {Value::List({true, true}), "0d 00000002 03 03"},
        {Value::List({nullptr, nullptr}), "0d 00000002 01 01"},
        {Value::List({1, 2}), "0e 00000002 07 00000001 00000002"},
        {Value::List({With<Point>(&Point::_x, 1)}), "0e 00000001 0f 0001 50 0001 0001 78 07 00000001"},
        {With<Point>(&Point::_x, 7), "0f 0001 50 0001 0001 78 07 00000007"},
        {With<Box>(&Box::Content, true), "10 0001 42 00000001 03"},
        {With<Stamp>(&Stamp::Number, 5), "10 0001 53 00000002 0005"},
        {Value::Map({{"z", 1}, {"a", nullptr}}), "11 00000002 0001 7a 07 00000001 0001 61 01"},
        {Value::List({shared, true, shared}), "0d 00000003 0d 00000000 03 12 00000001"},
        // Raw contents are numbered on their own, so the list is written twice and the box is reference 2.
        {Value::List({shared, With<Box>(&Box::Content, shared)}),
         "0d 00000002 0d 00000000 10 0001 42 00000005 0d 00000000"},
    };
    for (const auto& [value, hex] : cases) {
        const QByteArray bytes = QByteArray::fromHex(hex);
        EXPECT_EQ(Write(value).toHex(), bytes.toHex()) << hex;
        // Writing again what was read compares bytes instead of values, so a type that changed on
        // the way, such as a 64-bit number read as 32-bit, would show.
        EXPECT_EQ(Write(Read(bytes)).toHex(), bytes.toHex()) << hex;
    }
}

TEST_F(ObjectCodec, ReferencesStayInStepPastRepeatsAndUnknownObjects) {
    const Value repeated = Value::Map({});
    const Value last = Value::Map({{"k", 1}});
    // The outer list is 0, the inner one 1, repeated is 2 and last is 3. The second mention of
    // repeated takes no number; if one side counted it, the reference to last would point
    // elsewhere.
    const auto items = Read(Write(Value::List({Value::List({repeated, repeated}), last, last}))).As<ValueList>();
    EXPECT_EQ(items[2], items[1]);

    // An unknown object, an unknown raw object, a map, then reference 3.
    const auto read = ReadHex("0d 00000004 0f 0001 3f 0001 0001 78 03 10 0001 3f 00000001 ff 11 00000000 12 00000003")
                          .As<ValueList>();
    // Unknown objects are read as null but still use up numbers 1 and 2. The map is therefore 3,
    // and the reference finds it.
    EXPECT_EQ(read, (ValueList{nullptr, nullptr, read[2], read[2]}));
}

TEST_F(ObjectCodec, MembersTravelInOrderThroughTheirConverters) {
    const auto marker = With<Marker>(&Marker::_limits, {{Limit::MaxValue, 9}});
    marker->_path = {With<Point>(&Point::_x, 3)};
    marker->_size = {1.5F, 2};
    marker->_x = 4;
    marker->SetLabel("here");
    // The fields come out in the type's own order, not in the order they were set above, and the
    // enum key still has its plain name.
    EXPECT_EQ(MessageTracer::Trace(Read(Write(marker))),
              R"({"path":[{"x":3}],"range":{"MaxValue":9},"size":[1.5,2],"label":"here","x":4})");

    // The convention is set through a static call and holds for the conversions after it, so this
    // has to follow the trace above. Input is matched without regard to case.
    SerializationContext::SetEnumConvention(EnumConventionType::CAMEL_CASE);
    EXPECT_EQ(Converters::ConvertOutput(Limit::MaxValue), Value("MAX_VALUE"));
    EXPECT_EQ(Converters::ConvertInput<Limit>("max_value"), Limit::MaxValue);
    EXPECT_EQ(MessageTracer::Trace(Converters::ConvertOutput(std::map<int32_t, bool>{{5, true}})), R"({"5":True})");
}

TEST_F(ObjectCodec, AMarkedConstructorGetsNullForWhatIsMissing) {
    // The data has an unknown field "?" and b, but no a. The unknown one is skipped, and the
    // constructor gets an empty value for a.
    const Value pair = ReadHex("0f 0001 41 0002 0001 3f 03 0001 62 07 00000005");
    EXPECT_EQ(pair.As<Pair>().a, std::nullopt);
    EXPECT_EQ(pair.As<Pair>().b, 5);
}

TEST_F(ObjectCodec, RawContentsMayBeLeftUnread) {
    // The contents are declared as three bytes, and Box reads one. The reader must then move on by
    // the declared length, or Read would find aabb left over.
    EXPECT_EQ(ReadHex("10 0001 42 00000003 03 aabb").As<Box>().Content, Value(true));
}

TEST_F(ObjectCodec, MalformedInputFailsWithItsReason) {
    // 0xc9 is 201 items: an empty list, then 200 lists that each hold a reference to the one
    // before. The bytes nest only two deep, but the values they describe nest 200 deep, so depth
    // has to be counted through references too.
    QByteArray referenceChain = "0d 000000c9 0d 00000000";
    for (int number = 1; number <= 200; ++number) {
        referenceChain += "0d 00000001 12" + QByteArray::number(number, 16).rightJustified(8, '0');
    }

    // Counts are checked against the bytes left, so 0d 7fffffff fails before its items are read.
    // Nulls in a typed list take no bytes: the lists of 15 and 10 each fit what follows them, but
    // with the outer two they make 27 elements in 26 bytes. The raw Box declares one byte while
    // its content, 04 00, takes two.
    const std::pair<QByteArray, const char*> cases[] = {
        {"13", "unsupported dataType: 19"},
        {"12 00000001", "refId not found: 1"},
        {"07 0000", "lie outside"},
        {"0c 7fffffffffffffff", "date out of range"},
        {"0d 7fffffff 01", "exceeds the 1 bytes left"},
        {"11 ffffffff", "count -1"},
        {"0e 00000002 0e 0000000f 01 0000000a 01 00000000000000000000", "more elements than bytes"},
        {"10 0001 3f 00000009 00", "failed to skip unknown obj, alias: ?"},
        {"10 0001 42 00000001 04 00", "RAW_OBJ consumed length out of range"},
        {"10 0001 50 00000000", "alias: P, should be ITransferable or has ExternalSerializer"},
        {"0f 0001 50 0001 0001 78 06 0001", "Samples::Point, alias: P <- failed to deserialize field: x"},
        {QByteArray("0d 00000001").repeated(MAX_NESTING_DEPTH + 1) + "01", "nesting deeper than 128"},
        {referenceChain, "nesting deeper than 128"},
    };
    for (const auto& [hex, reason] : cases) {
        const QString failure = FailureOf([&] { ReadHex(hex); });
        EXPECT_TRUE(failure.contains(reason)) << failure.toStdString();
    }
    // Exactly 128 levels pass in both directions; the case above with one more is refused.
    EXPECT_NO_THROW(Write(ReadHex(QByteArray("0d 00000001").repeated(MAX_NESTING_DEPTH) + "01")));
}

TEST_F(ObjectCodec, RefusesWhatCannotBeWritten) {
    struct Stranger : TransferObject {};
    EXPECT_TRUE(FailureOf([] { Write(std::make_shared<Stranger>()); }).startsWith("alias not found, type: "));
    // 65535 is the largest length that two bytes hold.
    EXPECT_EQ(Read(Write(QString(65535, 'x'))), Value(QString(65535, 'x')));
    EXPECT_THROW(Write(QString(65536, 'x')), ProtocolError);

    const Value cycle = Value::List();
    ValueList& items = *std::get<ListPtr>(cycle.Stored());
    // The list contains itself twice, so a walk that followed both entries would double its work
    // at each level. Writing has to fail at the depth limit without exploring every branch, and
    // tracing gives an empty text instead of throwing.
    items = {cycle, cycle};
    EXPECT_EQ(FailureOf([&] { Write(cycle); }), "nesting deeper than 128");
    EXPECT_EQ(MessageTracer::Trace(cycle), "");
    // Breaks the cycle; a list that owns itself would never be freed.
    items.clear();
}

TEST_F(ObjectCodec, ATraceShowsARepeatedContainerOnce) {
    const Value map = Value::Map({{"x", 1}, {"y", "text"}});
    EXPECT_EQ(MessageTracer::Trace(Value::List({map, map, Value::List(), nullptr})),
              R"([{"x":1,"y":"text"},<ref>,[],null])");
}

TEST(Dispatch, AMessageReachesItsClassInterfacesBasesAndTheRootInThatOrder) {
    MessageDispatcher dispatcher;
    QString order;
    // The handlers are added in the reverse of the expected order, so the order has to come from
    // the message's type and not from registration.
    dispatcher.AddHandler<Value>([&](const Value&) { order += "root"; });
    dispatcher.AddHandler<Point>([&](const Point&) { order += "base "; });
    dispatcher.AddHandler<INamed>([&](const INamed&) { order += "interface "; });
    dispatcher.AddHandler<Marker>([&](const Marker&) { order += "class "; });
    dispatcher.AddHandler<Pair>([&](const Pair&) { order += "other "; });
    dispatcher.RemoveHandler(dispatcher.AddHandler<Marker>([&](const Marker&) { order += "removed "; }));
    dispatcher.FireUserMessage(std::make_shared<Marker>());
    EXPECT_EQ(order, "class interface base root");
}

TEST(Dispatch, AListenerAddedDuringAnEventHearsTheNextAndAFailingOneStopsNobody) {
    EventDispatcher dispatcher;
    int heard = 0;
    // In the first dispatch this listener adds another and throws, and the new one is not called
    // yet. In the second it throws again, but the one added earlier still runs, while the one
    // added just now waits: heard is 1, not 2.
    dispatcher.AddEventListener<ConnectSuccessEvent>([&](const auto&) {
        dispatcher.AddEventListener<ConnectSuccessEvent>([&](const auto&) { ++heard; });
        throw std::runtime_error("listener failed");
    });
    dispatcher.DispatchEvent(ConnectSuccessEvent{});
    EXPECT_EQ(heard, 0);
    dispatcher.DispatchEvent(ConnectSuccessEvent{});
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace Taleon::Net
