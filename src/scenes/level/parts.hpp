#pragma once

#include "scenes/kit/kit.hpp"
#include "scenes/level/themes.hpp"

class canting;
class cantingView;
class djDes;

/// The height of the counter's top edge, behind which guests, and the chef of the opening walk, stand.
inline constexpr float counterTop = 22;

// The parts of a restaurant's scene, from back to front. Each adds its nodes and hands the rules those they need.

/// The wall, the layer in which customers walk, the counter and the seats.
void addDiningRoom(Scene& scene, const Theme& theme, canting& level);
void castCustomers(canting& level);
void addStatusBar(Node& canvas, canting& level, cantingView& view);
void addStartSequence(Node& canvas, cantingView& view);
void addReviveOffer(Node& canvas, cantingView& view);
void addStopRulePopup(Node& canvas, cantingView& view);
void addFailPanel(Node& canvas, cantingView& view, djDes& descriptions);
void addSuccessPanel(Node& canvas, canting& level, cantingView& view);
void addBoosterDescriptions(Node& canvas, djDes& descriptions);
void addPausePanel(Node& canvas, cantingView& view);

/// The pages of the booster descriptions.
inline constexpr daojuType describedBoosters[] = {DAOJU_ADDTIME, DAOJU_ADDMAN, DAOJU_KUAISHU, DAOJU_BUHU};

/// An order bubble whose tail points at `tail`, for a customer who faces it.
Node& addOrderBubble(Node& parent, std::string name, RestaurantType restaurant, int seat, lookType facing, Vec2 tail);

/// Runs a flourish each time its node is shown.
class WhenShown : public Component {
public:
    explicit WhenShown(std::function<void(Node&)> flourish) : flourish_(std::move(flourish)) {}
    void onEnable() override { flourish_(node()); }

private:
    std::function<void(Node&)> flourish_;
};
