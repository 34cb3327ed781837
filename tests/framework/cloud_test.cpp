/*
 * Drives the game's cloud saves over HTTP against a server program. A test points the settings at
 * that server, launches the game and only then lays the wiretap over the network, where it records
 * each request and passes it on. An upload sends the save file as it stands on disk; a login
 * downloads the account's copy and, if that is applied, uploads the restored save again. Results
 * are checked after finishRequests(), which carries the exchanges through and lets the game act on
 * them.
 */
#include <climits>
#include <filesystem>

#include "framework/app/start_view.hpp"
#include "framework/framework_test.hpp"
#include "framework/profile/save_format.hpp"
#include "framework/sample_save.hpp"
#include "framework/services/encoding.hpp"
#include "framework/services/http_utils.hpp"
#include "platform/desktop/curl_http.hpp"
#include "platform/services.hpp"
#include "support/server_program.hpp"

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::StartsWith;
using Fault = GameServer::Fault;

namespace {

/// Stands between the game and the network: notes every request, and does not wait long for a silent server.
class Wiretap : public platform::Http {
public:
    explicit Wiretap(std::chrono::milliseconds patience) : network({.timeout = patience}), m_scope(withThis()) {}

    std::shared_ptr<const platform::HttpTransfer> send(const platform::HttpRequest& request) override {
        requests.push_back(request);
        return network.send(request);
    }

    platform::CurlHttp network;
    std::vector<platform::HttpRequest> requests;

private:
    platform::Services withThis() {
        const platform::Services& s = platform::services();
        return {s.settings, s.app, s.clock, s.shell, s.stored, s.host, s.adverts, s.analytics, *this};
    }

    platform::ServicesScope m_scope;
};

class Cloud : public FrameworkTest {
protected:
    void startServer(Fault fault = Fault::none) {
        server.emplace(folder.file("saves"), folder.write("codes", "# note\nA&B+c 5\n"), fault);
        settings().web.uploadUrl = server->address() + "/upload";
        settings().web.downloadUrl = server->address() + "/download";
    }

    void launch(std::chrono::milliseconds patience = std::chrono::seconds(30)) {
        game.launch();
        tap.emplace(patience);
    }

    // Each round waits for the transfers to end, delivers their results and gives the game two
    // frames to act on them. The upload that a restored copy starts in the first round is finished
    // by the second.
    void finishRequests() {
        for (int exchange = 0; exchange < 2; ++exchange) {  // A download is followed by an upload.
            tap->network.settle();
            tap->network.poll();
            game.step(2);
        }
    }

    void upload() {
        profile().saveFile();
        app().saveFiles();
        finishRequests();
    }

    void logIn(const std::string& account) {
        // The answer of the login goes straight to the start view, so no real login is needed. The
        // tip must be there even when the download fails, since the failure tests come through
        // here too.
        engine().scene().root->findBelow<StartView>()->LoginSuccessLogic("Success", account, "facebook");
        finishRequests();
        EXPECT_TRUE(game.canTap("accountTip/sure"));
    }

    /// Puts any bytes into an account's place on the server.
    void plant(const std::string& account, const std::string& body) {
        const HttpUtils::Query query = {
            {"accountType", "facebook"}, {"accountid", account}, {"game", "com.quellaro.marivend"}};
        app().start(HttpUtils::uploadFile(app().m_uploadFileStr, query, body, "x.dat", {}));
        finishRequests();
    }

    void TearDown() override {
        // The tap was laid over the services last, so it has to go before the base class takes the
        // game down.
        tap.reset();
        FrameworkTest::TearDown();
    }

    TempFolder folder;
    std::optional<ServerProgram> server;
    std::optional<Wiretap> tap;
};

TEST_F(Cloud, AnUploadHasTheExactQueryAndBodyAndOnlyOneRunsAtATime) {
    startServer();
    launch();
    app().m_accountType = "a b";
    // In the query & # % and the newline are escaped while = stays. The character becomes its
    // three UTF-8 bytes, so %A817 is %A8 followed by 17. The digest loses its slash both in the
    // query and in the file name.
    app().m_accountId = "x&y=#%\n雨17";  // Its digest is KK7zxMtHu8u+hzz/Z3kiZw==.
    app().m_isCanUpLoadFile = true;
    profile().saveFile();
    app().saveFiles();
    finishRequests();
    // Saving again turns the uploaded file into the previous one, where its bytes can still be
    // compared with the body.
    profile().saveFile();

    ASSERT_EQ(tap->requests.size(), 1u);
    const platform::HttpRequest& request = tap->requests[0];
    EXPECT_EQ(request.url, server->address() +
                               "/upload?platom=Android&accountType=a%20b&accountid=x%26y=%23%25%0A%E9%9B%A817"
                               "&game=com.quellaro.marivend&md5=KK7zxMtHu8u+hzzZ3kiZw==&gameversion=" +
                               platform::services().app.version);
    EXPECT_EQ(request.file->field, "gamedata");
    EXPECT_EQ(request.file->fileName, "KK7zxMtHu8u+hzzZ3kiZw==.dat");
    EXPECT_EQ(request.file->bytes, cloudBody(FileUtils::read(savePath() + ".previous").value()));
    EXPECT_THAT(game.log(), HasSubstr("上传成功->success"));
    EXPECT_FALSE(app().isSaving);
}

TEST_F(Cloud, ProgressComesBackOnAnotherDevice) {
    startServer();
    launch();
    app().m_accountId = "../../ada";
    app().m_accountType = "facebook";
    const SavedProfile played = SampleSave().profile;
    profile().SavedProfile::operator=(played);
    upload();

    profile().InitData();
    // These flags are not taken from the cloud copy, so the ones the fresh profile has now must
    // survive the login.
    const auto ownVideoFlags = profile().m_achieveAdDic;
    logIn("../../ada");
    EXPECT_EQ(game.text("result"), "Your progress is up to date.");
    EXPECT_EQ(profile().m_curMoney, played.m_curMoney);
    EXPECT_EQ(profile().m_gq, played.m_gq);
    EXPECT_EQ(profile().m_achieveAdDic, ownVideoFlags);
    EXPECT_EQ(readSave(savedBytes(), tables(), game.now()).profile.m_mainGqNum, played.m_mainGqNum);
    EXPECT_EQ(tap->requests.size(), 3u) << "the restored save is uploaded again";
    EXPECT_EQ(platform::services().stored.getText("accountId"), "../../ada");
}

TEST_F(Cloud, ACopyIsAppliedUnlessItIsBehind) {
    launch();
    const SampleSave sample;
    // With a lead of 1 the player stands at 134 and the copy at 133, so the copy is dropped and
    // the 500 starting coins stay. With 0 both stand at 133 and the copy is applied. This order is
    // needed, because the second round replaces the 500.
    for (const int lead : {1, 0}) {
        profile().m_mainGqNum = sample.profile.m_mainGqNum + lead;
        profile().loadFileFromOnline(cloudBody(sample.bytes));
        EXPECT_EQ(profile().m_curMoney, lead ? 500 : sample.profile.m_curMoney);
    }
}

TEST_F(Cloud, ACopyTooLongForASaveIsRefusedUnread) {
    launch();
    const SampleSave sample;
    const std::string body = cloudBody(sample.bytes + std::string(maxSaveBytes, '\0'));
    const SavedProfile before = snapshot();
    EXPECT_THAT([&] { profile().loadFileFromOnline(body); },
                testing::ThrowsMessage<SaveError>("the copy holds more than 1048576 bytes"));
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(Cloud, ABadCopyChangesNothing) {
    startServer();
    launch();
    const SampleSave sample;
    const std::string body = cloudBody(sample.bytes);
    SavedProfile greedy = sample.profile, hoarder = sample.profile;
    greedy.m_power = greedy.m_RotateNum = INT_MAX;
    hoarder.m_clothData.assign(200'000, true);
    // In turn: a body cut short, one with a byte too many, a save without the cloud wrapping, a
    // wrapped save that lacks its last byte, and two complete files whose contents are out of
    // range.
    for (const std::string& bad :
         {body.substr(0, 8 + sample.boundaries[0]), body + "x", sample.bytes,
          cloudBody(sample.bytes.substr(0, sample.bytes.size() - 1)), cloudBody(writeSave(greedy, game.now())),
          cloudBody(writeSave(hoarder, game.now()))}) {
        plant("ada", bad);
        SavedProfile before = snapshot();
        tap->requests.clear();
        logIn("ada");
        // Play time runs on during the frames of the login, so it is left out of the comparison.
        before.m_curOnlineTime = profile().m_curOnlineTime;
        EXPECT_TRUE(snapshot() == before);
        EXPECT_EQ(tap->requests.size(), 1u);
        EXPECT_EQ(game.text("result"), "No cloud save could be loaded.");
    }
}

TEST_F(Cloud, AnUnknownAccountHasNothingToRestore) {
    startServer();
    launch();
    logIn("nobody");
    EXPECT_THAT(game.analyticsNames(), ElementsAre(testing::MatchesRegex("downFailed_.*404.*")));
}

TEST_F(Cloud, WithoutEndpointsNothingIsSent) {
    launch();
    upload();
    logIn("ada");
    EXPECT_THAT(tap->requests, IsEmpty());
    EXPECT_FALSE(app().isSaving);
}

TEST_F(Cloud, AGiftCodeArrivesAsOneValue) {
    startServer();
    launch();
    std::vector<std::string> replies;
    // Unescaped, & would end the value, # would start a fragment that is not sent, and form
    // decoding would turn the plus into a space. The first code is in the codes file with a 5; the
    // second reaches the server but is no code there.
    for (const char* code : {"A&B+c", "#"}) {
        const std::string url =
            server->address() + "/qztWeb/servlet/getCodeReward?code=" + encodeQueryValue(code, "+=");
        const auto note = [&](int state, std::string text) { replies.push_back(std::to_string(state) + ":" + text); };
        app().start(HttpUtils::GET(url, {}, HttpUtils::httpCallBack(app(), note)));
        finishRequests();
    }
    EXPECT_THAT(replies, ElementsAre("1:5", "1:error"));
}

struct Failure {
    const char* name;
    Fault fault;
    bool showsToast;
};

class CloudFailure : public Cloud, public testing::WithParamInterface<Failure> {};

TEST_P(CloudFailure, IsReportedAndCostsNothing) {
    const Fault fault = GetParam().fault;
    startServer(fault);
    // The server is stopped after the settings have taken its address, so connections to it are
    // refused. Fault::none therefore stands for this case.
    if (fault == Fault::none) server.reset();
    launch(std::chrono::milliseconds(fault == Fault::silence ? 100 : 30000));
    upload();
    EXPECT_FALSE(app().isSaving);
    const std::string saved = savedBytes();
    // These coins are in memory only: a failed login must neither put the saved ones back nor
    // write the new ones to disk.
    profile().m_curMoney = 77;
    logIn("ada");

    EXPECT_THAT(game.analyticsNames(),
                ElementsAre(StartsWith("uploadFiledaccountid:accountType:facebookerror:"), StartsWith("downFailed_")));
    EXPECT_EQ(game.toasts().size(), GetParam().showsToast);
    EXPECT_EQ(profile().m_curMoney, 77);
    EXPECT_EQ(savedBytes(), saved);
    if (fault == Fault::noLength) {
        EXPECT_THAT(game.analyticsNames(), Contains("downFailed_no length"));
    }
}

void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

INSTANTIATE_TEST_SUITE_P(Server, CloudFailure,
                         testing::Values(Failure{"refused", Fault::none, true}, Failure{"error", Fault::error, false},
                                         Failure{"noLength", Fault::noLength, false},
                                         Failure{"silence", Fault::silence, true}));

}  // namespace
