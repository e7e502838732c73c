#pragma once

#include "game/support/StoryTest.h"

namespace Taleon {

/// The real game, with the ways to its store.
class StoreTest : public StoryTest {
protected:
    static QString Pack(const QString& name) { return "com.corvana.taleon." + name; }

    void OpenShop();
    void OpenGiftCentre();
    /// Waits for the reward dialog, dismisses it and gives its title and amount.
    QString TakeReward();
    void Redeem(const QString& code);
    static int HeldDiamonds();
};

} // namespace Taleon
