#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/event.hpp"
#include "engine/routine.hpp"

namespace platform {
struct HttpReply;
}

/// Web requests as routines. Start one on a component; if that is destroyed first, the request is dropped unanswered.
struct HttpUtils {
    /// The state that a callback is given.
    static constexpr int failure = 0, success = 1;

    /// Keys and values in the order in which they are sent. Values are encoded here.
    using Query = std::vector<std::pair<std::string, std::string>>;
    /// The state, and the reply or the error.
    using httpCallBack = Callback<int, std::string>;
    /// The state, the reply's bytes and a message.
    using httpCallBackWithBuffer = Callback<int, std::string, std::string>;

    static Routine GET(std::string url, Query query, httpCallBack callback);
    static Routine GET(std::string url, Query query, httpCallBackWithBuffer callback);
    static Routine uploadFile(std::string url, Query query, std::string bytes, std::string fileName,
                              httpCallBackWithBuffer callback);
    static Routine DownLoadFile(std::string url, Query query, httpCallBackWithBuffer callback);
    /// Reports an upload that has already been answered.
    static void uploadFileNoIEnum(const platform::HttpReply& reply, const httpCallBackWithBuffer& callback);

    static std::string withQuery(std::string url, const Query& query);
};
