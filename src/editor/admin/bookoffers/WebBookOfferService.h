#pragma once

#include "core/ioc/Injection.h"
#include "core/ioc/IoCContainer.h"
#include "editor/base/api/EditorEndpoint.h"
#include "platform/async/Task.h"
#include "platform/base/Members.h"

namespace Taleon::Editor {

class EditorApiClient;

enum class BookOfferType { DIAMONDS, KEYS };
ENUM_TABLE(BookOfferType, DIAMONDS, KEYS)

/// What a diamond offer applies to: the paid answers of choices, wardrobe items, or both.
enum class BookOfferChoiceType { ALL, CHOICE, INVENTORY };
ENUM_TABLE(BookOfferChoiceType, ALL, CHOICE, INVENTORY)

enum class BookOfferStatus { NOT_ACTIVE, ACTIVE, EXPIRED };
ENUM_TABLE(BookOfferStatus, NOT_ACTIVE, ACTIVE, EXPIRED)

namespace BookOfferTypeUtils {
QStringList GetNames();
/// Any letter case; DIAMONDS for a text that names no member.
BookOfferType TryParse(const QString& value);
} // namespace BookOfferTypeUtils

namespace BookOfferChoiceTypeUtils {
QStringList GetNames();
/// Any letter case; ALL for a text that names no member.
BookOfferChoiceType TryParse(const QString& value);
} // namespace BookOfferChoiceTypeUtils

/// "#bookOffer" and the member's name with only its first letter upper-cased: "#bookOfferNot_active".
QString BookOfferDisplayKey(const QString& memberName);

/// A time-limited discount on the books of a list. Times are wall-clock readings counted as UTC, in seconds.
struct BookOffer {
    int Id = 0;
    int StartDate = 0;
    int EndDate = 0;
    BookOfferStatus Status = BookOfferStatus::NOT_ACTIVE;
    BookOfferType OfferType = BookOfferType::DIAMONDS;
    BookOfferChoiceType ChoiceType = BookOfferChoiceType::ALL;
    int Percent = 0;
    bool ShowAsBlock = false;
    QString BlockName;
    QList<int> Books;

    static constexpr auto FIELDS =
        Fields(FIELD(Id), FIELD(StartDate), FIELD(EndDate), FIELD(Status), FIELD(OfferType), FIELD(ChoiceType),
               FIELD(Percent), FIELD(ShowAsBlock), FIELD(BlockName), FIELD(Books));
};

/// The "bookOffer/" paths of the editor API.
class WebBookOfferEndpoint final : public EditorEndpoint {
public:
    using EditorEndpoint::EditorEndpoint;

    /// True when the server stored it.
    Task<bool> AddOffer(BookOffer bookOffer) const;
    Task<> Delete(int id) const;
    Task<QList<BookOffer>> GetAll() const;
};

/// Creates, deletes and lists the book offers; a failed request ends the task with its error.
class WebBookOfferService final : public Object {
public:
    static void Describe(Injections<WebBookOfferService>& d);

    /// True once the server holds the offer; throws `TextNotStored` when it holds another block name.
    Task<bool> AddOffer(BookOffer bookOffer);
    Task<> DeleteOffer(int id);
    Task<QList<BookOffer>> GetAll();

private:
    Ref<EditorApiClient> _apiClient;
};

class WebBookOfferModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
