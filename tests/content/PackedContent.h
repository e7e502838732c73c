#pragma once

#include <QMap>
#include <QSet>
#include <QStringList>
#include <nlohmann/json.hpp>

namespace Taleon {

/// The built content as a client would find it on the asset server: bundle indexes, catalogues and books.
class PackedContent {
public:
    struct Asset {
        QString Type;
        QString Path;
        QString Bundle;
    };

    static const PackedContent& Get();

    /// By folder name.
    QMap<QString, nlohmann::json> Books;
    /// The asset catalogue by id, properties included.
    QMap<QString, Asset> Assets;
    /// Every entry of the character catalogues, with the templates that it names.
    QMap<QString, QStringList> CharacterItems;

    static QString Script(const QString& book, const nlohmann::json& chapter);
    /// `resource` is "name@bundle"; `type` is "sprite", "audio" or "template".
    bool Holds(const QString& resource, const QString& type) const;
    /// Whether the id is catalogued, and is a bundle's asset of the type that its kind needs or a loose video.
    bool CanLoad(const QString& id) const;

private:
    PackedContent();
    void ReadBundle(const QString& file);
    void ReadCatalogue(const QString& file);

    QSet<QString> _resources;
};

inline QString TextOf(const nlohmann::json& value) {
    return QString::fromStdString(value.get<std::string>());
}

} // namespace Taleon
