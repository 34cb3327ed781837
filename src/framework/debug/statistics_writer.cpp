/*
 * Appends a block for each restaurant: a heading, a line per dish, and a total read from its first
 * dish.
 */
#include "framework/debug/statistics_writer.hpp"

#include <fstream>

#include "engine/log.hpp"
#include "platform/services.hpp"

void text::createOrOpenFile() {
    const std::string path = platform::services().app.dataFolder + "/0/aaaaa.txt";
    std::ofstream file(path, std::ios::app);
    for (const auto& [restaurant, dishes] : foodManager) {
        file << "/*********餐厅:" << restaurant << "*********/\n";
        for (const foodNum& dish : dishes) file << dish.foodId << ':' << dish.num << '\n';
        if (!dishes.empty()) file << "总人数:" << dishes.front().maxNum << '\n';
    }
    // A failed open or an earlier failed write shows up here too, because the stream keeps its
    // error state.
    if (!file.flush()) logError("Cannot write {}", path);
}
