/*
 * Parses an HTTP/1.x request that arrives in pieces of any size, then answers questions about its
 * parameters, headers and uploaded form files. RequestReader gathers bytes in pending_ and works
 * as a state machine: the head first, then either a body of known length or a run of chunks with
 * trailers. Each step consumes what it has understood and says whether the next can be tried at
 * once. The limits are applied while bytes arrive, and a broken one ends the reading with an HTTP
 * status that the caller can send back.
 */
#include "server/request_reader.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

constexpr std::string_view lineEnd = "\r\n", headEnd = "\r\n\r\n";
constexpr std::size_t longestChunkLine = 1024;
constexpr int badRequest = 400, tooLarge = 413, headTooLarge = 431, notImplemented = 501;

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // The characters go through unsigned char because std::tolower is undefined for negative
    // values.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view trimmed(std::string_view text) {
    constexpr const char* space = " \t\r";
    const auto start = text.find_first_not_of(space);
    if (start == text.npos) return {};
    return text.substr(start, text.find_last_not_of(space) - start + 1);
}

// Keeps empty parts, so "a;;b" gives "a", "" and "b", and an empty text gives one empty part. The
// parts are views into the text, which has to outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == text.npos) return parts;
        start = end + 1;
    }
}

/// The value of `name=` among the "; "-separated parameters of a header, without its quotes.
std::string headerParameter(std::string_view header, std::string_view name) {
    // The name must be given in lower case. In `multipart/form-data; boundary="xy"` the first
    // piece has no equals sign and is passed over, and the second yields xy.
    for (std::string_view parameter : split(header, ';')) {
        parameter = trimmed(parameter);
        const std::size_t equals = parameter.find('=');
        if (equals == parameter.npos || lowerCase(trimmed(parameter.substr(0, equals))) != name) continue;
        std::string_view value = trimmed(parameter.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return std::string(value);
    }
    return {};
}

/// The name that the headers of a part of a form give it.
std::string partName(std::string_view headers) {
    // Splitting at the line feed leaves a carriage return on each line, which trimming takes off.
    for (std::string_view line : split(headers, '\n')) {
        const std::size_t colon = line.find(':');
        if (colon == line.npos || lowerCase(trimmed(line.substr(0, colon))) != "content-disposition") continue;
        return headerParameter(line.substr(colon + 1), "name");
    }
    return {};
}

std::string_view withoutLineEnd(std::string_view line) {
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// "%41b" becomes "Ab". A percent sign without two hex digits after it, as in "%zz" or a final
// "%4", stays as it is, and so does a plus sign.
std::string decodeQueryPart(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escaped =
            text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0;
        if (!escaped) {
            decoded += text[i];
            continue;
        }
        decoded += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
        i += 2;
    }
    return decoded;
}

// An absent parameter and an empty one look the same to the caller.
std::string IncomingRequest::param(const std::string& key) const {
    const auto found = query.find(key);
    return found == query.end() ? "" : found->second;
}

// Names are stored in lower case, so one with capitals is never found.
std::string IncomingRequest::header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
}

// Walks the parts of a multipart body and returns the content of the first one named like the
// field, or nothing if the body is not well formed up to that part.
std::optional<std::string> IncomingRequest::formFile(std::string_view field) const {
    const std::string type = header("content-type");
    if (!lowerCase(type).starts_with("multipart/form-data")) return std::nullopt;
    const std::string boundary = headerParameter(type, "boundary");
    if (boundary.empty()) return std::nullopt;
    // The line end before a delimiter belongs to the delimiter. Including it here keeps it out of
    // the file's content.
    const std::string delimiter = "\r\n--" + boundary;
    // The first delimiter may open the body, without the line end before it.
    const bool opens = body.starts_with(delimiter.substr(lineEnd.size()));
    // Points just past the boundary. With boundary xy the delimiter has 6 characters; a body that
    // opens with "--xy" lacks the line end, so the position is 4.
    std::size_t at = opens ? delimiter.size() - lineEnd.size() : body.find(delimiter);
    if (at == body.npos) return std::nullopt;
    if (!opens) at += delimiter.size();
    // A delimiter may be followed by spaces and tabs before its line ends.
    const auto afterPadding = [&](std::size_t from) {
        // Capped at the size of the body, because compare() throws for a position beyond it.
        return std::min(body.find_first_not_of(" \t", from), body.size());
    };
    // Two dashes after a delimiter mark the last one. Anything else but a line end also stops the
    // walk.
    for (at = afterPadding(at); body.compare(at, 2, "--") != 0 && body.compare(at, 2, lineEnd) == 0;) {
        const std::size_t content = body.find(headEnd, at);
        if (content == body.npos) return std::nullopt;
        const std::size_t end = body.find(delimiter, content + headEnd.size());
        if (end == body.npos) return std::nullopt;
        // A part without headers has its blank line right at the delimiter, so content equals at.
        // The minimum then gives an empty stretch of headers instead of a negative length.
        const std::size_t headers = std::min(at + lineEnd.size(), content);
        if (partName(std::string_view(body).substr(headers, content - headers)) == field) {
            return body.substr(content + headEnd.size(), end - content - headEnd.size());
        }
        at = afterPadding(end + delimiter.size());
    }
    return std::nullopt;
}

// Returns whether more bytes are wanted; false means done or refused, and refusal() tells which.
// Bytes given after that are ignored. One call may pass through several steps, as a small request
// can arrive whole.
bool RequestReader::take(std::string_view bytes) {
    if (step_ == Step::done || step_ == Step::refused) return false;
    pending_.append(bytes);
    while (advance()) {
    }
    return step_ != Step::done && step_ != Step::refused;
}

bool RequestReader::expectsContinue() const {
    const bool awaitsBody = step_ == Step::sizedBody || step_ == Step::chunkSize;
    // Once part of the body is here, the client is evidently not waiting for permission.
    return awaitsBody && request_.body.empty() && lowerCase(request_.header("expect")) == "100-continue";
}

/// Takes one step if the bytes at hand allow it, and says whether it did.
bool RequestReader::advance() {
    switch (step_) {
        case Step::head: return readHead();
        case Step::sizedBody: return readSizedBody();
        case Step::chunkSize: return readChunkSize();
        case Step::chunkData: return readChunkData();
        case Step::chunkEnd: return readChunkEnd();
        case Step::trailers: return readTrailers();
        case Step::done:
        case Step::refused: return false;
    }
    return false;
}

// Always false, so that a step can refuse and stop in one statement. It clears pending_, so views
// into it must not be used afterwards.
bool RequestReader::refuse(int status) {
    refusal_ = status;
    step_ = Step::refused;
    pending_.clear();
    return false;
}

// Also applied to lines that are still incomplete, so that an endless head is refused while it
// arrives. firstLines is 1 for the head, whose request line is not a header, and 0 for trailers.
bool RequestReader::withinHeadLimits(std::string_view lines, int firstLines) {
    const auto count = std::ranges::count(lines, '\n');
    if (lines.size() > limits_.headBytes || count > firstLines + limits_.headerLines) return refuse(headTooLarge);
    return true;
}

// Nothing means either that the line is not complete yet or that it was refused for its length;
// the caller stops in both cases. The view is valid until pending_ changes.
std::optional<std::string_view> RequestReader::nextLine(std::size_t longest) {
    const std::size_t end = pending_.find(lineEnd);
    if (end == pending_.npos) {
        if (pending_.size() > longest) refuse(badRequest);
        return std::nullopt;
    }
    return std::string_view(pending_).substr(0, end);
}

bool RequestReader::readHead() {
    const std::size_t end = pending_.find(headEnd);
    // Includes the line end of the last header, so that it is counted. For "GET /
    // HTTP/1.1\r\nHost: a\r\n\r\n" end is 23 and lines is 25, which covers two line feeds.
    const std::size_t lines = end == pending_.npos ? pending_.npos : end + lineEnd.size();
    if (!withinHeadLimits(std::string_view(pending_).substr(0, lines), 1) || end == pending_.npos) return false;
    const std::vector<std::string_view> head = split(std::string_view(pending_).substr(0, end), '\n');
    if (!readRequestLine(withoutLineEnd(head[0]))) return false;
    for (std::size_t i = 1; i < head.size(); ++i) {
        if (!readHeaderLine(withoutLineEnd(head[i]))) return false;
    }
    // Only now, because the lines in head are views into pending_.
    pending_.erase(0, end + headEnd.size());
    return startBody();
}

// "GET /a?x=1&y HTTP/1.1" gives the path "/a", x as "1" and y as empty. The path is not decoded,
// and of a repeated parameter the first value stays.
bool RequestReader::readRequestLine(std::string_view line) {
    const std::vector<std::string_view> words = split(line, ' ');
    if (words.size() != 3 || words[0].empty() || !words[2].starts_with("HTTP/1.")) return refuse(badRequest);
    request_.method = words[0];
    const std::size_t question = words[1].find('?');
    request_.path = words[1].substr(0, question);
    if (question == words[1].npos) return true;
    for (std::string_view pair : split(words[1].substr(question + 1), '&')) {
        const std::size_t equals = pair.find('=');
        request_.query.emplace(decodeQueryPart(pair.substr(0, equals)),
                               equals == pair.npos ? "" : decodeQueryPart(pair.substr(equals + 1)));
    }
    return true;
}

bool RequestReader::readHeaderLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    // Space around a name is refused rather than trimmed, which also rules out header lines
    // continued by indentation.
    if (colon == line.npos || name.empty() || trimmed(name) != name) return refuse(badRequest);
    const auto [header, added] = request_.headers.emplace(lowerCase(name), trimmed(line.substr(colon + 1)));
    // Two lengths could be read two ways, and so could a request that is smuggled inside another.
    const bool ambiguous = header->first == "content-length" || header->first == "transfer-encoding";
    // Of other repeated headers the first value is kept and the rest are dropped.
    return added || !ambiguous || refuse(badRequest);
}

bool RequestReader::startBody() {
    const std::string encoding = lowerCase(request_.header("transfer-encoding"));
    const std::string length = request_.header("content-length");
    // A length header that says nothing is not the same as none.
    const bool sized = request_.headers.contains("content-length");
    if (request_.headers.contains("transfer-encoding")) {
        if (sized) return refuse(badRequest);
        if (encoding != "chunked") return refuse(notImplemented);
        step_ = Step::chunkSize;
        return true;
    }
    if (!sized) {
        step_ = Step::done;
        // With neither header there is no body, and the request is complete.
        return false;
    }
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), size);
    if (error == std::errc::result_out_of_range) return refuse(tooLarge);
    // The number must fill the whole value: "12a", "+5" and an empty value are all refused.
    if (error != std::errc() || end != length.data() + length.size()) return refuse(badRequest);
    // Judged by the announced length, before any of the body is stored.
    if (size > limits_.bodyBytes) return refuse(tooLarge);
    bodyLeft_ = size;
    step_ = Step::sizedBody;
    return true;
}

/// Moves what has arrived of the current stretch of the body into the request, and says whether it is whole.
bool RequestReader::takeBody() {
    const std::size_t taken = std::min(bodyLeft_, pending_.size());
    // With 10 bytes due and 4 at hand, it takes the 4 and leaves 6 due. If 9 more arrive, it takes
    // 6 and leaves 3 in pending_.
    request_.body.append(pending_, 0, taken);
    pending_.erase(0, taken);
    bodyLeft_ -= taken;
    return bodyLeft_ == 0;
}

bool RequestReader::readSizedBody() {
    if (takeBody()) step_ = Step::done;
    // False either way: the body is complete, or it needs more bytes.
    return false;
}

bool RequestReader::readChunkSize() {
    const std::optional<std::string_view> line = nextLine(longestChunkLine);
    if (!line) return false;
    // Anything after a semicolon is an extension and is ignored: "1a;x=1" announces 26 bytes.
    const std::string_view digits = trimmed(line->substr(0, line->find(';')));
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
    if (error == std::errc::result_out_of_range) return refuse(tooLarge);
    if (error != std::errc() || end != digits.data() + digits.size()) return refuse(badRequest);
    // Compared with the room that is left, since adding a huge size to the current one could
    // overflow. The difference cannot go below zero, because every earlier chunk passed this same
    // check.
    if (size > limits_.bodyBytes - request_.body.size()) return refuse(tooLarge);
    pending_.erase(0, line->size() + lineEnd.size());
    bodyLeft_ = size;
    // A chunk of size 0 is the last one; only trailers follow it.
    step_ = size == 0 ? Step::trailers : Step::chunkData;
    return true;
}

bool RequestReader::readChunkData() {
    if (!takeBody()) return false;
    step_ = Step::chunkEnd;
    return true;
}

bool RequestReader::readChunkEnd() {
    // One byte is not enough to judge, so it waits for both.
    if (pending_.size() < lineEnd.size()) return false;
    if (!pending_.starts_with(lineEnd)) return refuse(badRequest);
    pending_.erase(0, lineEnd.size());
    step_ = Step::chunkSize;
    return true;
}

/// Trailers are read within the head's limits, and then let go: nothing here needs them.
bool RequestReader::readTrailers() {
    // Without trailers, the empty line follows the last chunk's size directly: of "0\r\n\r\n" only
    // "\r\n" is left here, which a search for headEnd would never find.
    const bool none = pending_.starts_with(lineEnd);
    const std::size_t end = none ? 0 : pending_.find(headEnd);
    const std::size_t lines = end == pending_.npos ? pending_.npos : end + 2;
    if (!withinHeadLimits(std::string_view(pending_).substr(0, lines), 0) || end == pending_.npos) return false;
    step_ = Step::done;
    return false;
}
