/*
 * Derives the names under which the current account is known to the cloud, joining account id and
 * bundle id so that each game has its own key.
 */
#include "framework/services/cloud_account.hpp"

#include "framework/app/app_controller.hpp"
#include "framework/services/encoding.hpp"
#include "platform/services.hpp"

std::string cloudAccountKey() {
    // The 16 digest bytes become 24 characters, fewer once slashes are erased.
    std::string key = base64(md5(app().m_accountId + platform::services().app.bundleId));
    std::erase(key, '/');  // The key is also a file name.
    return key;
}

HttpUtils::Query cloudQuery() {
    return {{"platom", app().m_platForm},
            {"accountType", app().m_accountType},
            {"accountid", app().m_accountId},
            {"game", platform::services().app.bundleId},
            {"md5", cloudAccountKey()}};
}
