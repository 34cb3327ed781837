#include "platform/desktop/curl_http.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "platform/desktop/libcurl.hpp"

namespace platform {
namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr long redirectLimit = 5;
constexpr long firstErrorStatus = 400;

}  // namespace

/// One request inside the client, from sending until its reply is handed over.
class CurlHttp::Job {
public:
    Job(const std::shared_ptr<HttpTransfer>& transfer, HttpLimits limits) : transfer_(transfer), limits_(limits) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    ~Job() {
        if (!easy_) return;
        if (multi_) libcurl().multi_remove_handle(multi_, easy_);
        libcurl().easy_cleanup(easy_);
        libcurl().mime_free(form_);
    }

    void start(CURLM* multi, const HttpRequest& request) {
        easy_ = libcurl().easy_init();
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Job::receive);
        confine();
        if (request.method == HttpRequest::Method::post) attachForm(request.file);
        if (libcurl().multi_add_handle(multi, easy_) != CURLM_OK) return fail("the request could not be started");
        multi_ = multi;
    }

    void fail(std::string error) {
        reply_ = {.error = std::move(error)};
        finished_ = true;
    }

    void finish(CURLcode result) {
        if (result != CURLE_OK) return fail(overflowed_ ? "the reply is too large" : libcurl().easy_strerror(result));
        long status = 0;
        libcurl().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        reply_.status = static_cast<int>(status);
        if (status >= firstErrorStatus) reply_.error = fmt::format("HTTP error {}", status);
        curl_header* length = nullptr;
        if (libcurl().easy_header(easy_, "Content-Length", 0, CURLH_HEADER, -1, &length) == CURLHE_OK) {
            reply_.contentLength = length->value;
        }
        finished_ = true;
    }

    bool running() const { return !finished_ && !transfer_.expired(); }

    void handOver() {
        if (const auto transfer = transfer_.lock()) *transfer = {.done = true, .reply = std::move(reply_)};
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        libcurl().easy_setopt(easy_, option, value);
    }

    void confine() {
        set(CURLOPT_PROTOCOLS_STR, allowedProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, redirectLimit);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        // Giving up on a request must not wait for a name lookup that is stuck.
        set(CURLOPT_QUICK_EXIT, 1L);
    }

    void attachForm(const std::optional<HttpFile>& file) {
        if (!file) return set(CURLOPT_POSTFIELDS, "");
        form_ = libcurl().mime_init(easy_);
        curl_mimepart* part = libcurl().mime_addpart(form_);
        libcurl().mime_name(part, file->field.c_str());
        libcurl().mime_filename(part, file->fileName.c_str());
        libcurl().mime_type(part, "application/octet-stream");
        libcurl().mime_data(part, file->bytes.data(), file->bytes.size());
        set(CURLOPT_MIMEPOST, form_);
    }

    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* owner) {
        auto& job = *static_cast<Job*>(owner);
        job.overflowed_ = job.reply_.body.size() + size * count > job.limits_.replyBytes;
        if (job.overflowed_) return 0;
        job.reply_.body.append(bytes, size * count);
        return size * count;
    }

    std::weak_ptr<HttpTransfer> transfer_;
    HttpLimits limits_;
    HttpReply reply_;
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_mime* form_ = nullptr;
    bool overflowed_ = false;
    bool finished_ = false;
};

CurlHttp::CurlHttp(HttpLimits limits) : limits_(limits) {}

CurlHttp::~CurlHttp() {
    jobs_.clear();
    if (!multi_) return;
    libcurl().multi_cleanup(multi_);
    libcurl().global_cleanup();
}

std::shared_ptr<const HttpTransfer> CurlHttp::send(const HttpRequest& request) {
    auto transfer = std::make_shared<HttpTransfer>();
    Job& job = *jobs_.emplace_back(std::make_unique<Job>(transfer, limits_));
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
        job.fail("no http or https address is set");
        return transfer;
    }
    if (!libcurl().handle) {
        job.fail("libcurl is not installed");
        return transfer;
    }
    if (!multi_) {
        libcurl().global_init(CURL_GLOBAL_DEFAULT);
        multi_ = libcurl().multi_init();
    }
    job.start(multi_, request);
    return transfer;
}

void CurlHttp::poll() {
    advance();
    std::erase_if(jobs_, [](const auto& job) {
        if (job->running()) return false;
        job->handOver();
        return true;
    });
}

void CurlHttp::settle() {
    constexpr int longestNapMs = 50;
    while (advance()) libcurl().multi_poll(multi_, nullptr, 0, longestNapMs, nullptr);
}

/// Returns whether any request is still running afterwards.
bool CurlHttp::advance() {
    if (std::ranges::none_of(jobs_, &Job::running)) return false;
    int remaining = 0;
    libcurl().multi_perform(multi_, &remaining);
    while (const CURLMsg* message = libcurl().multi_info_read(multi_, &remaining)) {
        Job* job = nullptr;
        libcurl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
        job->finish(message->data.result);
    }
    return std::ranges::any_of(jobs_, &Job::running);
}

}  // namespace platform
