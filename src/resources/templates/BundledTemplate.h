#pragma once

#include "resources/templates/ComponentData.h"
#include "resources/templates/TemplateNode.h"

namespace Taleon {

/// An object template out of a bundle. It owns its sprites, so it and its copies outlive the bundle.
class BundledTemplate final : public ObjectTemplate {
public:
    /// Every text of the tree that may name a sprite.
    static QSet<QString> SpriteNames(const TemplateNode& root);

    BundledTemplate(QString name, Ref<const TemplateNode> root, TemplateSprites sprites)
        : ObjectTemplate(std::move(name)), _root(std::move(root)), _sprites(std::move(sprites)) {}

    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = nullptr) const override;

private:
    /// What has to wait until the whole tree stands, because it refers to other nodes.
    using Wiring = std::vector<Action<>>;

    void Build(const TemplateNode& node, const Ref<SceneObject>& object, Wiring& wiring) const;
    void AddComponent(const QString& name, const JsonValue& fields, const Ref<SceneObject>& object,
                      Wiring& wiring) const;

    Ref<const TemplateNode> _root;
    TemplateSprites _sprites;
};

} // namespace Taleon
