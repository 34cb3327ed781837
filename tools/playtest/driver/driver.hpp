#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "platform/desktop/installation.hpp"
#include "platform/stand_ins/journal.hpp"
#include "playtest/driver/temp_folder.hpp"
#include "scenes/scene_list.hpp"

namespace platform {
struct Assets;
class Display;
class FolderLock;
class Game;
class LogScope;
}  // namespace platform

/// A command that could not be carried out.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    /// Without a data folder the driver plays in a temporary one.
    platform::LaunchOptions launch;
    std::uint64_t seed = 1;
    DateTime now{2025, 3, 10, 12, 0, 0};
    int pictureWidth = 1280;
    int pictureHeight = 720;
    /// Whether the log goes to standard error too.
    bool verbose = false;
    /// Plays the sounds, which are otherwise only noted. It must outlive the driver.
    AudioOutput* speakers = nullptr;
    std::function<void(Engine&)> scenes = registerScenes;
    std::string firstScene = "Start";
    /// The baked assets, if not the game's own.
    std::string assetFolder;
};

/// One line of the analytics file.
struct AnalyticsEvent {
    std::string type;     ///< The method of platform::Analytics, such as "custom" or "missionBegun".
    std::string name;     ///< The event, mission, item or order.
    std::string details;  ///< The other arguments, as JSON.
};

/// Plays the real game with no display, on a virtual clock, as fast as it can go.
///
/// Points are canvas units. A path names one visible node by its last few names: "exit/yes" finds
/// "Canvas/exit/yes", and failing that "Canvas/exit/body/yes". "card[2]" is the third of several matches.
/// Whatever cannot be done throws DriverError.
class Driver {
public:
    static constexpr int framesPerSecond = 60;
    /// Seconds of game time that waiting for something may take.
    static constexpr double usualLimit = 30;

    /// Prepares the data folder and the assets; launch() starts the game. Throws platform::StartRefused when another
    /// copy of the game holds the data folder.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    // The run.

    /// Starts the game and plays the first frames of its first scene, in which the profile is loaded. Fails with the
    /// reason when the game stops itself meanwhile.
    void launch();
    /// Goes straight to a scene and plays its first frames.
    void open(const std::string& scene);
    /// Ends the game as closing the window does.
    void close();
    /// Closes the game, lets the calendar move on, and launches it again on the same data folder.
    void restart(double secondsAway = 0);
    /// As when the window is minimised or hidden, or restored.
    void setPaused(bool paused);
    /// As when the window loses the player's attention, or gains it again.
    void setFocused(bool focused);
    /// Launched, and neither closed nor quit.
    bool running() const;

    // Time. Web requests under way get to finish before each frame of a wait.

    void step(int frames = 1);
    void wait(double seconds);
    void until(const std::string& scene, double limit = usualLimit);
    void untilTrue(const std::function<bool()>& condition, double limit = usualLimit,
                   const std::string& what = "the condition");
    void untilVisible(const std::string& path, double limit = usualLimit);
    void untilGone(const std::string& path, double limit = usualLimit);
    /// Moves the calendar alone.
    void skip(double seconds);
    DateTime now() const;
    /// Since the driver was made, through all restarts.
    long long framesPlayed() const;

    // Input. A press, a release and a key each take one frame.

    /// Taps where a press really reaches the node, and fails if there is no such place.
    void tap(const std::string& path) { tap(node(path)); }
    void tap(Node& target);
    void tap(Vec2 point);
    /// Waits until the node can be tapped and has stopped moving, and taps it.
    void tapWhenReady(const std::string& path, double limit = usualLimit);
    /// Taps the middle of a node twice within one frame.
    void doubleTap(const std::string& path);
    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release();
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void wheel(Vec2 point, Vec2 notches);
    void key(Key key);
    void back() { key(Key::Back); }
    void type(const std::string& text);

    /// An input as the driver sent it, with the frame that took it, counted as framesPlayed() counts.
    struct SentInput {
        long long frame = 0;
        InputEvent event;
    };
    /// Sends any input, and plays the frame that takes it.
    void send(InputEvent event);
    /// Everything sent since the driver was made, through all restarts, oldest first.
    const std::vector<SentInput>& sent() const { return sent_; }

    // Looking.

    const std::string& scene() const;
    Node& node(const std::string& path) const;
    std::vector<Node*> nodes(const std::string& path) const;
    std::vector<Node*> visibleNodes() const;
    bool visible(const std::string& path) const { return !nodes(path).empty(); }
    bool canTap(const std::string& path) const;
    bool canTap(Node& target) const;
    /// The text of the node's label, or of the first visible one below it.
    std::string text(const std::string& path) const;
    /// The visible nodes, or those from a path down, one on each line.
    std::string tree(const std::string& path = "") const;
    /// The visible labels that overflow their box or use a character the font lacks.
    std::vector<std::string> textProblems() const;
    void shot(const std::string& file);
    /// Opened on first use; until then nothing is drawn, loaded or rasterised.
    platform::Display& display();

    // The world outside the game. All of it lasts through restarts.

    /// The language and the settings. The game reads the language and the platform when it launches.
    platform::Installation& installation() { return installation_; }
    const std::string& dataFolder() const { return installation_.dataFolder; }
    void setAdverts(platform::AdvertBehaviour behaviour) { installation_.settings.adverts.behaviour = behaviour; }
    /// Waits for the test store's sheet, pays or cancels, and lets the game hear the answer.
    void answerStore(bool pay);
    /// Waits for an advert's card, sits through it, and lets the game hear how it ended.
    void watchAdvert();
    /// Sends an answer as the host would, asked for or not.
    void hostAnswers(const platform::HostAnswer& answer);
    const platform::Journal& journal() const { return journal_; }
    const std::vector<std::string>& toasts() const { return journal_.toasts; }
    std::vector<AnalyticsEvent> analytics() const;
    /// The names of the analytics events of one type, oldest first.
    std::vector<std::string> analyticsNames(const std::string& type = "custom") const;
    /// The sounds and music started since the last call, such as "au_Click".
    std::vector<std::string> takeSounds();
    std::string log() const;

    /// Uncaught errors and unknown resources, those of closing included.
    const std::vector<std::string>& errors() const { return errors_; }
    /// Hands them over and forgets them, for a test that expects some.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

private:
    class Devices;

    platform::Game& game() const;
    void settleAndStep();

    DriverOptions options_;
    std::optional<TempFolder> scratch_;
    platform::Installation installation_;
    std::unique_ptr<platform::FolderLock> lock_;  // held through restarts
    std::unique_ptr<platform::LogScope> log_;
    std::unique_ptr<platform::Assets> assets_;
    std::unique_ptr<Devices> devices_;
    platform::Journal journal_;
    std::vector<std::string> errors_;
    std::vector<SentInput> sent_;
    std::unique_ptr<platform::Game> game_;
    int launches_ = 0;
    Vec2 pointer_{0, 0};
};
