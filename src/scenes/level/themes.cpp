/*
 * Holds the table of what sets the four restaurants apart: type, name, and the decorations of room
 * and counter with their places. registerRestaurants makes a scene from each entry, and the name
 * goes into atlas and music names, so "steak" leads to "steak_tiles" and "music_steak".
 */
#include "scenes/level/themes.hpp"

const std::vector<Theme>& themes() {
    // Gives the third field of a Decoration a readable name; entries without it keep the default,
    // false.
    constexpr bool mirrored = true;
    // Built at the first call and kept until the program ends, so references to its entries stay
    // valid; the scenes' build functions rely on that. Matching pieces are placed at opposite x,
    // such as -322 and 322. An entry that leaves out onCounter, as the steak house does, gets an
    // empty list.
    static const std::vector<Theme> all = {
        {.restaurant = RESTAURANT_TYPE_BINGJILING,
         .name = "parlour",
         .room = {{DECORATION_ONE_HAIBIANFENGJING, {0, 134}},
                  {DECORATION_ONE_SHUMU, {-322, 118}},
                  {DECORATION_ONE_SHUMU, {322, 118}, mirrored},
                  {DECORATION_ONE_YANGSAN, {-432, 116}},
                  {DECORATION_ONE_YANGSAN, {432, 116}, mirrored}},
         .onCounter = {{DECORATION_ONE_TAIMIANZHUANGSHI_3, {-480, 29}},
                       {DECORATION_ONE_TAIMIANZHUANGSHI_3, {480, 29}}}},
        {.restaurant = RESTAURANT_TYPE_NIUPAI,
         .name = "steak",
         .room = {{DECORATION_TWO_ZHUOZI, {0, 122}},
                  {DECORATION_TWO_ZHUANGSHIWU_Left, {-410, 120}},
                  {DECORATION_TWO_ZHUANGSHIWU_Right, {410, 120}}}},
        {.restaurant = RESTAURANT_TYPE_HAIXIAN,
         .name = "seafood",
         .room = {{DECORATION_THR_DENGSHI, {-384, 198}},
                  {DECORATION_THR_DENGSHI, {-128, 198}},
                  {DECORATION_THR_DENGSHI, {128, 198}},
                  {DECORATION_THR_DENGSHI, {384, 198}},
                  {DECORATION_THR_ZHUOZI, {-190, 92}},
                  {DECORATION_THR_ZHUOZI, {190, 92}, mirrored}},
         .onCounter = {{DECORATION_THR_TAIMIAN_left, {-478, 27}}, {DECORATION_THR_TAIMIAN_right, {478, 27}}}},
        // The sushi bar has no kinds of decoration of its own, and fills the places of the seafood deck's.
        {.restaurant = RESTAURANT_TYPE_SHOUSI,
         .name = "sushi",
         .room = {{DECORATION_THR_ZHUOZI, {-262, 96}},
                  {DECORATION_THR_ZHUOZI, {262, 96}, mirrored},
                  {DECORATION_THR_DENGSHI, {-360, 192}},
                  {DECORATION_THR_DENGSHI, {360, 192}}},
         .onCounter = {{DECORATION_THR_TAIMIAN_left, {-478, 27}}, {DECORATION_THR_TAIMIAN_right, {478, 27}}}},
    };
    return all;
}
