// The run of the game and its time.
#include "playtest/driver/driver.hpp"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/desktop/folder_lock.hpp"
#include "platform/desktop/game.hpp"
#include "platform/desktop/stop_signals.hpp"
#include "platform/sdl/display.hpp"

namespace {

/// Enough for a new scene's components to start, and for those they create to start too.
constexpr int openingFrames = 3;

// Rounds to the nearest frame: 0.3 s is 18 frames, and 0.005 s is none.
long long framesIn(double seconds) {
    return std::llround(seconds * Driver::framesPerSecond);
}

}  // namespace

/// The virtual calendar, speakers that only take note, and a display that exists only once a picture has been asked
/// for.
class Driver::Devices : public platform::Clock, public AtlasStore, public AudioOutput {
public:
    // Depends on nothing but the start and the frames played: 90 frames after the start it is 1.5
    // s later, however long they really took.
    DateTime now() const override { return start.addSeconds(static_cast<double>(frames) / framesPerSecond); }

    // Without a display there are no textures to let go of.
    void keepOnly(const std::vector<std::string>& atlases) override {
        if (display) display->textures().keepOnly(atlases);
    }

    // Notes the bare name, so "sounds/au_Click.mp3" becomes "au_Click". The voice is the length of
    // the list, which starts again after takeSounds(); that does not matter here, as setVolume()
    // and stop() ignore the voice.
    Voice play(const std::string& file, float, bool) override {
        sounds.push_back(std::filesystem::path(file).stem());
        return Voice(sounds.size());
    }
    Voice playMusic(const std::string& file, float volume) override { return play(file, volume, true); }
    void setVolume(Voice, float) override {}
    void stop(Voice) override {}

    std::vector<std::string> sounds;
    DateTime start;
    long long frames = 0;
    std::optional<platform::Display> display;
};

Driver::Driver(DriverOptions options) : options_(std::move(options)), devices_(std::make_unique<Devices>()) {
    // The temporary folder belongs to the driver and not to the game, so what the game saves there
    // is still present after a restart.
    if (options_.launch.dataFolder.empty()) options_.launch.dataFolder = scratch_.emplace().path();
    installation_ = platform::findInstallation(options_.launch);
    // Taken before the log is set up, so a start that is refused gets no further than this.
    lock_ = std::make_unique<platform::FolderLock>(installation_.dataFolder, installation_.language);
    log_ = std::make_unique<platform::LogScope>(installation_.logFile(), options_.verbose);
    const std::string& assets = options_.assetFolder;
    assets_ = std::make_unique<platform::Assets>(assets.empty() ? platform::findAssetFolder() : assets);
    devices_->start = options_.now;
}

// Defined here, where the types behind the unique_ptrs are complete. game_ is declared after the
// devices, the journal and the errors, so it is destroyed before these things it uses.
Driver::~Driver() = default;

void Driver::launch() {
    if (game_) throw DriverError("the game has already been launched");
    const auto prepare = [this](Engine& engine) {
        // The errors go to the driver's own list, which outlives the game and so can still take
        // those raised while it closes.
        engine.errorListener = [this](const std::string& error) { errors_.push_back(error); };
        options_.scenes(engine);
    };
    const auto browse = [this](const std::string& url) {
        journal_.links.push_back(url);
        return true;
    };
    AudioOutput* speakers = options_.speakers ? options_.speakers : devices_.get();
    // Each launch takes the next seed: with a seed of 1 they get 1, 2 and 3. The same options and
    // the same restarts therefore give the same seeds.
    game_ = std::make_unique<platform::Game>(platform::GameSetup{
        .installation = installation_,
        .clock = *devices_,
        .devices = {&assets_->catalogue, &assets_->font, speakers, devices_.get(), options_.seed + launches_++},
        .registerScenes = prepare,
        .browse = browse,
        .firstScene = options_.firstScene,
        .journal = &journal_});
    step(openingFrames);
    // The reason is kept in a string of its own because close() destroys the game before the error
    // is thrown.
    if (const std::string reason = game_->stopReason(); !reason.empty()) {
        close();
        throw DriverError(reason);
    }
}

void Driver::open(const std::string& scene) {
    if (!game().engine().hasScene(scene)) throw DriverError("there is no scene " + scene);
    game().engine().loadScene(scene);
    step(1 + openingFrames);
}

void Driver::close() {
    game_.reset();
}

// The calendar moves while no game exists, so the game meets the gap only at its next launch.
// Journal, errors, sounds and sent inputs stay, as the driver holds them.
void Driver::restart(double secondsAway) {
    close();
    skip(secondsAway);
    launch();
}

std::vector<std::string> Driver::takeSounds() {
    return std::exchange(devices_->sounds, {});
}

void Driver::setPaused(bool paused) {
    game().setPaused(paused);
}

void Driver::setFocused(bool focused) {
    game().setFocused(focused);
}

// A game that has asked to quit still exists until close(), so game() can still be used when this
// is false.
bool Driver::running() const {
    return game_ && !game_->quitRequested();
}

platform::Game& Driver::game() const {
    if (!game_) throw DriverError("the game is not running");
    return *game_;
}

void Driver::step(int frames) {
    for (int frame = 0; frame < frames && !game().quitRequested(); ++frame) {
        if (platform::stopSignalled()) throw DriverError("interrupted");
        // Counted before the frame is played, so the clock already includes the frame that the
        // engine is working on. send() relies on this order.
        ++devices_->frames;
        game().engine().frame(1.f / framesPerSecond);
    }
}

// Settling comes first, so that answers to web requests are there for the frame that follows.
void Driver::settleAndStep() {
    game().http().settle();
    step();
}

void Driver::wait(double seconds) {
    for (long long left = framesIn(seconds); left > 0 && !game().quitRequested(); --left) settleAndStep();
}

void Driver::untilTrue(const std::function<bool()>& condition, double limit, const std::string& what) {
    // The condition is tested before the first frame and again after the last. A limit of 1 s thus
    // allows 60 frames and 61 tests, and a condition that comes true in the very last frame still
    // counts.
    for (long long left = framesIn(limit); !condition(); --left) {
        if (!running()) throw DriverError("the game has ended while waiting for " + what);
        if (left <= 0)
            throw DriverError(fmt::format("waited {} s in vain for {}; the scene is {}", limit, what, scene()));
        settleAndStep();
    }
}

void Driver::until(const std::string& wanted, double limit) {
    // Already being there returns at once, without playing any frames.
    if (scene() == wanted) return;
    untilTrue([&] { return scene() == wanted; }, limit, "the scene " + wanted);
    step(openingFrames);
}

void Driver::untilVisible(const std::string& path, double limit) {
    untilTrue([&] { return visible(path); }, limit, path + " to appear");
}

void Driver::untilGone(const std::string& path, double limit) {
    untilTrue([&] { return !visible(path); }, limit, path + " to go");
}

// Shifts the start and not the frame count, so framesPlayed() stays as it was and the next frame
// is as long as any other.
void Driver::skip(double seconds) {
    devices_->start = devices_->start.addSeconds(seconds);
}

DateTime Driver::now() const {
    return devices_->now();
}

long long Driver::framesPlayed() const {
    return devices_->frames;
}

const std::string& Driver::scene() const {
    return game().engine().scene().name;
}

void Driver::send(InputEvent event) {
    if (!running()) throw DriverError("the game is not running");
    // step() raises the count before it plays, so after 120 frames the input is noted for frame
    // 121. The copy has to be made before the event is moved away.
    sent_.push_back({devices_->frames + 1, event});
    game().engine().post(std::move(event));
    step();
}

platform::Display& Driver::display() {
    if (!devices_->display) {
        const platform::DisplayOptions options{platform::DisplayOptions::Mode::offscreen, options_.pictureWidth,
                                               options_.pictureHeight};
        // Kept with the devices, so one display serves the later launches too.
        devices_->display.emplace(std::make_unique<platform::Window>(options), *assets_);
    }
    return *devices_->display;
}

void Driver::shot(const std::string& file) {
    // Draws the state as it stands; no frame is played, so a picture does not change the run.
    display().draw(game().engine());
    display().savePicture(file);
}

void Driver::answerStore(bool pay) {
    tapWhenReady(pay ? "testStore/pay" : "testStore/cancel");
    step(openingFrames);
}

void Driver::watchAdvert() {
    // The card has one second to appear, but the usual limit to go away again.
    untilVisible("advert/progress", 1);
    untilGone("advert/progress");
    step(openingFrames);
}

void Driver::hostAnswers(const platform::HostAnswer& answer) {
    game().host().answer(answer);
    step(openingFrames);
}

std::vector<AnalyticsEvent> Driver::analytics() const {
    std::vector<AnalyticsEvent> events;
    // Read afresh from the file on each call, so the list goes back as far as the file does. The
    // ordered JSON type keeps the keys of the details in the order in which they were written.
    std::ifstream file(installation_.analyticsFile());
    for (std::string line; std::getline(file, line);) {
        const auto event = nlohmann::ordered_json::parse(line);
        events.push_back({event.at("type"), event.at("name"), event.at("details").dump()});
    }
    return events;
}

std::vector<std::string> Driver::analyticsNames(const std::string& type) const {
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : analytics()) {
        if (event.type == type) names.push_back(event.name);
    }
    return names;
}

std::string Driver::log() const {
    std::ostringstream lines;
    // The stream lives until the end of this statement, which is long enough to copy the whole
    // file. A file that cannot be opened gives an empty text.
    lines << std::ifstream(installation_.logFile()).rdbuf();
    return lines.str();
}
