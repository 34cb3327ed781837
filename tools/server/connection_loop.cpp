/*
 * One thread polls a wake-up eventfd, the listening socket and every open client, and carries each
 * client from its first byte to its close. Received bytes go into the connection's RequestReader;
 * once that wants no more, the handler runs on the same thread, and its answer is queued as text
 * that later poll rounds send piece by piece. Each phase of a connection has its own deadline,
 * which is looked at in every round whether or not the socket had news. The destructor wakes the
 * thread through the eventfd and joins it before the descriptors go away.
 */
#include "server/connection_loop.hpp"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <list>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

constexpr auto requestTime = seconds(10);  ///< From the connection to the end of the request.
constexpr auto replyTime = seconds(10);
constexpr auto lingerTime = seconds(1);  ///< Reading what the client still sends, so that it sees the reply.
constexpr auto longestWait = seconds(1);
/// Open at once. A new client beyond them takes the place of the idle one that has been quiet longest.
constexpr std::size_t mostConnections = 64;
// A connection is read once per poll round, so a client that sends a lot gets at most this much
// taken before the others have their turn.
constexpr std::size_t readSize = 16 << 10;
constexpr int backlog = 64;
constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";

const char* reasonFor(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 408: return "Request Timeout";
        case 413: return "Content Too Large";
        case 431: return "Request Header Fields Too Large";
        case 501: return "Not Implemented";
        default: return "Internal Server Error";
    }
}

// Builds the whole reply as one string. Without a length, the body "no length" becomes a single
// chunk, "9\r\nno length\r\n", followed by the closing "0\r\n\r\n"; sizes are in hex, so 26 bytes
// would be announced as "1a".
std::string written(const OutgoingReply& reply) {
    std::string text = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nConnection: close\r\n", reply.status,
                                   reasonFor(reply.status), reply.type);
    if (reply.withLength) return text + fmt::format("Content-Length: {}\r\n\r\n", reply.body.size()) + reply.body;
    text += "Transfer-Encoding: chunked\r\n\r\n";
    // An empty body must not be written as a chunk, because a chunk of size 0 is what ends the
    // body.
    if (!reply.body.empty()) text += fmt::format("{:x}\r\n{}\r\n", reply.body.size(), reply.body);
    return text + "0\r\n\r\n";
}

/// One client, from its connection until it is closed.
class Connection {
public:
    // Takes over the socket and closes it at the end. The handler is only referred to, so it has
    // to outlive the connection.
    Connection(int socket, const ConnectionLoop::Handler& handler)
        : socket_(socket), handler_(handler), deadline_(Clock::now() + requestTime), heardAt_(Clock::now()) {}
    // A copy would close the same descriptor a second time. The list builds its elements in place
    // and never moves them.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(socket_); }

    // Output can be pending while the request is still being read, because of the interim "100
    // Continue". During writing no input is asked for, though poll still reports hang-ups and
    // errors.
    pollfd waitFor() const {
        const short events = phase_ == Phase::writing ? 0 : POLLIN;
        return {socket_, static_cast<short>(events | (out_.empty() ? 0 : POLLOUT)), 0};
    }

    Clock::time_point deadline() const { return deadline_; }
    bool closed() const { return phase_ == Phase::closed; }
    /// Still waiting for its request, or for an answer that never comes: nothing of it is under way.
    bool idle() const { return phase_ == Phase::reading || phase_ == Phase::silent; }
    /// When it last sent something, or connected.
    Clock::time_point heardAt() const { return heardAt_; }

    // Hang-ups and errors also lead to read(), where recv tells what happened. The clock comes
    // last, so a request completed in this very round already has its new deadline and does not
    // count as late.
    void serve(short events) {
        if (events & POLLOUT) write();
        if (events & (POLLIN | POLLHUP | POLLERR) && !closed()) read();
        if (Clock::now() >= deadline_) expire();
    }

private:
    // A complete or refused request leads from reading to writing, then lingering, then closed.
    // When the handler gives no answer, reading leads to silent instead. A lost client goes
    // straight to closed from wherever it is.
    enum class Phase { reading, silent, writing, lingering, closed };

    void read() {
        char bytes[readSize];
        const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
        // Zero means that the client has finished sending. After a reply that is the usual end of
        // the lingering phase; before one, the client is taken to be gone.
        if (count <= 0) {
            phase_ = Phase::closed;
            return;
        }
        if (phase_ != Phase::reading) return;  // Anything more is let go.
        heardAt_ = Clock::now();
        const bool wantsMore = reader_.take({bytes, static_cast<std::size_t>(count)});
        // The client may be holding its body back until it hears this, and must hear it once only,
        // however many pieces the request arrives in.
        if (wantsMore && reader_.expectsContinue() && !toldToGoOn_) {
            toldToGoOn_ = true;
            out_ += goOn;
        }
        if (!wantsMore) answer();
    }

    // A refused request never reaches the handler. What the handler throws becomes a 500 here,
    // since an exception that left the thread's function would end the whole process.
    void answer() {
        if (reader_.refusal()) return reply({.status = reader_.refusal(), .body = "error: refused"});
        std::optional<OutgoingReply> reply;
        try {
            reply = handler_(reader_.request());
        } catch (const std::exception& error) {
            reply = OutgoingReply{.status = 500, .body = fmt::format("error: {}", error.what())};
        }
        // The local variable hides the method of the same name, hence the explicit this.
        if (reply) return this->reply(*reply);
        phase_ = Phase::silent;
        // Never expires: the connection ends when the client leaves, a newcomer takes its place or
        // the loop stops.
        deadline_ = Clock::time_point::max();
    }

    void reply(const OutgoingReply& reply) {
        // Appended rather than assigned, as part of a "100 Continue" may still be unsent and sent_
        // counts from the start of out_.
        out_ += written(reply);
        phase_ = Phase::writing;
        deadline_ = Clock::now() + replyTime;
    }

    void write() {
        // Without MSG_NOSIGNAL, sending to a client that has gone would raise SIGPIPE, which by
        // default kills the process.
        const ssize_t count = send(socket_, out_.data() + sent_, out_.size() - sent_, MSG_NOSIGNAL);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (count < 0) {
            phase_ = Phase::closed;
            return;
        }
        // The socket may accept only a part. Of 100000 bytes it might take 60000; sent_ then makes
        // the next round offer the remaining 40000.
        sent_ += static_cast<std::size_t>(count);
        if (sent_ < out_.size()) return;
        out_.clear();
        sent_ = 0;
        // Only the "100 Continue" has gone out, so the connection keeps reading its request.
        if (phase_ != Phase::writing) return;
        // Ends the reply but leaves the receiving side open. Closing outright with input unread
        // can make TCP reset the connection and discard the reply on its way.
        shutdown(socket_, SHUT_WR);
        phase_ = Phase::lingering;
        deadline_ = Clock::now() + lingerTime;
    }

    // Only a client still sending its request is told that it was too slow, and that reply gets a
    // deadline of its own. In the other phases there is nothing left to say.
    void expire() {
        if (phase_ != Phase::reading) {
            phase_ = Phase::closed;
            return;
        }
        reply({.status = 408, .body = "error: the request took too long"});
    }

    int socket_;
    const ConnectionLoop::Handler& handler_;
    Phase phase_ = Phase::reading;
    Clock::time_point deadline_;
    Clock::time_point heardAt_;
    RequestReader reader_;
    std::string out_;
    std::size_t sent_ = 0;
    bool toldToGoOn_ = false;
};

int millisecondsUntil(Clock::time_point moment) {
    // Rounded up, because 0.4 ms cut down to 0 would make poll return at once, over and over,
    // until the moment came. A moment already past gives 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(moment - Clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds>(wait, {}, longestWait).count());
}

/// A socket that listens on the address and port, or an exception that says in one line why there is none.
int listenOn(const char* address, int port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const auto failure = [&] {
        // Kept before close(), which may overwrite errno.
        const int error = errno;
        if (listener >= 0) close(listener);
        const std::string why = error == EADDRINUSE ? "the port is taken" : std::strerror(error);
        return std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, why));
    };
    if (listener < 0) throw failure();
    // Lets a restarted server have its port while the last connections wind down. Unlike SO_REUSEPORT it never lets a
    // second server listen beside the first.
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, address, &place.sin_addr) != 1) throw failure();
    if (bind(listener, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0) throw failure();
    if (listen(listener, backlog) != 0) throw failure();
    return listener;
}

}  // namespace

ConnectionLoop::ConnectionLoop(const char* address, int port, Handler handler)
    : listener_(listenOn(address, port)), handler_(std::move(handler)) {
    sockaddr_in place{};
    socklen_t size = sizeof place;
    // With port 0 the system picks one, and this is how to learn which.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&place), &size);
    port_ = ntohs(place.sin_port);
    wake_ = eventfd(0, EFD_CLOEXEC);
    if (wake_ < 0) {
        close(listener_);
        throw std::system_error(errno, std::generic_category(), "eventfd");
    }
    // Started last, since run() uses the descriptors and the handler from its first round.
    thread_ = std::thread(&ConnectionLoop::run, this);
}

ConnectionLoop::~ConnectionLoop() {
    const uint64_t stop = 1;
    // If the wake-up cannot be delivered, join() would wait forever, so the process ends instead.
    if (write(wake_, &stop, sizeof stop) != sizeof stop) std::terminate();
    // The descriptors may be closed only after the thread has stopped polling them.
    thread_.join();
    close(wake_);
    close(listener_);
}

namespace {

/// Of those that are idle, the one heard from longest ago.
std::list<Connection>::iterator quietest(std::list<Connection>& connections) {
    auto found = connections.end();
    for (auto it = connections.begin(); it != connections.end(); ++it) {
        // Gives end() when every connection is busy.
        if (it->idle() && (found == connections.end() || it->heardAt() < found->heardAt())) found = it;
    }
    return found;
}

}  // namespace

void ConnectionLoop::run() {
    std::list<Connection> connections;
    for (std::vector<pollfd> waits;; waits.clear()) {
        // When the loop is full and nobody can be displaced, the listener is not polled for input.
        // Otherwise a waiting client would make every poll return immediately; it stays in the
        // system's queue instead.
        const bool roomForMore = connections.size() < mostConnections || quietest(connections) != connections.end();
        waits.push_back({wake_, POLLIN, 0});
        waits.push_back({listener_, static_cast<short>(roomForMore ? POLLIN : 0), 0});
        Clock::time_point soonest = Clock::now() + longestWait;
        for (const Connection& connection : connections) {
            waits.push_back(connection.waitFor());
            soonest = std::min(soonest, connection.deadline());
        }
        poll(waits.data(), waits.size(), millisecondsUntil(soonest));
        // Leaving destroys the list and so closes every client, even one whose reply is half sent.
        if (waits[0].revents) return;
        auto wait = waits.begin() + 2;
        // The entries after the first two stand in the order of the list, which therefore must not
        // change between filling waits and this line. Connections without events are served too,
        // for the sake of their deadlines.
        for (Connection& connection : connections) connection.serve((wait++)->revents);
        connections.remove_if([](const Connection& connection) { return connection.closed(); });
        // Accepts until accept4 has no more to give, as the condition itself does not change.
        while (waits[1].revents) {
            const auto making = connections.size() < mostConnections ? connections.end() : quietest(connections);
            if (connections.size() >= mostConnections && making == connections.end()) break;
            const int client = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client < 0) break;
            // The idle client loses its place only once the new one is in hand, so a failed accept
            // costs nobody a connection.
            if (making != connections.end()) connections.erase(making);
            connections.emplace_back(client, handler_);
        }
    }
}
