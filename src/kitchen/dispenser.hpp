#pragma once

#include "engine/node.hpp"
#include "framework/data/enums.hpp"
#include "framework/widgets/pressable.hpp"

/// A bin that puts its ingredient on a dish, or a tray that puts raw food on the heat.
class device : public Pressable {
public:
    foodType m_deviceType = DEVICE_TYPE_NONE;
    Ref<Node> m_SpawnPos;  // a bin's row of plates, or a tray's cooking slots
    Template m_create;     // a tray's raw food
    shicaiType id = FOODTYPE_NONE;

    void onStart() override;
    void CreateFood();

private:
    bool isSeafood() const { return id == FOODTYPE_HAIYU || id == FOODTYPE_LONGXIA; }
    void showLevel() const;
    /// False when the tutorial wants the tap ignored.
    bool passesLessons() const;
    void startCooking() const;
    Node* freeHolder(int slot) const;
};
