#pragma once

#include <string>
#include <vector>

#include "framework/profile/saved_profile.hpp"

/// A profile with every field set, and its file spelled out byte by byte without the game's own streams.
///
/// Every free number and date differs from all others. The n-th flag is bit `flagBit` of n, so over the first ten
/// bits any two flags differ at least once.
class SampleSave {
public:
    /// Every date of the sample falls on this day, so that reading it then resets nothing.
    static inline const DateTime now{2025, 3, 10, 12, 0, 0};

    /// Three restaurants make it a file of the version before the sushi bar.
    explicit SampleSave(int flagBit = 0, int restaurants = 4);

    SavedProfile profile;
    std::string bytes;
    /// Where the main record ends, and then each optional block.
    std::vector<size_t> boundaries;

private:
    void mainRecord(int restaurants);
    void optionalBlocks();

    int fixed(int value);
    int number() { return fixed(m_numbers++ * 0x10203 + 0x1000000); }
    int within(int lowest, int highest) { return fixed(lowest + m_numbers++ % (highest - lowest + 1)); }
    bool flag();
    DateTime date(DateTime value);
    DateTime date() { return date(now.date().addSeconds(++m_dates * 61)); }

    int m_flagBit;
    int m_flags = 0;
    int m_numbers = 0;
    int m_dates = 0;
};
