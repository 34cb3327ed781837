// Feeds arbitrary bytes to the readers of the save file and of the cloud copy. They may refuse them with a SaveError;
// whatever they accept must be a profile that can be saved and loaded again.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "framework/data/tables.hpp"
#include "framework/profile/save_format.hpp"

namespace {

const DateTime now(2025, 3, 10, 12);

/// Only the keys matter to the readers.
Tables smallTables() {
    Tables tables;
    for (int id = 0; id < 6; ++id) {
        tables.SpeciallevelData[firstSpecialLevel + id / 2];
        tables.chengjianData[1 + id % restaurantCount].m_moneySpeed = {0, 1, 2};
        tables.achieveData[id];
        tables.dailyTaskData[id];
        tables.teachData[id];
        tables.clothData[id];
    }
    return tables;
}

const Tables tables = smallTables();
const SavedProfile newPlayer = SavedProfile::newPlayer(tables, now);

template <class Read>
void check(Read read) {
    SavedProfile accepted;
    try {
        accepted = read().profile;
    } catch (const SaveError&) {
        return;
    }
    // The first reload may still lift an old advert ban; after that nothing may change.
    const SavedProfile reloaded = readSave(writeSave(accepted, now), tables, now).profile;
    if (readSave(writeSave(reloaded, now), tables, now).profile != reloaded) std::abort();
    if (reloaded.m_gq != accepted.m_gq || reloaded.m_curMoney != accepted.m_curMoney) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string bytes(data, data + size);
    check([&] { return readSave(bytes, tables, now); });
    check([&] { return readCloudCopy(bytes, newPlayer, tables, now); });
    check([&] { return readCloudCopy(cloudBody(bytes), newPlayer, tables, now); });
    return 0;
}

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t capacity);

/// Starts from a sound save now and then, so that no corpus has to be kept.
extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t capacity, unsigned seed) {
    static const std::string sound = writeSave(newPlayer, now);
    if (seed % 16 == 0 && sound.size() <= capacity) size = std::copy(sound.begin(), sound.end(), data) - data;
    return LLVMFuzzerMutate(data, size, capacity);
}
