#pragma once

#include <vector>

#include "engine/component.hpp"

/// Marks the veil of a dialog, which darkens and stops everything drawn before it.
class DialogVeil : public Component {
public:
    void onCreate() override;
    void onDestroy() override;

    /// Shown and darkening, and drawn after the node, which it does not hold.
    bool covers(const Node& below) const;

    static const std::vector<DialogVeil*>& all() { return all_; }

private:
    static inline std::vector<DialogVeil*> all_;
};

/// Keeps a close button out of sight while a dialog is open over its own, so that the player sees one at a time: that
/// of the dialog on top. It comes back when that dialog closes.
class StepsAsideForDialogs : public Component {
public:
    void onLayout() override;

private:
    bool aside_ = false;
    float opacity_ = 1;
};
