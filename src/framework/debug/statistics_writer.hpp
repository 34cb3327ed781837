#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "framework/data/records.hpp"

/// Appends how often each dish was served to a file beside the save.
class text : public Component {
public:
    static inline Ref<text> instance;

    std::map<std::string, std::vector<foodNum>> foodManager;  // by restaurant name

    void createOrOpenFile();

    void onCreate() override { instance = this; }
    void onStart() override { createOrOpenFile(); }
};
