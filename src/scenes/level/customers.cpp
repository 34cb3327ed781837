/*
 * Turns two tables of characters into templates and gives them to the level, ordinary guests and
 * special ones in separate lists. No customer is built at that point: calling a template makes the
 * rig, adds a roleLogic with its animations, clips and tokens, and finally adds the props of its
 * special type.
 */
#include "engine/audio_source.hpp"
#include "level/customer.hpp"
#include "level/level_controller.hpp"
#include "scenes/level/parts.hpp"

namespace {

/// Long enough for a bill to reach the goal before the seat is empty, which may end the stage.
constexpr float payingTime = 1.8f;
constexpr float photoTime = 2.5f;

// An entry that names only a skin and a voice becomes an ordinary guest who gives thanks with
// "happy".
struct Character {
    const char* skin;
    const char* voice;
    const char* thanks = "happy";
    specialCustomer kind = SPECIALCUSTOMER_NONE;
};

constexpr Character guests[] = {
    {"guest1", "Woman"}, {"guest2", "Child"}, {"guest3", "Child"}, {"guest4", "Man"},
    {"guest5", "Woman"}, {"guest6", "Man"},   {"guest7", "Woman"}, {"guest8", "Woman"},
};
constexpr Character specialGuests[] = {
    {"scientist", "Man", "invent", SPECIALCUSTOMER_KEXUEJIA},
    {"oldMan", "Man", "happy", SPECIALCUSTOMER_LAOREN},
    {"guitarist", "Man", "strum", SPECIALCUSTOMER_JITA},
    {"dancer", "Woman", "happy", SPECIALCUSTOMER_WUDAOJIA},
    {"photographer", "Man", "photo", SPECIALCUSTOMER_SHEYINGSHI},
    {"bigEater", "Man", "feast", SPECIALCUSTOMER_PANGZI},
    {"santa", "Man", "gift", SPECIALCUSTOMER_SHENGDANLAOREN},
};

Template token(const char* name, float size) {
    // The lambda keeps the bare name pointer, so the text must outlive the template, as a string
    // literal does. The name also picks the picture: "coin" gives UI/icon/coin.
    return [=](Node& parent) -> Node& { return ui::icon(parent, name, std::string("UI/icon/") + name, {0, 0}, size); };
}

void giveVoice(roleLogic& customer, const char* sound, bool loop) {
    auto& source = customer.node().add<AudioSource>();
    source.clip = sound;
    source.loop = loop;
    // Starts disabled, so that making a customer does not set off the sound; customer.voice is the
    // handle for switching it on.
    source.setEnabled(false);
    customer.voice = source;
}

void addSantasBonus(Node& santa) {
    Node& bonus = ui::group(santa, "moneyTx", {.at = {0, 178}}).hide();
    bonus.idleMotion = IdleMotion{.pulse = 0.1f, .period = 0.5f};
    ui::icon(bonus, "coin", "UI/icon/coin", {-22, 0});
    ui::label(bonus, "Text", {.text = "×2", .at = {20, 0}, .fontSize = 32, .ink = ui::Ink::Gold});
}

void addProps(roleLogic& customer) {
    switch (customer.m_curSpecialType) {
        case SPECIALCUSTOMER_LAOREN: return giveVoice(customer, "audio/loop_snore", true);
        case SPECIALCUSTOMER_SHENGDANLAOREN: return addSantasBonus(customer.node());
        case SPECIALCUSTOMER_SHEYINGSHI:
            // Replaces the payingTime set by templateOf, giving the photographer 2.5 instead of
            // 1.8.
            customer.m_getAllFoodWaitTimer = photoTime;
            return giveVoice(customer, "audio/au_Camera", false);
        default: return;
    }
}

Template templateOf(const Character& character) {
    // The character is captured by reference and read at each call, so it must outlive the
    // template. The entries of the two constexpr tables do; a temporary would not.
    return [&character](Node& parent) -> Node& {
        Node& node = ui::rig(parent, character.skin,
                             {.rig = "customer", .skin = character.skin, .scale = engine().scene().canvasScale});
        auto& customer = node.add<roleLogic>();
        customer.m_skele = node.rig();
        customer.m_curSpecialType = character.kind;
        customer.m_moveAnimName = "move";
        customer.m_getAllFoodAnim = character.thanks;
        customer.m_getAllFoodWaitTimer = payingTime;
        customer.m_getAllFoodClip = std::string("au_Happy") + character.voice;
        customer.m_AngryClip = std::string("au_Angry") + character.voice;
        customer.moneyItem = token("coin", 34);
        customer.panziItem = token("plate", 44);
        customer.likeItem = token("like", 40);
        // Has to follow the assignments above: it switches on m_curSpecialType and may overwrite
        // m_getAllFoodWaitTimer.
        addProps(customer);
        return node;
    };
}

}  // namespace

void castCustomers(canting& level) {
    for (const Character& guest : guests) level.m_normalRole.push_back(templateOf(guest));
    for (const Character& guest : specialGuests) level.m_specialCus.push_back(templateOf(guest));
}
