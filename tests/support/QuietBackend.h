/*
 * Gives the backend's requests empty bodies: the arguments are dropped and the Answer is never
 * used, for success or for failure. Code that waits for a reply therefore stays in its waiting
 * state, which lets tests observe that state or run without a server. A subclass overrides just
 * the requests its test needs.
 */
#pragma once

#include "engine/services/Backend.h"

namespace support {

/// A backend that takes every call and never answers; a test overrides what it speaks for.
class QuietBackend : public engine::Backend {
public:
    void Connect(std::string) override {}
    void LoginWithDevice(const DeviceLogin&, Answer<Login>) override {}
    void LoginWithSocialToken(std::string, Answer<Login>) override {}
    void LinkSocialAccount(std::string, Answer<SocialIdentity>) override {}
    void UnlinkDevice(const DeviceLogin&, Answer<>) override {}
    void GetPlayerDetails(Answer<PlayerDetails>) override {}
    void SetDisplayName(std::string, Answer<PlayerDetails>) override {}
    void QueryCollection(std::string, Answer<Documents>) override {}
    void GetCatalogueMetadata(std::string, Answer<Documents>) override {}
    void GetAttachment(std::string, Answer<std::string>) override {}
    void SetPlayerData(Save, Answer<>) override {}
    void RedeemReceipt(std::string, Answer<>) override {}
    void ListFriends(Answer<std::vector<Friend>>) override {}
    void ListFriendEntries(std::string, Answer<std::vector<FriendEntry>>) override {}
    void GetFriendAttachment(std::string, std::string, Answer<std::string>) override {}
    // Returns directly instead of through an Answer; the empty optional reports no fault, whatever
    // the argument.
    std::optional<std::string> FindConfigurationFault(std::string_view) const override { return {}; }
};

}  // namespace support
