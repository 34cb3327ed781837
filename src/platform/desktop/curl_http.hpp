#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "platform/http.hpp"

namespace platform {

struct Libcurl;

struct HttpLimits {
    std::chrono::milliseconds timeout = std::chrono::seconds{15};
    std::size_t replyBytes = 1 << 20;
};

/// Real web requests over http and https only, with certificates verified, moved along once a frame. A request whose
/// limits libcurl will not take is refused, and the reason logged.
class CurlHttp : public Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    /// Calls the functions given rather than those of the library the game loads.
    CurlHttp(HttpLimits limits, const Libcurl& library);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    std::shared_ptr<const HttpTransfer> send(const HttpRequest& request) override;

    /// Does what can be done without waiting, and marks finished transfers as done.
    void poll();
    /// Waits until every request has its reply or has timed out. The next poll() hands them over.
    void settle();

private:
    class Job;

    bool advance();
    /// The library is loaded on the first call, so that a run which sends nothing never holds it in memory.
    const Libcurl& curl() const;

    HttpLimits limits_;
    const Libcurl* given_ = nullptr;  ///< Null for the library the game loads.
    void* multi_ = nullptr;           ///< Made on first use: most runs never send anything.
    std::vector<std::unique_ptr<Job>> jobs_;
};

}  // namespace platform
