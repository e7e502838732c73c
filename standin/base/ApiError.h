#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace Taleon::Standin {

/// The "code" of the API's error body.
enum class ErrorCode {
    INVALID_ACCESS_TOKEN = 101,
    INVALID_REFRESH_TOKEN = 102,
    ACCESS_TOKEN_EXPIRED = 103,
    REFRESH_TOKEN_EXPIRED = 104,
    INVALID_LOGIN_OR_PASS = 105,
    ACCESS_DENIED = 106,
    INVALID_REQUEST_PARAMS = 201,
    NOT_FOUND = 401,
    INTERNAL = 501,
    NOT_ENOUGH_KEYS = 1001,
    NOT_ENOUGH_DIAMONDS = 1002,
    /// Publishing named a script that is no longer the chapter's latest.
    NEWER_SNAPSHOT = 1004,
};

/// Refuses a request: the client gets the error body, and whatever the request had changed is rolled back.
class ApiError : public std::runtime_error {
public:
    ApiError(ErrorCode code, const std::string& message) : std::runtime_error(message), _code(code) {}

    ErrorCode Code() const { return _code; }

private:
    ErrorCode _code;
};

/// The server has no room for the request now: nothing is done, and its client is told to send it again after the
/// seconds that this names (503, `Retry-After`).
class NoRoomNow : public std::runtime_error {
public:
    explicit NoRoomNow(int seconds) : std::runtime_error("no room for the request now"), _seconds(seconds) {}

    int Seconds() const { return _seconds; }

private:
    int _seconds;
};

/// The record behind a pointer; without one the request is refused as NOT_FOUND.
template <class T>
T& Require(T* record, const std::string& what) {
    if (!record) {
        throw ApiError(ErrorCode::NOT_FOUND, what + " not found");
    }
    return *record;
}

/// As above, for a record that was read as a copy.
template <class T>
T Require(std::optional<T> record, const std::string& what) {
    return std::move(Require(record ? &*record : nullptr, what));
}

} // namespace Taleon::Standin
