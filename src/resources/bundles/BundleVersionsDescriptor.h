#pragma once

#include "resources/descriptors/IConfigDescriptor.h"

namespace Taleon {

/// One bundle of a versions file.
class BundleDescriptor : public IConfigDescriptor {
public:
    /// A bundle's id is its file name up to the first dot.
    static QString IdOf(const QString& fileName) { return fileName.section('.', 0, 0); }

    void Configure(const pugi::xml_node& element);
    void Configure(const Configuration& config) override;

    QString Hash;
    /// The file's CRC-32, or 0 when it is not to be checked.
    quint32 Crc = 0;
    /// In bytes.
    float Size = 0;
};

/// A versions file: the current build of every bundle, on the server or in the application's package.
class BundleVersionsDescriptor {
public:
    /// Throws when the text is not a versions file.
    static Ref<BundleVersionsDescriptor> Parse(const QByteArray& xml);

    void Configure(const pugi::xml_node& document);

    /// Null when the file lists no such bundle.
    Ref<BundleDescriptor> GetDescriptor(const QString& id) const { return _descriptors.Get(id); }
    float GetDownloadSize(const QString& bundle) const;
    const OrderedMap<QString, Ref<BundleDescriptor>>& Descriptors() const { return _descriptors; }

private:
    OrderedMap<QString, Ref<BundleDescriptor>> _descriptors;
};

} // namespace Taleon
