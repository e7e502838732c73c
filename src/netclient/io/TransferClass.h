#pragma once

#include "netclient/io/Converters.h"
#include "netclient/io/ObjectDescriptor.h"
#include "netclient/io/SerializationContext.h"
#include "netclient/util/StringExtensions.h"

/// Names a member for TransferField: `d.TransferField(TRANSFER_MEMBER(Player, _score))` travels as "score".
#define TRANSFER_MEMBER(Class, member) #member, &Class::member

namespace Taleon::Net {

/// Collects what `static void Describe(TransferDescriber<T>&)` says about T. A class that declares none has no fields.
template <class T>
class TransferDescriber {
public:
    static TransferDeclaration Collect() {
        TransferDescriber describer;
        describer._declaration.Transferable = std::derived_from<T, ITransferable>;
        if constexpr (std::is_default_constructible_v<T>) {
            describer._declaration.Create = [] { return std::make_shared<T>(); };
        }
        if constexpr (requires { T::Describe(describer); }) {
            T::Describe(describer);
        }
        return std::move(describer._declaration);
    }

    template <class Base>
        requires std::derived_from<T, Base>
    void Extends() {
        _declaration.Base = &DescriptorOf<Base>();
    }

    template <class Interface>
        requires std::derived_from<T, Interface>
    void Implements() {
        _declaration.Interfaces.emplace_back(typeid(Interface));
    }

    /// Travels as `field` if that is given, else as the member's name without leading underscores.
    template <class Member>
    void TransferField(QString memberName, Member T::* member, const QString& field = {}) {
        while (memberName.startsWith('_')) {
            memberName.remove(0, 1);
        }
        const auto assign = [member](T& parent, Member value) { parent.*member = std::move(value); };
        _declaration.Fields.push_back(Entry<Member>(field.isEmpty() ? memberName : field, member, assign));
    }

    /// Travels as `field` if that is given, else as the name with a small first letter. Either accessor may be nullptr.
    template <class Member>
    void TransferProperty(const QString& name, auto getter, auto setter, const QString& field = {}) {
        _declaration.Properties.push_back(
            Entry<Member>(field.isEmpty() ? StringExtensions::Uncapitalize(name) : field, getter, setter));
    }

    /// Reading calls the constructor with these parameters, passing the wire fields named by `values`.
    template <class... Parameters>
    void TransferInit(const std::array<QString, sizeof...(Parameters)>& values) {
        _declaration.InitValues = QStringList(values.begin(), values.end());
        _declaration.Init = [](const ValueList& arguments) {
            auto next = arguments.begin();
            std::tuple<Parameters...> converted{Converters::ConvertInput<Parameters>(*next++)...};
            return std::apply([](Parameters&... each) { return std::make_shared<T>(std::move(each)...); }, converted);
        };
    }

private:
    template <class Member>
    static FieldDescriptor Entry(const QString& name, auto getter, auto setter) {
        FieldDescriptor entry;
        entry.Name = name;
        entry.CheckValue = [](const Value& value) { Converters::ConvertInput<Member>(value); };
        if constexpr (!std::is_null_pointer_v<decltype(getter)>) {
            entry.ReadValue = [getter](const TransferObject& parent) {
                return Converters::ConvertOutput<Member>(std::invoke(getter, dynamic_cast<const T&>(parent)));
            };
        }
        if constexpr (!std::is_null_pointer_v<decltype(setter)>) {
            entry.WriteValue = [setter](TransferObject& parent, const Value& value) {
                std::invoke(setter, dynamic_cast<T&>(parent), Converters::ConvertInput<Member>(value));
            };
        }
        return entry;
    }

    TransferDeclaration _declaration;
};

template <class T>
const ObjectDescriptor& DescriptorOf() {
    static const ObjectDescriptor& descriptor =
        SerializationContext::AddDescriptor({typeid(T), TransferDescriber<T>::Collect()});
    return descriptor;
}

/// A constant of this type at namespace scope offers T to SerializationContext::ScanAliases under an alias.
template <class T>
struct TransferClass {
    explicit TransferClass(const char* alias) { SerializationContext::DeclareAlias(alias, &DescriptorOf<T>); }
};

} // namespace Taleon::Net
