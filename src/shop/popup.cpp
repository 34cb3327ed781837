/*
 * Builds popups from templates and moves their panel, child 0, while the root stays still.
 * openReward and openMessage fill in the panel that open has made, and onConfirm connects its
 * "ok".
 */
#include "shop/popup.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/data/constants.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/popup.hpp"

namespace popup {

Node& open(const Template& build, Node& parent, float seconds) {
    Node& root = instantiate(build, parent);
    popIn(root.child(0), seconds).unscaled();
    return root;
}

void openOffer(const std::vector<Template>& offers, int index, Node& parent) {
    analytics().libaoShow(index);
    open(offers.at(index), parent);
}

Node& openReward(const Template& build, Node& parent, const RewardCard& card) {
    Node& root = open(build, parent, quick);
    Node& panel = root.child(0);
    panel.child("icon").image().setSprite(card.icon);
    panel.child("num").label().setText(card.amountText);
    // A kind without a name gets an empty caption.
    panel.child("tip").label().setText(djName::getDjName(card.kind, card.amount).value_or(""));
    return root;
}

Node& openMessage(const Template& build, Node& parent, const std::string& text) {
    Node& root = open(build, parent, quick);
    root.child(0).child("des").label().setText(text);
    // A message closes itself, whereas openReward leaves it to its caller to connect "ok".
    onConfirm(root, {root, [&root] { dismissPopup(root, quick).unscaled().then(root, playClick); }});
    return root;
}

void onConfirm(Node& root, Callback<> confirmed) {
    Node& ok = root.child(0).child("ok");
    ok.onTap(ok, [&ok, confirmed] {
        // Disabled before the callback runs, so that a tap during the closing animation cannot
        // start a second dismissal.
        ok.get<Button>().interactable = false;
        confirmed();
    });
}

}  // namespace popup
