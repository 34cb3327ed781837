/*
 * Holds the recipe books of the four restaurants and looks dishes up in them. A book starts as a
 * list of names and layers, which numbered turns into Food records. recipeBook hands out a whole
 * book, and dishMadeOf searches one for an exact list of ingredients. Stations use that search
 * while they are being built, so a dish missing from a book can stop a kitchen from being built at
 * all.
 */
#include "scenes/kitchen/recipes.hpp"

#include <algorithm>
#include <stdexcept>

namespace {

struct Recipe {
    std::string name;
    std::vector<int> layers;
};

/// Customers' orders name dishes by position, so new dishes go at the end of a book.
std::vector<Food> numbered(const std::vector<Recipe>& recipes) {
    std::vector<Food> book;
    // The size is read before the record is added, so the first dish gets id 0 and each id equals
    // its index.
    for (const auto& [name, layers] : recipes) book.push_back({name, int(book.size()), layers, {}});
    return book;
}

/// Every base with every extra on top of it.
std::vector<Recipe> combined(const std::vector<Recipe>& bases, const std::vector<Recipe>& extras) {
    std::vector<Recipe> recipes;
    for (const Recipe& base : bases) {
        for (const Recipe& extra : extras) {
            // The extra's layers go above the base's. Extras vary fastest: with 5 of them, base b
            // and extra e land at 5 * b + e, counted from 0.
            Recipe& recipe = recipes.emplace_back(Recipe{base.name + extra.name, base.layers});
            recipe.layers.insert(recipe.layers.end(), extra.layers.begin(), extra.layers.end());
        }
    }
    return recipes;
}

/// The tutorial hands out dishes 1, 2 and 4.
std::vector<Food> parlourBook() {
    // By position, dishes 1, 2 and 4 are the strawberry sundae, the kiwi sundae and the strawberry
    // sundae with chips. The empty cup, last with id 17, has to stay as well: addCup looks it up
    // through addBase, which would throw without it.
    constexpr int cup = FOODTYPE_BINGJILINGBEI, scoop = FOODTYPE_BINGJILING;
    constexpr int strawberry = FOODTYPE_CAOMEIJIANG, kiwi = FOODTYPE_MIHOUTAOJIANG, grape = FOODTYPE_PUTAOJIANG;
    constexpr int chips = FOODTYPE_QIAOKELISUI, marshmallow = FOODTYPE_MIANHUATANG, cherry = FOODTYPE_YINGTAO;
    return numbered({
        {"cone", {FOODTYPE_YUANTONGBINGJILING}},
        {"strawberry sundae", {cup, scoop, strawberry}},
        {"kiwi sundae", {cup, scoop, kiwi}},
        {"grape sundae", {cup, scoop, grape}},
        {"strawberry sundae with chips", {cup, scoop, strawberry, chips}},
        {"kiwi sundae with chips", {cup, scoop, kiwi, chips}},
        {"grape sundae with chips", {cup, scoop, grape, chips}},
        {"strawberry sundae with marshmallow", {cup, scoop, strawberry, marshmallow}},
        {"kiwi sundae with marshmallow", {cup, scoop, kiwi, marshmallow}},
        {"grape sundae with marshmallow", {cup, scoop, grape, marshmallow}},
        {"strawberry sundae with a cherry", {cup, scoop, strawberry, cherry}},
        {"kiwi sundae with a cherry", {cup, scoop, kiwi, cherry}},
        {"grape sundae with a cherry", {cup, scoop, grape, cherry}},
        {"ice cream", {cup, scoop}},
        {"ice cream with chips", {cup, scoop, chips}},
        {"ice cream with marshmallow", {cup, scoop, marshmallow}},
        {"ice cream with a cherry", {cup, scoop, cherry}},
        {"empty cup", {cup}},
    });
}

std::vector<Food> steakHouseBook() {
    // In the steaks the sauce comes before the corn and the onion comes last. The order counts in
    // dishMadeOf: {steak, pepper, corn} is dish 4, while {steak, corn, pepper} is not found.
    constexpr int steak = FOODTYPE_NIUPAI, corn = FOODTYPE_YUMI, onion = FOODTYPE_YANGCONG;
    constexpr int pepper = FOODTYPE_HEIJIAOZHI, mustard = FOODTYPE_JIEMOJIANG;
    constexpr int pasta = FOODTYPE_YIMIAN, meatSauce = FOODTYPE_YIDALIROU, bacon = FOODTYPE_PEIGEN;
    return numbered({
        {"red wine", {FOODTYPE_HONGJIU}},
        {"steak", {steak}},
        {"steak with corn", {steak, corn}},
        {"pepper steak", {steak, pepper}},
        {"pepper steak with corn", {steak, pepper, corn}},
        {"steak with onion", {steak, onion}},
        {"steak with corn and onion", {steak, corn, onion}},
        {"pepper steak with onion", {steak, pepper, onion}},
        {"pepper steak with corn and onion", {steak, pepper, corn, onion}},
        {"mustard steak", {steak, mustard}},
        {"mustard steak with corn", {steak, mustard, corn}},
        {"mustard steak with onion", {steak, mustard, onion}},
        {"mustard steak with corn and onion", {steak, mustard, corn, onion}},
        {"pasta", {pasta}},
        {"meat pasta", {pasta, meatSauce}},
        {"pasta with bacon", {pasta, bacon}},
        {"meat pasta with bacon", {pasta, meatSauce, bacon}},
        {"pepper pasta", {pasta, pepper}},
        {"pepper pasta with bacon", {pasta, pepper, bacon}},
    });
}

/// The stock comes first, because it is drawn under the catch.
std::vector<Food> seafoodBook() {
    constexpr int fish = FOODTYPE_HAIYU, lobster = FOODTYPE_LONGXIA;
    constexpr int tomato = FOODTYPE_FANQIETANGDI, cream = FOODTYPE_NONGTANGTANGDI;
    const std::vector<Recipe> bowls{
        {"fish", {fish}},       {"tomato fish", {tomato, fish}},       {"cream fish", {cream, fish}},
        {"lobster", {lobster}}, {"tomato lobster", {tomato, lobster}}, {"cream lobster", {cream, lobster}},
    };
    // The empty garnish keeps each plain bowl in the book. A sixth garnish would shift the ids
    // after the first bowl, moving tomato fish from 6 to 7; a dish added at the end of the
    // finished list shifts none.
    const std::vector<Recipe> garnishes{
        {"", {}},
        {" with carrot", {FOODTYPE_HULUOBO}},
        {" with broccoli", {FOODTYPE_XILANHUA}},
        {" with lemon", {FOODTYPE_NINGMENG}},
        {" with sauce", {FOODTYPE_HAIXIANJIANG}},
    };
    std::vector<Recipe> recipes = combined(bowls, garnishes);
    // The juice takes id 0 and moves the 30 combined dishes up by one: cream lobster with lemon is
    // 5 * 5 + 3 + 1 = 29.
    recipes.insert(recipes.begin(), {"melon juice", {FOODTYPE_XIGUAZHI}});
    return numbered(recipes);
}

std::vector<Food> sushiBook() {
    // Rice with seaweed is listed as dish 2 because three toppings go on it. Wasabi appears only
    // in dishes without seaweed.
    constexpr int rice = FOODTYPE_MIFAN, seaweed = FOODTYPE_ZICAI, wasabi = FOODTYPE_JIEMO;
    constexpr int salmon = FOODTYPE_SANWENYU, tuna = FOODTYPE_JINQIANGYU, shrimp = FOODTYPE_TIANXIA;
    return numbered({
        {"miso soup", {FOODTYPE_DOUFUTANG}},
        {"rice", {rice}},
        {"wrapped rice", {rice, seaweed}},
        {"salmon roe sushi", {rice, seaweed, FOODTYPE_YUZI}},
        {"sea urchin sushi", {rice, seaweed, FOODTYPE_HAIDAN}},
        {"crab roe sushi", {rice, seaweed, FOODTYPE_XIEZAI}},
        {"salmon sushi", {rice, salmon}},
        {"tuna sushi", {rice, tuna}},
        {"shrimp sushi", {rice, shrimp}},
        {"rice with wasabi", {rice, wasabi}},
        {"salmon sushi with wasabi", {rice, salmon, wasabi}},
        {"tuna sushi with wasabi", {rice, tuna, wasabi}},
        {"shrimp sushi with wasabi", {rice, shrimp, wasabi}},
    });
}

}  // namespace

const std::vector<Food>& recipeBook(RestaurantType restaurant) {
    // The books are built on the first call and kept from then on, so the references stay valid.
    // Their order has to follow the RestaurantType values from RESTAURANT_TYPE_BINGJILING on; a
    // type outside the four throws std::out_of_range.
    static const std::array books{parlourBook(), steakHouseBook(), seafoodBook(), sushiBook()};
    return books.at(restaurant - RESTAURANT_TYPE_BINGJILING);
}

int dishMadeOf(RestaurantType restaurant, const std::vector<int>& ingredients) {
    const std::vector<Food>& book = recipeBook(restaurant);
    // The lists are compared whole, so a dish with one more layer does not match.
    const auto dish = std::ranges::find(book, ingredients, &Food::needFood);
    if (dish == book.end()) throw std::out_of_range("the recipe book has no such dish");
    return dish->foodId;
}
