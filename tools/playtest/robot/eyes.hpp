#pragma once

#include <map>
#include <vector>

#include "engine/node.hpp"

class Hand;

using Ingredients = std::vector<int>;

/// What the robot knows of a restaurant at one moment.
struct Glance {
    struct Dish {
        Node* node;
        Ingredients ingredients;
        bool safeToTap;  ///< A tap now would not count as a double tap.
    };
    struct Cooking {
        Node* node;
        int base;
        bool done, aboutToBurn, burnt;
    };
    /// A cone, a glass or a bowl of soup.
    struct Side {
        Node* node;
        int dish;
    };
    /// Where raw food is put on the heat.
    struct Tray {
        Node* node;
        int base;
        bool hasRoom;
    };

    std::vector<int> orders;   ///< The dishes still wanted, the earliest customer's first.
    std::vector<Dish> plated;  ///< In the order in which they are offered ingredients.
    std::vector<int> freePlaces;
    std::vector<Cooking> cooking;
    std::vector<Side> sides;
    std::vector<Tray> trays;
    std::map<int, Node*> supplies;     ///< By ingredient: what would give some at a tap.
    std::vector<Node*> emptyMachines;  ///< A tap would refill them.
    Node* idleJuicer = nullptr;        ///< It has an empty place to fill.
};

/// Reads the running stage. News, such as an order or a steak that is done, reaches it a reaction time late.
class Eyes {
public:
    explicit Eyes(Hand& hand);

    Glance look();

private:
    void findStations(Node& node);
    /// Whether something that is so now has been so for long enough to be acted on.
    bool noticed(const void* thing);

    void readOrders(Glance& glance);
    void readPlates(Glance& glance);
    void readFood(Node& node, Glance& glance);
    void readStation(Node& station, Glance& glance);
    void readMachine(Node& machine, int ingredient, int portions, bool refilling, Glance& glance);

    Hand& hand_;
    Ref<Node> kitchen_, plates_;
    std::vector<Ref<Node>> stations_;
    std::map<const void*, double> noticedAt_, stillThere_;
};
