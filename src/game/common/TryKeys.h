#pragma once

#include <QString>

#include <exception>
#include <map>

namespace Taleon {

/// The keys of the tries of requests that change the record and have not been answered yet, by what they ask for. The
/// reader's next try of the same asks with the same key, so that a server that carried out the first and lost its
/// answer answers the next as it did the first, and acts once.
class TryKeys {
public:
    /// The key of the unanswered try of `request`, or a new one.
    QString For(const QString& request);
    /// After a try: one that may have gone through keeps its key, one answered or refused lets it go.
    void Settle(const QString& request, const std::exception_ptr& failure);

private:
    std::map<QString, QString> _keys;
};

} // namespace Taleon
