/*
 * Runs web requests as routines that wait frame by frame and then hand the reply to one callback.
 * Every request goes through send; get and post prepare it, and the public functions wrap the
 * caller's callback in an answer that sorts the reply into success or failure.
 */
#include "framework/services/http_utils.hpp"

#include "engine/log.hpp"
#include "framework/services/encoding.hpp"
#include "framework/services/host_bridge.hpp"
#include "platform/services.hpp"

using platform::HttpReply, platform::HttpRequest;

namespace {

constexpr int ok = 200;
using Answer = std::function<void(const HttpReply&)>;

// Both parameters are taken by value because the coroutine outlives the call; references could
// dangle after the first wait.
Routine send(HttpRequest request, Answer answer) {
    const auto transfer = platform::services().http.send(request);
    while (!transfer->done) co_await nextFrame();
    answer(transfer->reply);
}

Routine get(const std::string& url, const HttpUtils::Query& query, Answer answer) {
    return send({.url = HttpUtils::withQuery(url, query)}, [answer](const HttpReply& reply) {
        if (reply.failed()) logError("httpError :{}", reply.error);
        answer(reply);
    });
}

// The query travels in the URL even for a post, which leaves the body to the uploaded file. The
// game version is added last.
HttpRequest post(const std::string& url, HttpUtils::Query query) {
    query.emplace_back("gameversion", platform::services().app.version);
    return {.method = HttpRequest::Method::post, .url = HttpUtils::withQuery(url, query)};
}

// Success needs both status 200 and a content length. A 200 without a length counts as failure,
// and its body is passed on as the message.
void reportDownload(const HttpReply& reply, const HttpUtils::httpCallBackWithBuffer& callback) {
    const bool hasLength = !reply.contentLength.empty();
    if (reply.failed()) {
        if (!hasLength) androidMethd::showToast(reply.error);
        logError("{}", reply.error);
    }
    if (reply.status != ok) return callback(HttpUtils::failure, "", reply.error);
    if (hasLength) return callback(HttpUtils::success, reply.body, "success");
    logError("{}", reply.body);
    callback(HttpUtils::failure, "", reply.body);
}

}  // namespace

std::string HttpUtils::withQuery(std::string url, const Query& query) {
    char separator = '?';
    // The first pair is joined with ? and later ones with &: a=1 and b="x y" give ?a=1&b=x%20y.
    // Keys are not encoded, and the URL must not have a query yet.
    for (const auto& [key, value] : query) url += std::exchange(separator, '&') + key + "=" + encodeQueryValue(value);
    return url;
}

Routine HttpUtils::GET(std::string url, Query query, httpCallBack callback) {
    return get(url, query, [callback](const HttpReply& reply) {
        reply.failed() ? callback(failure, reply.error) : callback(success, reply.body);
    });
}

Routine HttpUtils::GET(std::string url, Query query, httpCallBackWithBuffer callback) {
    return get(url, query, [callback](const HttpReply& reply) {
        reply.failed() ? callback(failure, "", reply.error) : callback(success, reply.body, "success");
    });
}

Routine HttpUtils::uploadFile(std::string url, Query query, std::string bytes, std::string fileName,
                              httpCallBackWithBuffer callback) {
    HttpRequest request = post(url, std::move(query));
    request.file = {.field = "gamedata", .fileName = std::move(fileName), .bytes = std::move(bytes)};
    return send(std::move(request), [callback](const HttpReply& reply) { uploadFileNoIEnum(reply, callback); });
}

void HttpUtils::uploadFileNoIEnum(const HttpReply& reply, const httpCallBackWithBuffer& callback) {
    // The body is passed twice, as the bytes and as the message.
    if (reply.status == ok) return callback(success, reply.body, reply.body);
    if (reply.failed()) logError("{}", reply.error);
    callback(failure, "", reply.error);
}

Routine HttpUtils::DownLoadFile(std::string url, Query query, httpCallBackWithBuffer callback) {
    return send(post(url, std::move(query)), [callback](const HttpReply& reply) { reportDownload(reply, callback); });
}
