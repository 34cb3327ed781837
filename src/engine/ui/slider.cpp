/*
 * Holds a clamped value and shows it as a fill, a handle or both. Touches become values in
 * follow(), and onLayout() turns the value back into a picture, both by way of travel().
 */
#include "engine/ui/slider.hpp"

#include "engine/node.hpp"
#include "engine/ui/image.hpp"

void Slider::setValue(float value) {
    // A maxValue below minValue collapses the range to minValue, and NaN ends there too.
    value = value > minValue ? std::min(value, std::max(minValue, maxValue)) : minValue;
    // The value is stored before the event, so listeners that read value() see the new one.
    if (std::exchange(value_, value) != value) changed(value);
}

float Slider::share() const {
    return maxValue > minValue ? clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
}

void Slider::onCreate() {
    // A bar that only shows a value lets touches through to what it lies on.
    node().takesTouches = interactable;
}

float Slider::travel() const {
    // The handle's middle moves over the track less the handle's length: on a track of 200 a
    // handle of 40 travels 160, up to 80 either side of the centre.
    return node().size()[vertical] - (handle ? handle->size()[vertical] : 0);
}

void Slider::onLayout() {
    if (fill) {
        fill->fill = vertical ? Image::Fill::Vertical : Image::Fill::Horizontal;
        fill->fillAmount = share();
    }
    if (!handle) return;
    Vec2 place = node().rect().center();
    place[vertical] += (share() - 0.5f) * travel();
    handle->setPosition(place);
}

void Slider::follow(const Touch& touch) {
    if (!interactable || travel() <= 0) return;
    const Vec2 fromMiddle = node().fromCanvas(touch.position) - node().rect().center();
    // Undoes the placing in onLayout(); setValue() clamps touches beyond the ends.
    setValue(mix(minValue, maxValue, fromMiddle[vertical] / travel() + 0.5f));
}
