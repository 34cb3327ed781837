/*
 * Makes and encodes sounds by running abc2midi, fluidsynth and sox in a scratch folder. Each step
 * puts any input there under a fixed name, runs one program and reads back the file it leaves.
 * Audio passes between the steps as raw float samples. As the file names are reused, calls on one
 * Studio must not overlap.
 */
#include "studio.hpp"

#include <fmt/core.h>
#include <glib.h>

namespace bake {
namespace {

constexpr std::string_view soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

std::string rawFormat() {
    return fmt::format("-t f32 -r {} -c {}", Waveform::rate, Waveform::channels);
}

}  // namespace

Studio::Studio() {
    g_autofree char* folder = g_dir_make_tmp("marivend-bake-XXXXXX", nullptr);
    if (!folder) throw std::runtime_error("cannot make a temporary folder");
    folder_ = folder;
}

Studio::~Studio() {
    // With an error code, a failed removal is reported instead of thrown, as an exception leaving
    // a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string Studio::transcribe(const fs::path& score, int tune) const {
    // The copy gets a plain name because the command is split at spaces, which would break up a
    // path that holds any.
    writeFile(folder_ / "score.abc", readFile(score));
    const std::string report = run(words(fmt::format("abc2midi score.abc {} -o score.mid", tune)));
    for (const std::string& line : split(report, '\n')) {
        if (line.starts_with("Error") || line.starts_with("Warning")) throw SourceError(score, line);
    }
    // Each sound is rendered with a Studio of its own, so no score.mid of an earlier tune can pass
    // for this one.
    if (!fs::exists(folder_ / "score.mid")) throw SourceError(score, fmt::format("there is no tune {}", tune));
    return readFile(folder_ / "score.mid");
}

Waveform Studio::perform(const std::string& midi) const {
    if (!fs::exists(soundFont)) throw SourceError(soundFont, "not found; install timgm6mb-soundfont");
    writeFile(folder_ / "tune.mid", midi);
    run(words(
        fmt::format("fluidsynth -niq -C 0 -r {} -T raw -O float -F tune.raw {} tune.mid", Waveform::rate, soundFont)));
    return Waveform(readFile(folder_ / "tune.raw"));
}

Waveform Studio::synthesise(const std::string& effects) const {
    // -R makes noise the same every time.
    run(words(fmt::format("sox -R -r {} -n {} layer.raw {}", Waveform::rate, rawFormat(), effects)));
    return Waveform(readFile(folder_ / "layer.raw"));
}

std::string Studio::encode(const Waveform& sound, const std::string& format, const std::string& file) const {
    writeFile(folder_ / "sound.raw", sound.raw());
    run(words(fmt::format("sox -R {} sound.raw {} {}", rawFormat(), format, file)));
    return readFile(folder_ / file);
}

std::string Studio::run(const std::vector<std::string>& command) const {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    // GLib expects a null after the last argument. The pointers borrow from the words of the
    // command, which outlive the call.
    arguments.push_back(nullptr);
    g_autofree char* output = nullptr;
    g_autofree char* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(folder_.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                      &complaints, &status, &error)) {
        throw std::runtime_error(error->message);
    }
    const std::string report = std::string(output) + complaints;
    // This is the raw wait status, so an exit code of 1 arrives as 256, and death by a signal is
    // nonzero too.
    if (status != 0) throw std::runtime_error(command.front() + " failed: " + report);
    return report;
}

}  // namespace bake
