#pragma once

#include "platform/async/Task.h"

namespace Taleon {

/// The account picker that all sign-in stand-ins share. Its buttons are "SignInAsReader", "SignInAsVeteran" (an account
/// that the stand-in server has given to another player), "FailSignIn" and "CancelSignIn".
namespace SignInSheet {

struct Answer {
    /// Empty when the sign-in was cancelled or failed.
    QString AccountId;
    bool Cancelled = false;
};

Task<Answer> Ask(QString provider);
/// A fresh token, as a provider would issue it.
QString IssueToken();

} // namespace SignInSheet

/// The account with which a stand-in stays signed in from one run to the next.
class SavedSignIn {
public:
    explicit SavedSignIn(const QString& provider) : _key("standIn." + provider) {}

    /// Empty when there is none.
    QString AccountId() const;
    void Save(const QString& accountId) const;
    void Clear() const;

private:
    QString _key;
};

} // namespace Taleon
