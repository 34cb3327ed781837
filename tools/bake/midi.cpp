/*
 * Works out how many seconds a MIDI tune lasts from its longest track and its tempo. Each chunk is
 * read through a reader of its own, so a damaged track cannot run on into the next.
 */
#include "midi.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace bake {
namespace {

/// Takes MIDI's two kinds of number from the front of some bytes.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool done() const { return bytes_.empty(); }

    // Returns a view, so the file's bytes must outlive every reader made from them.
    std::string_view take(size_t count) {
        if (count > bytes_.size()) throw std::runtime_error("the MIDI file is cut short");
        const std::string_view front = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return front;
    }

    unsigned fixed(size_t size) {
        unsigned value = 0;
        // The highest byte comes first: 01 E0 is 480.
        for (unsigned char byte : take(size)) value = value << 8 | byte;
        return value;
    }

    unsigned variable() {
        unsigned value = 0, byte = 0;
        do {
            byte = fixed(1);
            // Each byte carries seven bits, and its top bit says that more follow: 81 48 is 1 *
            // 128 + 72 = 200.
            value = value << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return value;
    }

    Reader chunk() {
        take(4);  // its name
        return Reader(take(fixed(4)));
    }

private:
    std::string_view bytes_;
};

constexpr unsigned metaEvent = 0xff, tempoEvent = 0x51, programChange = 0xc0, channelPressure = 0xd0;

/// Returns the track's length in ticks and notes its tempos. abc2midi gives every event a status byte.
unsigned readTrack(Reader track, std::set<unsigned>& tempos) {
    unsigned ticks = 0;
    while (!track.done()) {
        ticks += track.variable();
        const unsigned status = track.fixed(1);
        if (status == metaEvent) {
            const unsigned kind = track.fixed(1);
            // Taking the data whole also skips the kinds of event that are not wanted.
            Reader data(track.take(track.variable()));
            if (kind == tempoEvent) tempos.insert(data.fixed(3));
        } else {
            // These two messages carry one data byte and other channel messages two. The low half
            // of the status is the channel.
            track.take((status & 0xf0) == programChange || (status & 0xf0) == channelPressure ? 1 : 2);
        }
    }
    return ticks;
}

}  // namespace

double musicalLength(std::string_view midi) {
    Reader file(midi);
    Reader header = file.chunk();
    header.take(4);  // format and number of tracks
    // The header counts ticks to a crotchet, so 480 there means 240 to a quaver.
    const double ticksPerQuaver = header.fixed(2) / 2.0;
    std::set<unsigned> tempos;  // microseconds a crotchet
    unsigned ticks = 0;
    while (!file.done()) ticks = std::max(ticks, readTrack(file.chunk(), tempos));
    // Repeating the same tempo is fine, as the set keeps it once. A tune that states none is
    // refused too.
    if (tempos.size() != 1) throw std::runtime_error("a looping tune must keep one tempo");
    // Rounds to whole quavers: 3835 ticks at 240 are 15.98, so 16. At 500000 microseconds a
    // crotchet that is 16 * 500000 / 2e6 = 4 seconds, the 2 being quavers to a crotchet.
    return std::round(ticks / ticksPerQuaver) * *tempos.begin() / 2e6;
}

}  // namespace bake
