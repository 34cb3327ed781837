#include <fmt/format.h>

#include "catalogue.hpp"
#include "manifest.hpp"
#include "midi.hpp"
#include "steps.hpp"
#include "studio.hpp"

namespace bake {
namespace {

using namespace manifest;

/// Part of every cache key: change it when the same source is to sound different.
constexpr std::string_view renderVersion = "sound 2";

// In decibels below full scale. An effect is judged by its loudest moment, and a loop, which lies under the effects,
// by its whole length.
constexpr double effectLevel = -17;
constexpr double loopLevel = -27;
constexpr double moment = 0.1;

/// One entry of a manifest: a tune of a score, layers of sox effects, or both together.
struct Sound {
    std::string name;
    fs::path manifest;
    fs::path score;
    int tune = 1;
    std::vector<std::string> layers;
    bool loop = false;
    double length = 0;
    double gain = 0;

    /// Music is streamed. An effect is read whole in the frame that plays it, which leaves no time to decode it.
    bool isMusic() const { return loop && !score.empty(); }
    std::string file() const { return name + (isMusic() ? ".ogg" : ".wav"); }

    std::string cacheKey() const {
        return fmt::format("{} {} {} {} {} {} {}", renderVersion, tune, loop, length, gain, fmt::join(layers, "\n"),
                           score.empty() ? "" : readFile(score));
    }
};

struct Alias {
    std::string name, target;
    fs::path manifest;
};

Sound readSound(const std::string& name, const toml::table& keys, const fs::path& file) {
    allowKeys(keys, {"score", "tune", "layers", "loop", "length", "gain"});
    const auto score = get<std::string>(keys, "score", "");
    return {.name = "audio/" + name,
            .manifest = file,
            .score = score.empty() ? fs::path() : file.parent_path() / score,
            .tune = get(keys, "tune", 1),
            .layers = list<std::string>(keys, "layers"),
            .loop = get(keys, "loop", false),
            .length = get(keys, "length", 0.0),
            .gain = get(keys, "gain", 0.0)};
}

void readManifest(const fs::path& file, std::vector<Sound>& sounds, std::vector<Alias>& aliases) {
    const toml::table table = read(file);
    allowKeys(table, {"sounds", "aliases"});
    for (const auto& [name, node] : entries(table, "sounds")) sounds.push_back(readSound(name, asTable(*node), file));
    for (const auto& [name, node] : entries(table, "aliases")) {
        aliases.push_back({"audio/" + name, "audio/" + as<std::string>(*node), file});
    }
}

std::string render(const Sound& sound) {
    const Studio studio;
    Waveform wave;
    double length = sound.length;
    if (!sound.score.empty()) {
        const std::string midi = studio.transcribe(sound.score, sound.tune);
        wave = studio.perform(midi);
        if (sound.loop && length == 0) length = musicalLength(midi);
    }
    for (const std::string& layer : sound.layers) wave.mix(studio.synthesise(layer));
    if (sound.loop) {
        wave.foldIntoLoop(length);
        wave.amplify(fromDecibels(loopLevel + sound.gain) / wave.loudness(length));
    } else {
        wave.trim();
        wave.amplify(fromDecibels(effectLevel + sound.gain) / wave.loudness(moment));
    }
    return sound.isMusic() ? studio.encodeOgg(wave) : studio.encodeWav(wave);
}

void bakeSound(const Sound& sound, const Cache& cache, const Catalogue& catalogue) {
    try {
        catalogue.store(sound.file(), cache.fetch(sound.cacheKey(), [&] { return render(sound); }));
    } catch (const std::exception& error) {
        throw SourceError(sound.manifest, sound.name + ": " + error.what());
    }
}

}  // namespace

void bakeSounds(const fs::path& folder, const Cache& cache, Catalogue& catalogue) {
    std::vector<Sound> sounds;
    std::vector<Alias> aliases;
    for (const fs::path& file : findFiles(folder, ".toml")) blaming(file, [&] { readManifest(file, sounds, aliases); });
    for (const Sound& sound : sounds) catalogue.add("sounds", sound.name, sound.file(), sound.manifest);
    for (const Alias& alias : aliases) {
        const auto sound = std::ranges::find(sounds, alias.target, &Sound::name);
        if (sound == sounds.end()) throw SourceError(alias.manifest, "unknown sound \"" + alias.target + "\"");
        catalogue.add("sounds", alias.name, sound->file(), alias.manifest);
    }
    inParallel(sounds.size(), [&](size_t index) { bakeSound(sounds[index], cache, catalogue); });
}

}  // namespace bake
