#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// How much of one request the server will hold, so that no client can make it hold much.
struct RequestLimits {
    std::size_t headBytes =
        16 << 10;           ///< The request line and the headers together; the trailers of a chunked body too.
    int headerLines = 100;  ///< Of the head, and of the trailers.
    std::size_t bodyBytes = 1 << 20;  ///< However it is sent.
};

/// A request as it was read, with its query decoded as the game writes it.
struct IncomingRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;    ///< The first value of each key.
    std::map<std::string, std::string> headers;  ///< Names in lower case; a repeated header keeps its first value.
    std::string body;

    std::string param(const std::string& key) const;
    std::string header(const std::string& name) const;
    /// The content of the multipart form's part named `field`, if the body is such a form and has that part.
    std::optional<std::string> formFile(std::string_view field) const;
};

/// Undoes %XX escapes only. The game sends "+" as it stands, so a "+" is a plus and never a space.
std::string decodeQueryPart(std::string_view text);

/// Reads one request from the bytes of a connection as they arrive, and refuses it at the first limit it passes.
class RequestReader {
public:
    explicit RequestReader(RequestLimits limits = {}) : limits_(limits) {}

    /// Takes the next bytes. Returns whether more are wanted: false once the request is whole or refused.
    bool take(std::string_view bytes);

    bool complete() const { return step_ == Step::done; }
    /// The status that refuses the request, or 0.
    int refusal() const { return refusal_; }
    /// Whether the head is read and asks to be told to go on before it sends the body.
    bool expectsContinue() const;
    const IncomingRequest& request() const { return request_; }

private:
    enum class Step { head, sizedBody, chunkSize, chunkData, chunkEnd, trailers, done, refused };

    bool advance();
    bool readHead();
    bool readRequestLine(std::string_view line);
    bool readHeaderLine(std::string_view line);
    bool startBody();
    bool takeBody();
    bool readSizedBody();
    bool readChunkSize();
    bool readChunkData();
    bool readChunkEnd();
    bool readTrailers();
    bool refuse(int status);
    /// Whether a block of lines ending in an empty one would pass the head's limits, with so many lines before the
    /// headers that the count leaves out; refuses the request if not.
    bool withinHeadLimits(std::string_view lines, int firstLines);
    std::optional<std::string_view> nextLine(std::size_t longest);

    RequestLimits limits_;
    Step step_ = Step::head;
    int refusal_ = 0;
    std::string pending_;
    std::size_t bodyLeft_ = 0;
    IncomingRequest request_;
};
