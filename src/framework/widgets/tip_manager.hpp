#pragma once

#include <string>

#include "engine/node.hpp"

/// Shows simple dialogs. A template has "bg/tip/Text" and the buttons "sure", "yes" and "no" anywhere in it; the icon
/// form also has "icon" and "num".
class tipManager : public Component {
public:
    enum tipButtonType : int { TIPBUT_NONE = -1, TIPBUT_SURE, TIPBUT_YESNO, TIPBUT_MAX };
    enum tipAnimEnter : int { ANIM_ENTER_NONE = -1, ANIM_ENTER_SCALE, ANIM_ENTER_MOVEY, ANIM_ENTER_MAX };
    enum tipAnimLeave : int { LEAVE_NONE = -1, LEAVE_SCALE, LEAVE_MOVEY, LEAVE_MAX };

    static inline Ref<tipManager> instance;

    Template m_textDialog;
    Template m_iconDialog;
    Ref<Node> m_dialog;  // the one shown last
    // Called when a dialog has left after "yes".
    Callback<> m_leaveEventOne;
    Callback<int> m_levaEventInt;
    int m_eventNum = -1;
    float m_animTime = 0.5f;

    void showAnim(const std::string& text, tipButtonType buttons, tipAnimEnter enter, tipAnimLeave leave);
    void showAnim(const std::string& text, const std::string& icon, int number, tipButtonType buttons,
                  tipAnimEnter enter, tipAnimLeave leave);

    void onCreate() override { instance = this; }

private:
    void open(const Template& form, const std::string& text, tipButtonType buttons);
    void animateIn(tipAnimEnter enter, tipAnimLeave leave);
    void animateOut(Ref<Node> dialog, tipAnimLeave leave, bool confirmed);
    void confirm(Ref<Node> dialog);
    Node& part(const std::string& name) const;
};
