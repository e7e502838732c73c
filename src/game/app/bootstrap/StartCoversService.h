#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

class GameConfig;

/// Draws the book whose cover a start-up shows from those that the server lists for the stored language.
class StartCoversService : public Object {
public:
    static constexpr auto NORMAL_COVER_NAME = "Normal.jpg";

    /// Draws anew. Throws when the configuration has no start covers.
    void Init(const GameConfig& gameConfig);
    /// A resource name; empty when the language has no cover.
    QString GetStartCoverName() const;
    QString GetStartBundleName() const { return _startCoverName.toLower() + "lang"; }

private:
    QString _startCoverName;
};

class StartCoversModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override { container.RegisterSingleton<StartCoversService>(); }
};

} // namespace Taleon
