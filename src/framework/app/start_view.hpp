#pragma once

#include <string>

#include "engine/node.hpp"

class AudioSource;

/// The first screen: loads the save, plays the splash, and lets the player in as a guest or with an account.
class StartView : public Component {
public:
    Ref<Node> imageA;  // the splash: its ground, and the studio's mark that fades in and out on it
    Ref<Node> imageB;
    Ref<Node> underSplash;  // hidden until the splash has gone
    Ref<Node> m_guestTip;
    Ref<Node> m_faceBingTip;  // shown when a cloud download has ended
    Ref<Label> m_downloadResult;
    Ref<Node> m_wxLogin;
    Ref<Node> m_fbLogin;
    Ref<Node> m_guestLogic;
    Ref<AudioSource> m_audio;
    std::string m_br;  // the last cloud body

    void onStart() override;

    /// Plays the splash, or skips it where the login buttons are offered instead.
    void enternBigMap();
    void guestPlay();
    /// Goes on to the map, or for a new player into the first stage.
    void sureGuestTip();
    void closeGuestTip(Ref<Node> panel);
    void wxLogin() { reportLogin("WX"); }
    void keyLogin() { reportLogin("facebook"); }
    void selectGq();
    void FaceBookLogin(const std::string&) {}
    void LoginSuccessLogic(const std::string& result, const std::string& accountid, const std::string& accountType);

    void keyDownload();
    void downLoadDataCallBack(int state, const std::string& data, const std::string& msg);
    /// Applies the downloaded copy, saves and uploads. Throws SaveError for a bad copy, which changes nothing.
    void changeSace();

private:
    void offerLogin();
    void hideSplash();
    void endSplash();
    void reportLogin(const std::string& way);
    void failDownload(const std::string& reason);
};
