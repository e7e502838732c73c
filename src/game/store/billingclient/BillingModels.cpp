/*
 * Converts store types to and from their names, and sorts purchase failures held as exception
 * pointers by the flags of the BillingPurchaseException inside.
 */
#include "game/store/billingclient/BillingModels.h"

#include "core/util/StringExtensions.h"

namespace Taleon {

BillingStoreType BillingStoreTypeExtension::ValueOf(const QString& name) {
    // The words are split first, so that "googlePlay" can match GOOGLE_PLAY.
    if (const auto type = ParseEnum<BillingStoreType>(StringExtension::CamelCaseToUnderscore(name))) {
        return *type;
    }
    throw ArgumentException("Unknown store type: " + name);
}

QString BillingStoreTypeExtension::GetName(BillingStoreType value) {
    return StringExtension::UnderscoreToCamelCase(EnumName(value));
}

BillingPurchaseException BillingPurchaseException::Cancellation(QString message) {
    BillingPurchaseException cancellation(std::move(message));
    cancellation.Canceled = true;
    return cancellation;
}

bool BillingPurchaseException::IsCancellation(const std::exception_ptr& failure) {
    // Null when the failure is of another type, which then counts as no cancellation.
    const auto* purchaseFailure = ExceptionAs<BillingPurchaseException>(failure);
    return purchaseFailure && purchaseFailure->Canceled;
}

bool BillingPurchaseException::IsDeclined(const std::exception_ptr& failure) {
    const auto* purchaseFailure = ExceptionAs<BillingPurchaseException>(failure);
    return purchaseFailure && purchaseFailure->Declined;
}

} // namespace Taleon
