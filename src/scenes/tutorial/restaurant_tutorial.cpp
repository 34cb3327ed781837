/*
 * Gives a restaurant's canvas a tutorial node with a teachManager and its hidden mask, and
 * separately builds a dimmed screen whose GuidView has a dashed frame.
 */
#include "scenes/tutorial/restaurant_tutorial.hpp"

#include "scenes/kit/kit.hpp"
#include "tutorial/guide_overlay.hpp"
#include "tutorial/tutorial_director.hpp"

void addRestaurantTutorial(Node& canvas, canting& /*level*/) {
    Node& node = ui::group(canvas, "tutorial");
    node.add<teachManager>().m_mask = ui::dim(node, "mask", 0).hide();
}

Node& buildHighlight(Node& parent) {
    Node& root = ui::dim(parent, "highlight");
    root.add<GuidView>().xuxian = ui::image(root, "frame", {.sprite = "UI/kit/frame_dashed"});
    return root;
}
