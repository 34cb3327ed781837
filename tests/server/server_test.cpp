/*
 * Starts the development server as a program of its own and tests it over real connections, both
 * with the game's HTTP client and with hand-written bytes. `RawClient` sends requests that a
 * proper client would not, such as oversized, unfinished or very slow ones, and reads what comes
 * back. `fetch`, `upload` and `download` go through `CurlHttp` and show whether the server still
 * serves the game and what it has stored. The `DevelopmentServer` fixture gives each of its tests
 * a fresh server and folder, so saves and open connections do not carry over.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "framework/services/http_utils.hpp"
#include "platform/desktop/curl_http.hpp"
#include "playtest/driver/temp_folder.hpp"
#include "support/server_program.hpp"

using namespace std::chrono_literals;
using testing::HasSubstr, testing::StartsWith;

namespace {

using Clock = std::chrono::steady_clock;

/// A client that sends whatever it is told to, as slowly as it is told to.
class RawClient {
public:
    explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(uint16_t(port)), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, "127.0.0.1", &place.sin_addr);
        if (connect(socket_, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0)
            throw std::runtime_error("connect");
    }
    ~RawClient() { close(socket_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // Without `MSG_NOSIGNAL`, writing to a connection that the server has closed would raise
    // SIGPIPE and end the whole test program.
    void send(std::string_view bytes) { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Sends the head and then the pieces that `next` makes, while the server takes them and has not answered, and
    /// returns the answer. `next` returns an empty piece when it has nothing more.
    std::string sendUntilAnswered(const std::string& head, const std::function<std::string()>& next) {
        std::string pending = head;
        while (!pending.empty()) {
            pollfd wait{socket_, POLLIN | POLLOUT, 0};
            // An answer is looked for before more is sent, so an early refusal ends the upload.
            // The 5 s limit covers a server that neither reads nor answers.
            if (poll(&wait, 1, 5000) <= 0 || wait.revents & POLLIN) break;
            // `MSG_DONTWAIT` keeps a full socket buffer from blocking the loop. The call may take
            // just a part of the bytes, and the rest stays in `pending`.
            const ssize_t sent = ::send(socket_, pending.data(), pending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            // A failed send does not end the exchange: the server may have answered before it
            // closed, and `answer` below still tries to read that.
            if (sent < 0) break;
            pending.erase(0, size_t(sent));
            // The next piece is made only when the last one is gone, so even a request of many
            // megabytes is never held here as a whole.
            if (pending.empty()) pending = next();
        }
        return answer();
    }

    /// All that the server sends until it closes the connection, or until it has been silent for `patience`.
    std::string answer(std::chrono::milliseconds patience = 5s) {
        std::string received;
        char bytes[4096];
        // The patience starts anew with every piece received, so it limits a silence and not the
        // whole answer. A timeout makes `poll` return 0 and ends the loop.
        for (pollfd wait{socket_, POLLIN, 0}; poll(&wait, 1, int(patience.count())) == 1;) {
            const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
            if (count <= 0) break;
            received.append(bytes, size_t(count));
        }
        return received;
    }

    /// Whether the server closes the connection within `patience`, having sent nothing.
    bool closedInSilence(std::chrono::milliseconds patience) {
        pollfd wait{socket_, POLLIN, 0};
        char byte = 0;
        // A closed connection counts as readable and then yields 0 bytes. A timeout or a byte of
        // data gives false, and `recv` is not reached unless there is something to report, so it
        // cannot block.
        return poll(&wait, 1, int(patience.count())) == 1 && recv(socket_, &byte, 1, 0) == 0;
    }

private:
    int socket_;
};

/// A multipart form with the one file the game uploads.
std::string form(const std::string& save) {
    // The delimiter is the boundary named in `uploadHead` with two dashes in front, so the two
    // texts have to be changed together.
    return "--b0undary\r\nContent-Disposition: form-data; name=\"gamedata\"; filename=\"k.dat\"\r\n"
           "Content-Type: application/octet-stream\r\n\r\n" +
           save + "\r\n--b0undary--\r\n";
}

const std::string uploadHead =
    "POST /upload?accountid=ada HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b0undary\r\n";

/// Sends text in pieces of a chunked body, then the last chunk.
std::function<std::string()> inChunks(std::string text, std::size_t piece) {
    // `at` is both the position and the state: below the text's size it yields data, at the size
    // the closing chunk, beyond it nothing. Five bytes in pieces of 2 give chunks of 2, 2 and 1,
    // then the last chunk, then an empty string.
    return [text = std::move(text), piece, at = std::size_t(0)]() mutable {
        if (at > text.size()) return std::string();
        // The inner parentheses make this a comma expression: `at` is moved past the end first,
        // and the text of the last chunk is the result.
        if (at == text.size()) return std::string((at += 1, "0\r\n\r\n"));
        const std::string chunk = text.substr(at, piece);
        at += chunk.size();
        // Chunk sizes are written in hexadecimal, so a piece of 60,000 bytes is announced as ea60.
        return fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
    };
}

std::function<std::string()> repeated(std::string piece, std::size_t times) {
    return [piece = std::move(piece), times]() mutable { return times-- > 0 ? piece : std::string(); };
}

class DevelopmentServer : public testing::Test {
protected:
    /// Sends a request as the game does, and returns the status and the body.
    std::pair<int, std::string> fetch(platform::HttpRequest request, std::chrono::milliseconds patience = 5s) {
        // The client exists for this one request, and the reply is read only after the transfer
        // has been settled and polled.
        platform::CurlHttp http({.timeout = patience});
        const auto transfer = http.send(request);
        http.settle();
        http.poll();
        return {transfer->reply.status, transfer->reply.body};
    }

    std::pair<int, std::string> upload(const HttpUtils::Query& query, const std::string& save) {
        return fetch({.method = platform::HttpRequest::Method::post,
                      .url = HttpUtils::withQuery(server.address() + "/upload", query),
                      .file = platform::HttpFile{"gamedata", "k.dat", save}});
    }

    std::pair<int, std::string> download(const HttpUtils::Query& query) {
        return fetch({.method = platform::HttpRequest::Method::post,
                      .url = HttpUtils::withQuery(server.address() + "/download", query)});
    }

    std::vector<std::string> storedFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.file("saves"))) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    // The order matters: `server` is given a path inside `folder`, and members are destroyed in
    // reverse, so the folder outlives the server.
    TempFolder folder;
    ServerProgram server{folder.file("saves")};
};

}  // namespace

TEST_F(DevelopmentServer, CapsEveryBodyHoweverItIsSent) {
    const std::string tooLarge = form(std::string(3 << 20, 'x'));
    const std::string length = "Content-Length: {}\r\n\r\n";
    const std::string chunked = "Transfer-Encoding: chunked\r\n\r\n";
    // The form is over 3 MiB and has to be refused whether or not its length is announced. The
    // twenty hex digits of the huge chunk need 80 bits, more than a 64-bit number holds, so the
    // size must be refused and not wrap round to a small one. The last case shows that chunks as
    // such are accepted.
    const std::tuple<const char*, std::string, std::function<std::string()>, const char*> cases[] = {
        {"chunked", uploadHead + chunked, inChunks(tooLarge, 60'000), "HTTP/1.1 413"},
        {"one huge chunk", uploadHead + chunked + "ffffffffffffffffffff\r\n", repeated("x", 1 << 20), "HTTP/1.1 413"},
        {"with a length", uploadHead + fmt::format(fmt::runtime(length), tooLarge.size()), repeated(tooLarge, 1),
         "HTTP/1.1 413"},
        {"chunked, and small enough", uploadHead + chunked, inChunks(form(std::string(900'000, 'y')), 60'000),
         "HTTP/1.1 200"},
    };
    for (const auto& [name, head, body, status] : cases) {
        RawClient client(server.port());
        EXPECT_THAT(client.sendUntilAnswered(head, body), StartsWith(status)) << name;
    }
    // One file means that the three refused uploads left nothing behind. The download then proves
    // that the chunk framing was taken out of the stored save.
    EXPECT_THAT(storedFiles(), testing::ElementsAre(testing::EndsWith(".dat")));
    EXPECT_EQ(download({{"accountid", "ada"}}).second, std::string(900'000, 'y'));
}

TEST_F(DevelopmentServer, CapsTheHeadersAndTrailersInSizeAndCount) {
    const std::string chunked = "Transfer-Encoding: chunked\r\n\r\n";
    const std::string get = "GET /qztWeb/servlet/getCodeReward?code=A HTTP/1.1\r\n";
    // The limit is 100 lines, and the pairs at 100 and 101 pin it down from both sides. Trailers
    // are counted apart from headers: the case with 100 trailers has a header line as well and
    // still passes. The endless cases would come to 16 or 24 MB, so they have to be refused on the
    // way.
    const std::tuple<const char*, std::string, std::function<std::string()>, const char*> cases[] = {
        {"endless header lines", get, repeated("a: b\r\n", 4'000'000), "HTTP/1.1 431"},
        {"101 header lines", get, repeated("a: b\r\n", 101), "HTTP/1.1 431"},
        {"100 header lines", get, repeated("a: b\r\n", 100), "HTTP/1.1 200"},
        {"101 trailer lines", get + chunked + "0\r\n", repeated("a: b\r\n", 101), "HTTP/1.1 431"},
        {"100 trailer lines", get + chunked + "0\r\n", repeated("a: b\r\n", 100), "HTTP/1.1 200"},
        {"an endless header line", get + "a: ", repeated("bbbb", 4'000'000), "HTTP/1.1 431"},
        {"an endless address", "GET /", repeated("aaaa", 4'000'000), "HTTP/1.1 431"},
    };
    for (const auto& [name, head, lines, status] : cases) {
        RawClient client(server.port());
        const auto then = [next = lines, ended = false]() mutable {
            std::string piece = next();
            if (piece.empty() && !std::exchange(ended, true)) return std::string("\r\n");
            return piece;
        };
        EXPECT_THAT(client.sendUntilAnswered(head, then), StartsWith(status)) << name;
    }
    // Millions of header lines held at once would take hundreds of MB.
    EXPECT_LT(server.peakMemory(), 60'000) << "kB";
}

TEST_F(DevelopmentServer, RefusesALengthThatSaysNothing) {
    const std::string get = "GET /qztWeb/servlet/getCodeReward?code=A HTTP/1.1\r\n";
    // An empty length is not the same as 0 and has to be refused, even where a chunked body would
    // make the length unnecessary.
    const std::pair<std::string, const char*> cases[] = {
        {"Content-Length: \r\n\r\n", "HTTP/1.1 400"},
        {"Content-Length:\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "HTTP/1.1 400"},
        {"Content-Length: 0\r\n\r\n", "HTTP/1.1 200"},
    };
    for (const auto& [headers, status] : cases) {
        RawClient client(server.port());
        // `repeated("", 0)` adds nothing, so the request consists of the head alone.
        EXPECT_THAT(client.sendUntilAnswered(get + headers, repeated("", 0)), StartsWith(status)) << headers;
    }
}

TEST_F(DevelopmentServer, IdleConnectionsMakeRoomForANewOne) {
    // Each has connected and said nothing, and would be let go only after the request's time limit.
    std::vector<std::unique_ptr<RawClient>> idle;
    // Enough silent connections to use up the server's room, so that a new request is served in
    // time only if old ones are dropped.
    for (int i = 0; i < 256; ++i) idle.push_back(std::make_unique<RawClient>(server.port()));
    for (int request = 0; request < 3; ++request) {
        const Clock::time_point sent = Clock::now();
        EXPECT_EQ(download({{"accountid", "nobody"}}).first, 404);
        // The time is checked on each request, because the client's own timeout of 5 s would let a
        // slow answer pass.
        EXPECT_LT(Clock::now() - sent, 1s);
    }
    // The first to connect has to be closed without an answer, while the last must stay open: room
    // is made from the oldest on, not by dropping everyone.
    EXPECT_TRUE(idle.front()->closedInSilence(200ms)) << "the oldest are let go";
    EXPECT_FALSE(idle.back()->closedInSilence(200ms)) << "the newest are still open";
}

TEST_F(DevelopmentServer, SlowClientsHoldUpNobody) {
    // Each sends a header line now and then, but never ends its request.
    std::vector<std::unique_ptr<RawClient>> slow;
    // If the server waited for one request to end before it turned to the next, any of these
    // clients would block the download below.
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<RawClient>(server.port()));
        slow.back()->send("GET /qztWeb/servlet/getCodeReward?code=A HTTP/1.1\r\n");
    }
    const Clock::time_point start = Clock::now();
    for (int request = 0; request < 6; ++request) {
        // A new line in every round keeps these clients active, so they are not merely idle.
        for (const auto& client : slow) client->send("a: b\r\n");
        const Clock::time_point sent = Clock::now();
        EXPECT_EQ(download({{"accountid", "nobody"}}).first, 404);
        EXPECT_LT(Clock::now() - sent, 1s);
        std::this_thread::sleep_for(400ms);
    }
    // The last test in this file puts the limit for a whole request at 9 s or more. Staying under
    // 8 s shows that the downloads were served beside the slow clients and not after they were
    // dropped.
    EXPECT_LT(Clock::now() - start, 8s) << "the slow clients are not cut off yet";
}

TEST_F(DevelopmentServer, FindsTheSaveInAnyForm) {
    const std::string part = "--B\r\nContent-Disposition: form-data; ";
    // The part is found by its `name`, quoted or not and in any place among the parameters; a
    // `filename` of gamedata does not count. Other parts, a blank line before the first delimiter
    // and blanks after a delimiter are allowed, but a part without a closing delimiter is an
    // error.
    const std::pair<std::string, const char*> cases[] = {
        {part + "filename=\"k.dat\"; name=gamedata\r\n\r\nsaved\r\n--B--\r\n", "success"},
        {"--B\r\n\r\nnone\r\n" + part + "name=\"gamedata\"\r\n\r\nsaved\r\n--B--", "success"},
        {part + "name=\"other\"; filename=\"gamedata\"\r\n\r\nsaved\r\n--B--\r\n", "error: no gamedata"},
        {part + "name=\"gamedata\"\r\n\r\nsaved", "error: no gamedata"},
        {"\r\n" + part + "name=\"gamedata\"\r\n\r\nsaved\r\n--B--\r\n", "success"},
        {"--B \t \r\nContent-Disposition: form-data; name=\"gamedata\"\r\n\r\nsaved\r\n--B-- \r\n", "success"},
    };
    for (const auto& [body, answer] : cases) {
        RawClient client(server.port());
        // The boundary is quoted here, unlike in `uploadHead`, and the quotes must not become part
        // of it.
        const std::string head = fmt::format(
            "POST /upload?accountid=ada HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=\"B\"\r\n"
            "Content-Length: {}\r\n\r\n",
            body.size());
        EXPECT_THAT(client.sendUntilAnswered(head + body, repeated("", 0)), testing::EndsWith(answer)) << body;
    }
    // The line break before the delimiter belongs to the form, so it must not turn up in the save.
    EXPECT_EQ(download({{"accountid", "ada"}}).second, "saved");
}

TEST_F(DevelopmentServer, ReadsQueryValuesAsTheGameWritesThem) {
    // The account contains +, =, &, # and %, which all have a meaning in an address and would
    // change or cut the value if they were sent unescaped.
    const HttpUtils::Query plus = {{"game", "g"}, {"accountType", "a+b"}, {"accountid", "ann+lee=1&2#3%4"}};
    ASSERT_EQ(upload(plus, "saved").second, "success");
    EXPECT_EQ(download(plus).second, "saved");

    HttpUtils::Query space = plus;
    // Index 2 is the account id. If the server read an escaped plus as a space, both accounts
    // would share one save.
    space[2].second = "ann lee=1&2#3%4";
    EXPECT_EQ(download(space).first, 404) << "a space is not a plus";
    // Written out by hand, so the test does not rest on `withQuery` alone: a mistake shared by
    // upload and download would cancel itself out above.
    const std::string escaped = "/download?game=g&accountType=a%2Bb&accountid=ann%2Blee%3D1%262%233%254";
    EXPECT_EQ(fetch({.method = platform::HttpRequest::Method::post, .url = server.address() + escaped}).second,
              "saved");
}

TEST_F(DevelopmentServer, ATakenPortFailsTheStartInOneLine) {
    // `timeout` ends a second server that starts after all and reports 124. The error output goes
    // to a file, so that it can be compared as a whole.
    const std::string command = fmt::format("timeout 5 '{}' --data '{}' --port {} 2>'{}'", ServerProgram::path(),
                                            folder.file("other"), server.port(), folder.file("said"));
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1) << "124 means that it started";
    EXPECT_EQ(folder.read("said"),
              fmt::format("server: cannot listen on 127.0.0.1:{}: the port is taken\n", server.port()));
    // The 404 is an answer, which is all that is needed to show that the server on the port still
    // runs.
    EXPECT_EQ(download({}).first, 404) << "the first server goes on";
}

TEST(LongDevelopmentServer, CutsOffARequestThatNeverEnds) {
    const TempFolder folder;
    const ServerProgram server(folder.file("saves"));
    RawClient client(server.port());
    const Clock::time_point start = Clock::now();
    // One header line a second means the connection is never idle for long, so only a limit on the
    // whole request can end it.
    const std::string said = client.sendUntilAnswered("GET / HTTP/1.1\r\n", [] {
        std::this_thread::sleep_for(1s);
        return std::string("a: b\r\n");
    });
    EXPECT_THAT(said, StartsWith("HTTP/1.1 408"));
    // The client notices the answer only after its current sleep of 1 s, so the measured time may
    // lie somewhat above the server's limit.
    EXPECT_THAT(Clock::now() - start, testing::AllOf(testing::Ge(9s), testing::Le(13s)));
}
