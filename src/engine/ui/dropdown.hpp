#pragma once

#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/touch.hpp"

/// A choice among texts. A tap unfolds one row for each option under the node.
class Dropdown : public TouchHandler {
public:
    std::vector<std::string> options;
    Ref<Label> caption;
    /// Builds a row with a label somewhere in it.
    Template rowTemplate;
    Event<int> changed;

    int value() const { return value_; }
    void setValue(int value);

    void onStart() override { showCaption(); }
    void onTap(const Touch& touch) override;

private:
    void showCaption();
    void choose(int value);

    int value_ = 0;
    Ref<Node> list_;
};
