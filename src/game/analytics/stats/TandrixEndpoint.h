/*
 * Declares one method per kind of statistics request, with the private `Send` as their common way
 * out. They return nothing, so a caller cannot learn whether a request arrived.
 */
#pragma once

#include "game/base/api/GameEndpoint.h"

namespace Taleon {

struct AdInfo;
struct Book;
struct Chapter;
struct ChoiceOptionModel;
struct DeviceInfo;
struct OfferEvent;

/// The requests of the in-house statistics. Each is sent and forgotten: a failure is only logged.
class TandrixEndpoint final : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    // Both flags are plain `bool` and easy to swap: first whether any option costs diamonds, then
    // whether one of those was affordable.
    void LogChoice(const Book& book, const Chapter& chapter, const ChoiceOptionModel& option, bool hasPaidOptions,
                   bool hasDiamondsToPay);
    void LogDeviceInfo(const DeviceInfo& info);
    void LogStoryLoadTime(const Book& book, const Chapter& chapter, int timeSec);
    void LogNotificationClick(int type);
    void LogUIClick(const QString& place, const QString& button, int book, int episode);
    void LogSpentTime(int seconds);
    // `path` is the last part of the address, without the "tandrix/" prefix, which is added
    // inside.
    void LogAd(const QString& path, const QString& type, const AdInfo& info, std::optional<int> reward = std::nullopt);
    void LogOffer(const QString& path, const OfferEvent& offer);
    void LogAdId(const QString& adId);

private:
    // Starts the request; `what` is the name used in the log if it fails.
    void Send(const QString& what, const ApiRequest::Builder& request);
};

} // namespace Taleon
