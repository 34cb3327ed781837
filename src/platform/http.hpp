#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

/// The one file of a multipart form, sent as "application/octet-stream".
struct HttpFile {
    std::string field;
    std::string fileName;
    std::string bytes;
};

struct HttpRequest {
    enum class Method { get, post };

    Method method = Method::get;
    std::string url;               ///< Sent as it stands: the caller encodes the query.
    std::optional<HttpFile> file;  ///< A POST without a file sends an empty form.
};

struct HttpReply {
    int status = 0;  ///< 0 when no complete reply arrived.
    std::string body;
    std::string contentLength;  ///< The "Content-Length" header; empty when there is none.
    std::string error;          ///< Not empty after a network failure or a status of 400 and above.

    bool failed() const { return !error.empty(); }
};

/// A request under way. Letting go of it cancels it.
struct HttpTransfer {
    bool done = false;  ///< Set at the start of a later frame, even when the request cannot be sent at all.
    HttpReply reply;
};

/// Web requests that never hold up a frame.
class Http {
public:
    virtual ~Http() = default;
    [[nodiscard]] virtual std::shared_ptr<const HttpTransfer> send(const HttpRequest& request) = 0;
};

}  // namespace platform
