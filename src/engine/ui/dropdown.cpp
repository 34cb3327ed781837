#include "engine/ui/dropdown.hpp"

#include "engine/ui/label.hpp"

void Dropdown::setValue(int value) {
    value = std::clamp(value, 0, std::max(0, int(options.size()) - 1));
    if (std::exchange(value_, value) == value) return;
    showCaption();
    changed(value);
}

void Dropdown::showCaption() {
    if (caption && !options.empty()) caption->setText(options.at(value_));
}

void Dropdown::onTap(const Touch&) {
    if (list_) return list_->destroy();
    list_ = node().addChild("options");
    for (int i = 0; i < int(options.size()); ++i) {
        Node& row = instantiate(rowTemplate, *list_);
        row.name = "option" + std::to_string(i);
        row.setPosition(Vec2(0, -node().size().y / 2 - (i + 0.5f) * row.size().y)).onTap(*this, &Dropdown::choose, i);
        if (Label* label = row.findBelow<Label>()) label->setText(options[i]);
    }
}

void Dropdown::choose(int value) {
    list_->destroy();
    setValue(value);
}
