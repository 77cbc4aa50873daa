// The JSON bodies of the backend's operations as the server reads them, and of their replies as the game reads them.
// The first byte picks the record. What was read is written again, and that text must read back to itself.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "base/Json.h"
#include "protocol/BackendOperations.h"
#include "protocol/Errors.h"
#include "protocol/FriendOperations.h"
#include "protocol/SocialOperations.h"

namespace {

using namespace protocol;

using Bodies =
    std::tuple<LoginWithDevice, UnlinkDevice, GetPlayerDetails, SetDisplayName, QueryCollection, GetCatalogueMetadata,
               GetAttachment, SetPlayerData, RedeemReceipt, LoginWithSocialToken, LinkSocialAccount, ListFriends,
               ListFriendEntries, GetFriendAttachment, SocialSignIn, SocialSignOut, AllowFriends, QueryGraph, Invite,
               ListInvitations, DeclineInvitation, Login, PlayerDetails, Attachment, Documents, VersionRecord, Friends,
               FriendEntries, SocialIdentity, SocialLogin, GraphPeople, GraphProfile, InvitationOutcome, Error,
               // A friend's record, before its device is blanked.
               std::map<std::string, base::RawJson>>;

template <class Body>
void ReadBody(std::string_view text) {
    const auto body = base::TryFromJson<Body>(text);
    if (!body) return;
    const std::string written = base::ToJson(*body);
    const auto again = base::TryFromJson<Body>(written);
    if (!again || base::ToJson(*again) != written) std::abort();
}

template <size_t... index>
void ReadBody(size_t choice, std::string_view text, std::index_sequence<index...>) {
    ((choice == index ? ReadBody<std::tuple_element_t<index, Bodies>>(text) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    constexpr size_t kCount = std::tuple_size_v<Bodies>;
    ReadBody(data[0] % kCount, text, std::make_index_sequence<kCount>());
    return 0;
}
