/*
 * Passes each reward in turn to the current player's profile.
 */
#include "framework/profile/reward.hpp"

#include "framework/profile/player_manager.hpp"

void grant(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) profile().grant(reward.kind, reward.amount);
}
