#pragma once

#include <string>

#include "engine/node.hpp"
#include "framework/data/enums.hpp"

/// An offer (libao): a gift pack, the weekly card, the request for a rating or the invitation to share.
/// It sits on the root of the popup.
class libaoView : public Component {
public:
    int id = libao_NONE;  // a libaoType
    std::string sharedUrl;

    void onCreate() override;
    void onFrame() override;

    /// Brings the weekly card up to date and shows it.
    void refreshData();
    /// Collects the weekly card's waiting days.
    void getReward();
    /// Buys a product for real money.
    void buy(int type);
    void hideTransform(Ref<Node> trans);
    /// Opens the game's page.
    void shared();
    /// Goes to the store's rating (pinglun).
    void pinglun();

private:
    Node& panel() const { return node().child(0); }
    void showWhetherBought();

    bool closing_ = false;
};

/// Closes the share popup, and pays the reward for a share when a share service reports one.
class shareView : public Component {
public:
    void close();
    void sharedEnd(bool isSuccess, const std::string& result);
};
