#pragma once

#include <string>

#include "engine/node.hpp"

class InputField;

/// The popup that redeems a typed gift code at the server. Closing it drops a request that is under way.
class activeCodeView : public Component {
public:
    void onStart() override;

private:
    void close();
    /// The picture of the gift answers a tap with a click, and leads nowhere.
    void keyGoQQ();
    /// Sends the code, one request at a time.
    void getGift();
    std::string query() const;
    void activeCodeCallBack(int state, const std::string& data);

    Ref<Node> m_bg;
    Ref<InputField> m_input;
    std::string m_url;
    std::string m_code;
    bool isRequesting = false;
};
