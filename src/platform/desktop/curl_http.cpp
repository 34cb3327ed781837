/*
 * Runs web requests through libcurl's multi interface without making the caller wait. send() makes
 * a job for the request and returns a transfer that a later poll() fills in. advance() lets
 * libcurl move data and gives each finished handle's result to its job; poll() then hands over the
 * replies and drops the jobs that have ended. The jobs share one multi handle, made by the first
 * request that needs it, and must be gone before it is cleaned up.
 */
#include "platform/desktop/curl_http.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/log.hpp"
#include "platform/desktop/libcurl.hpp"

namespace platform {
namespace {

constexpr long redirectLimit = 5;
constexpr long firstErrorStatus = 400;

/// Where a redirect may lead. A request that began over https stays on it; one that began over plain http could have
/// been rewritten on its way anyway, so it may go either way.
const char* redirectProtocols(const std::string& url) {
    return url.starts_with("https://") ? "https" : "http,https";
}

}  // namespace

/// One request inside the client, from sending until its reply is handed over.
class CurlHttp::Job {
public:
    Job(const std::shared_ptr<HttpTransfer>& transfer, HttpLimits limits) : transfer_(transfer), limits_(limits) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    ~Job() {
        // A job turned down before start() has no library either, so curl() must not be called for
        // it.
        if (!easy_) return;
        // The handle leaves the multi handle before its own cleanup, and the form goes last
        // because the handle refers to it.
        if (multi_) curl().multi_remove_handle(multi_, easy_);
        curl().easy_cleanup(easy_);
        curl().mime_free(form_);
    }

    /// Only a job that is started has the library: one refused before it needs none.
    void start(CURLM* multi, const HttpRequest& request, const Libcurl& library) {
        curl_ = &library;
        easy_ = curl().easy_init();
        if (!easy_) return refuse("libcurl could not make a request");
        set(CURLOPT_URL, request.url.c_str(), "the address");
        set(CURLOPT_PRIVATE, this, "the request's owner");
        set(CURLOPT_WRITEDATA, this, "the reply cap");
        set(CURLOPT_WRITEFUNCTION, &Job::receive, "the reply cap");
        confine(request.url);
        if (request.method == HttpRequest::Method::post) attachForm(request.file);
        // The setters above only note the first failure; here it stops the request, before libcurl
        // has been given anything to send.
        if (!refusal_.empty()) return refuse(refusal_);
        if (curl().multi_add_handle(multi, easy_) != CURLM_OK) return fail("the request could not be started");
        // Set only once the handle has been added, so that the destructor never removes one that
        // was not.
        multi_ = multi;
    }

    /// Gives up before anything is sent, and says why in the log as well as in the reply.
    void refuse(const std::string& why) {
        logError("A web request was refused: {}", why);
        fail(why);
    }

    void fail(std::string error) {
        // Replaces the whole reply, so a body that had arrived in part is dropped.
        reply_ = {.error = std::move(error)};
        finished_ = true;
    }

    void finish(CURLcode result) {
        // libcurl reports the short count from receive() as a mere write error; the flag gives the
        // true reason.
        if (result != CURLE_OK) return fail(overflowed_ ? "the reply is too large" : curl().easy_strerror(result));
        long status = 0;
        curl().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        reply_.status = static_cast<int>(status);
        // The body and status are kept beside the error: a 404 reply reads "HTTP error 404", while
        // a 304 leaves the error empty.
        if (status >= firstErrorStatus) reply_.error = fmt::format("HTTP error {}", status);
        curl_header* length = nullptr;
        // The -1 asks for the last response, so that after a redirect the length is not that of an
        // earlier one.
        if (curl().easy_header(easy_, "Content-Length", 0, CURLH_HEADER, -1, &length) == CURLHE_OK) {
            reply_.contentLength = length->value;
        }
        finished_ = true;
    }

    // A job whose caller has let go of the transfer counts as ended too: poll() drops it, and its
    // destructor cuts the request off.
    bool running() const { return !finished_ && !transfer_.expired(); }

    void handOver() {
        if (const auto transfer = transfer_.lock()) *transfer = {.done = true, .reply = std::move(reply_)};
    }

private:
    /// Sets an option the request cannot do without; the first that libcurl will not take is the reason to refuse.
    template <class Value>
    void set(CURLoption option, Value value, const char* what) {
        // libcurl reads numeric options as long, which is why callers pass 1L or cast.
        const CURLcode result = curl().easy_setopt(easy_, option, value);
        if (result == CURLE_OK || !refusal_.empty()) return;
        refusal_ = fmt::format("{} could not be set: {}", what, curl().easy_strerror(result));
    }

    // The time-out covers the whole transfer, redirects included: the default 15 seconds are
    // passed as 15000. To libcurl a value of zero means no limit.
    void confine(const std::string& url) {
        set(CURLOPT_PROTOCOLS_STR, "http,https", "the protocols");
        set(CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols(url), "the protocols of redirects");
        set(CURLOPT_FOLLOWLOCATION, 1L, "following redirects");
        set(CURLOPT_MAXREDIRS, redirectLimit, "the redirect limit");
        set(CURLOPT_SSL_VERIFYPEER, 1L, "the certificate check");
        set(CURLOPT_SSL_VERIFYHOST, 2L, "the certificate check");
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.timeout.count()), "the time-out");
        set(CURLOPT_NOSIGNAL, 1L, "waiting without signals");
        // Giving up on a request must not wait for a name lookup that is stuck. Older libraries do without it.
        if (const CURLcode result = curl().easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L); result != CURLE_OK) {
            logWarning("A web request may wait for a stuck name lookup: {}", curl().easy_strerror(result));
        }
    }

    void attachForm(const std::optional<HttpFile>& file) {
        // libcurl keeps this pointer and does not copy the text, which a literal allows.
        if (!file) return set(CURLOPT_POSTFIELDS, "", "the empty form");
        form_ = curl().mime_init(easy_);
        curl_mimepart* part = form_ ? curl().mime_addpart(form_) : nullptr;
        // mime_data copies the bytes, so the caller's file need not outlive send().
        const bool built = part && curl().mime_name(part, file->field.c_str()) == CURLE_OK &&
                           curl().mime_filename(part, file->fileName.c_str()) == CURLE_OK &&
                           curl().mime_type(part, "application/octet-stream") == CURLE_OK &&
                           curl().mime_data(part, file->bytes.data(), file->bytes.size()) == CURLE_OK;
        if (!built && refusal_.empty()) refusal_ = "the form could not be built";
        set(CURLOPT_MIMEPOST, form_, "the form");
    }

    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* owner) {
        auto& job = *static_cast<Job*>(owner);
        // Tested before appending, so the body never exceeds the cap. With a cap of 1048576 and
        // 1048000 bytes held, a piece of 576 still fits, and one of 577 makes the function return
        // 0, which ends the transfer.
        job.overflowed_ = job.reply_.body.size() + size * count > job.limits_.replyBytes;
        if (job.overflowed_) return 0;
        job.reply_.body.append(bytes, size * count);
        return size * count;
    }

    std::weak_ptr<HttpTransfer> transfer_;
    HttpLimits limits_;
    const Libcurl& curl() const { return *curl_; }

    const Libcurl* curl_ = nullptr;
    HttpReply reply_;
    std::string refusal_;
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_mime* form_ = nullptr;
    bool overflowed_ = false;
    bool finished_ = false;
};

CurlHttp::CurlHttp(HttpLimits limits) : limits_(limits) {}

CurlHttp::CurlHttp(HttpLimits limits, const Libcurl& library) : limits_(limits), given_(&library) {}

const Libcurl& CurlHttp::curl() const {
    return given_ ? *given_ : libcurl();
}

CurlHttp::~CurlHttp() {
    // Each job takes its handle off the multi handle, which must still exist then. If none was
    // made, the return below comes before curl() could load the library just to close it.
    jobs_.clear();
    if (!multi_) return;
    curl().multi_cleanup(multi_);
    curl().global_cleanup();
}

std::shared_ptr<const HttpTransfer> CurlHttp::send(const HttpRequest& request) {
    auto transfer = std::make_shared<HttpTransfer>();
    // Queued before the checks below, so that a request turned down here gets its reply through
    // poll() like the others.
    Job& job = *jobs_.emplace_back(std::make_unique<Job>(transfer, limits_));
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
        job.fail("no http or https address is set");
        return transfer;
    }
    if (!curl().handle) {
        job.fail("libcurl is not installed");
        return transfer;
    }
    if (!multi_ && curl().global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl().multi_init();
    if (!multi_) {
        job.refuse("libcurl could not be started");
        return transfer;
    }
    job.start(multi_, request, curl());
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
    // The upper bound of one wait; multi_poll returns sooner when there is traffic.
    constexpr int longestNapMs = 50;
    while (advance()) curl().multi_poll(multi_, nullptr, 0, longestNapMs, nullptr);
}

/// Returns whether any request is still running afterwards.
bool CurlHttp::advance() {
    // A running job has been started, so past this line multi_ is not null.
    if (std::ranges::none_of(jobs_, &Job::running)) return false;
    int remaining = 0;
    curl().multi_perform(multi_, &remaining);
    // A message lasts until its handle is removed, which only the job's destructor does. Jobs are
    // erased in poll() after this loop, so the owner read back here still exists.
    while (const CURLMsg* message = curl().multi_info_read(multi_, &remaining)) {
        Job* job = nullptr;
        curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
        job->finish(message->data.result);
    }
    // Asks the jobs, since multi_info_read has overwritten `remaining` with the number of messages
    // left.
    return std::ranges::any_of(jobs_, &Job::running);
}

}  // namespace platform
