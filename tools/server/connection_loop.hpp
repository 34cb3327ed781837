#pragma once

#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "server/request_reader.hpp"

/// What the server answers; every answer closes its connection.
struct OutgoingReply {
    int status = 200;
    std::string body;
    std::string type = "text/plain";
    bool withLength = true;  ///< Without it the body is sent in chunks.
};

/// Serves one request on each connection to a loopback port, from one thread that waits on all of them at once, so
/// that a slow client holds up nobody else. A request must arrive whole within a time limit, and within the limits of
/// RequestLimits.
class ConnectionLoop {
public:
    /// Answers a whole request; no answer leaves the client waiting until it gives up or the server stops.
    using Handler = std::function<std::optional<OutgoingReply>(const IncomingRequest&)>;

    /// Listens at once. Throws std::runtime_error, saying why in one line, when the port cannot be had.
    ConnectionLoop(const char* address, int port, Handler handler);
    ~ConnectionLoop();
    ConnectionLoop(const ConnectionLoop&) = delete;
    ConnectionLoop& operator=(const ConnectionLoop&) = delete;

    int port() const { return port_; }

private:
    void run();

    int listener_ = -1;
    int wake_ = -1;
    int port_ = 0;
    Handler handler_;
    std::thread thread_;
};
