/*
 * Builds the gift code dialog, with a swaying gift, a prompt, a field for the code and a button to
 * redeem it, and returns its root.
 */
#include "rewards/gift_code.hpp"

#include "framework/data/constants.hpp"
#include "scenes/rewards/parts.hpp"
#include "scenes/rewards/rewards.hpp"

Node& buildGiftCode(Node& map) {
    const auto [root, body] =
        ui::dialog(map, "giftCodeView", {.titleText = localised("Gift Code", "兑换码"), .size = {460, 380}});
    // The component goes on the root here, not on the body as in buildDailyTasks, so its own node
    // is the one that is returned.
    root.add<activeCodeView>();
    parts::halo(body, {0, 80}, 150);
    ui::image(body, "btn_join", {.sprite = "UI/rewards/gift", .at = {0, 84}}).idleMotion = IdleMotion{.sway = 4};
    ui::label(body, "des",
              {.text = localised("Got a code? Trade it for coins!", "输入兑换码即可领取金币！"),
               .at = {0, 6},
               .size = {400, 30}});
    ui::inputField(body, "input", {.key = key_enter_code, .at = {0, -46}, .size = {350, 52}, .fontSize = 24});
    ui::button(body, "btn_active", {.text = localised("Redeem", "兑换"), .at = {0, -122}, .size = {190, 58}});
    ui::closeButton(body, "btn_close");
    return root;
}
