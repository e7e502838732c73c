/*
 * Asks which account to play, issues tokens, and keeps a chosen account id in protected storage
 * under a key per provider.
 */
#include "platform/vendors/signin/SignInSheet.h"

#include "platform/storage/ProtectedStorage.h"
#include "platform/vendors/StandInSheet.h"
#include <QUuid>

namespace Taleon {

Task<SignInSheet::Answer> SignInSheet::Ask(QString provider) {
    const QString tapped = co_await StandInSheet::Ask({provider,
                                                       "Choose an account",
                                                       "Taleon will see its name and e-mail address.",
                                                       {{"SignInAsReader", "Continue as reader"},
                                                        {"SignInAsVeteran", "Continue as veteran"},
                                                        {"FailSignIn", "Fail"},
                                                        {"CancelSignIn", "Cancel"}}});
    // The button's name carries the account: "SignInAsVeteran" loses its first eight letters and
    // becomes "veteran". "FailSignIn" and "CancelSignIn" both give an empty id, and Cancelled
    // tells them apart.
    const QLatin1String prefix("SignInAs");
    co_return {tapped.startsWith(prefix) ? tapped.mid(prefix.size()).toLower() : QString(), tapped == "CancelSignIn"};
}

QString SignInSheet::IssueToken() {
    // Id128 writes the UUID as 32 hexadecimal digits, without braces or hyphens.
    return "standin" + QUuid::createUuid().toString(QUuid::Id128);
}

QString SavedSignIn::AccountId() const {
    return ProtectedStorage::Get(_key).value_or("");
}

void SavedSignIn::Save(const QString& accountId) const {
    ProtectedStorage::Set(_key, accountId);
}

void SavedSignIn::Clear() const {
    // With nothing saved, storage is left alone, so a second sign-out deletes nothing.
    if (!AccountId().isEmpty()) {
        ProtectedStorage::Delete(_key);
    }
}

} // namespace Taleon
