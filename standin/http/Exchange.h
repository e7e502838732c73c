#pragma once

#include "base/HeldText.h"
#include "http/PathWrites.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Taleon::Standin {

/// An HTTP request, without the library that received it.
struct Request {
    std::string Method;
    /// Decoded, and without its leading slash.
    std::string Path;
    /// The body of a POST, else the query; still encoded.
    std::string Form;
    std::string Authorization;
    std::string Version;
    /// The same on every resend of one request, where the client sends it.
    std::string RequestId;
};

struct Answer {
    /// A text that the answer sends from where it is held, put into the body at its place.
    struct Inserted {
        std::size_t At = 0;
        SharedText Text;
    };

    int Status = 200;
    std::string ContentType = "application/json";
    std::string Body;
    /// In the order of their places.
    std::vector<Inserted> Inserts;
    /// A file's bytes in place of Body, shared by the answers that send it at once.
    std::shared_ptr<const std::string> File;
    /// The connection is to be closed in place of sending the body.
    bool Dropped = false;
    /// For an answer that asks the client to send again later: after how many seconds.
    int RetryAfterSeconds = 0;
    /// For the request log: the API's error code, and the player whose request it was.
    int Code = 0;
    int PlayerId = 0;

    /// The bytes of a file or a body without inserts.
    std::string_view Bytes() const { return File ? std::string_view(*File) : std::string_view(Body); }

    /// The body's length with its inserts.
    std::size_t Size() const {
        std::size_t size = Bytes().size();
        for (const Inserted& inserted : Inserts) {
            size += inserted.Text->Length();
        }
        return size;
    }
};

/// Whether a request's body is to be read at all, decided from its head alone.
struct Admission {
    /// The longest body that the request's path takes.
    std::size_t BodyBytes = 0;
    /// The answer to a request that is refused unread; its connection is closed after it.
    std::optional<Answer> Refusal;
    /// The answer to a body longer than BodyBytes, which is not read further.
    Answer Oversize;
};

/// Decides on a request whose form is still empty.
using Admitter = std::function<Admission(const Request&)>;

/// Takes the request: what it has read of the form it may let go while it answers.
using Responder = std::function<Answer(Request)>;

/// Answers, on the thread that read it, a request that needs neither the database nor a wait; nothing for any other.
using QuickResponder = std::function<std::optional<Answer>(const Request&)>;

/// Where a request's path is one of the server's: when its requests last wrote, which its next ones update.
using WritesOf = std::function<const PathWrites*(const Request&)>;

} // namespace Taleon::Standin
