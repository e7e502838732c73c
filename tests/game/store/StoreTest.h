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
    /// What TakeReward gives for the dialog of that title.
    static QString Reward(const QString& titleKey, int amount) {
        return Translate(titleKey) + ' ' + QString::number(amount);
    }
    void Redeem(const QString& code);
    static int HeldDiamonds();
};

} // namespace Taleon
