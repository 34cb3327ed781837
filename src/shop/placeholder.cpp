// Lets the restaurants link until the shop has bodies of its own.

#include "engine/engine.hpp"
#include "scenes/shop/shop.hpp"
#include "shop/reward_presenter.hpp"
#include "shop/shop_screen.hpp"

// A weak definition gives way to an ordinary one at link time, such as the onCreate in
// reward_presenter.cpp. It still sets `instace`, through which other code reaches the presenter.
[[gnu::weak]] void shopAbout::onCreate() {
    instace = this;
}
[[gnu::weak]] void shopAbout::onFrame() {}
[[gnu::weak]] void shopAbout::watch(Node&, Node&, int) {}
[[gnu::weak]] void shopAbout::showLibao(bool) {}
[[gnu::weak]] void shopAbout::showShared() {}
[[gnu::weak]] void shopAbout::showPinglun() {}
// Throws because it must return a shopView and has none to refer to.
[[gnu::weak]] shopView& shopView::open(const Template&, Node&, int, float) {
    throw std::logic_error("the shop is not built yet");
}
[[gnu::weak]] Node& buildShop(Node& parent) {
    return parent.addChild("shop");
}
[[gnu::weak]] shopAbout& addRewardPresenter(Node& owner, Node&, bool) {
    return owner.add<shopAbout>();
}
