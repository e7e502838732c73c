/*
 * Walks a value depth-first and writes a JSON-like text into one growing string. Append dispatches
 * on the stored type, and the overloads for lists, maps and objects call back into Append for
 * their members. Two guards bound the walk: _seen shortens a container that was already written
 * out, and NestingLevel throws when the nesting goes too deep.
 */
#include "netclient/util/MessageTracer.h"

#include "core/logging/LoggerFactory.h"
#include "netclient/io/SerializationContext.h"
#include "netclient/util/Limits.h"
#include "platform/base/Numbers.h"

namespace Taleon::Net::MessageTracer {

namespace {

class Tracer {
public:
    QString Text;

    void Append(const Value& value) {
        // A null identity is never recorded, so values without one are written out each time.
        if (_seen.contains(value.Identity())) {
            Text += "<ref>";
            return;
        }
        std::visit([this](const auto& stored) { AppendStored(stored); }, value.Stored());
        // Recorded only after its members are done. A list holding one map twice gives
        // "[{...},<ref>]", but a container inside itself is not yet known here and runs into the
        // depth limit, which fails the whole trace.
        if (value.Identity()) {
            _seen.emplace(value.Identity(), value);
        }
    }

private:
    template <class Number>
        requires std::is_arithmetic_v<Number>
    void AppendStored(Number number) {
        Text += Numbers::ToText(number);
    }
    void AppendStored(std::monostate) { Text += "null"; }
    // char16_t is arithmetic too, but this plain overload wins over the template, so a character
    // shows as quoted text and not as a number.
    void AppendStored(char16_t character) { AppendStored(QString(QChar(character))); }
    void AppendStored(const QString& text) { Text += '"' + text + '"'; }
    void AppendStored(const QDateTime& date) { Text += date.toString("M/d/yyyy h:mm:ss AP"); }

    void AppendStored(const ListPtr& list) {
        AppendEach('[', *list, ']', [this](const Value& item) { Append(item); });
    }

    void AppendStored(const MapPtr& map) {
        AppendEach('{', *map, '}', [this](const auto& entry) {
            AppendKey(entry.first);
            Append(entry.second);
        });
    }

    void AppendStored(const ObjectPtr& pointer) {
        const TransferObject& object = *pointer;
        // A transferable supplies its own text, and its members are not walked.
        if (const auto* transferable = dynamic_cast<const ITransferable*>(&object)) {
            Text += transferable->ToString();
            return;
        }
        // typeid on the reference gives the dynamic type, so the fields of the derived class are
        // listed.
        AppendEach('{', SerializationContext::GetDescriptor(typeid(object)).Fields(), '}',
                   [&](const FieldDescriptor& field) {
                       AppendKey(field.Name);
                       if (field.IsWriteOnly()) {
                           Text += "<writeOnly>";
                       } else {
                           Append(field.ReadValue(object));
                       }
                   });
    }

    void AppendKey(const QString& key) { Text += '"' + key + "\":"; }

    void AppendEach(QChar open, const auto& items, QChar close, const auto& appendItem) {
        const NestingLevel level(_depth);
        Text += open;
        // The exchange yields the empty text once and a comma from then on: "[1,2,3]".
        const char* separator = "";
        for (const auto& item : items) {
            Text += std::exchange(separator, ",");
            appendItem(item);
        }
        Text += close;
    }

    /// Holds the values, so that the address of a converted member is not reused during the trace.
    std::unordered_map<const void*, Value> _seen;
    int _depth = 0;
};

} // namespace

QString Trace(const Value& value) {
    try {
        // A new tracer for each call, so "<ref>" points to something within the same text. On
        // failure the partial text is lost with it.
        Tracer tracer;
        tracer.Append(value);
        return tracer.Text;
    } catch (const std::exception& error) {
        LoggerFactory::GetLogger("MessageTracer")->Error("message trace failed " + FullTypeName(value.Type()), error);
        return {};
    }
}

QString TraceWithType(const Value& value) {
    return ShortTypeName(value.Type()) + ' ' + Trace(value);
}

} // namespace Taleon::Net::MessageTracer
