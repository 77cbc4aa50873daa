#include "server/social/Social.h"

#include "server/Context.h"
#include "server/social/Invitations.h"
#include "server/social/Pictures.h"
#include "server/social/SignIn.h"
#include "server/social/SocialLogins.h"
#include "server/storage/Database.h"

namespace server {
namespace {

// Each statement is one literal written over several lines.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const Database::SchemaVersion kVersion1 = {
    "CREATE TABLE social_accounts (id TEXT PRIMARY KEY, name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE, "
    "password_hash TEXT NOT NULL, allows_friends BIGINT NOT NULL, created BIGINT NOT NULL)",
    "CREATE TABLE social_tokens (token_hash TEXT PRIMARY KEY, social_id TEXT NOT NULL REFERENCES social_accounts, "
    "created BIGINT NOT NULL)",
    "CREATE TABLE social_links (social_id TEXT PRIMARY KEY REFERENCES social_accounts, "
    "player_id TEXT NOT NULL UNIQUE REFERENCES players)",
    // A friendship is a row in each direction.
    "CREATE TABLE social_invitations (from_id TEXT NOT NULL REFERENCES social_accounts, "
    "to_id TEXT NOT NULL REFERENCES social_accounts, created BIGINT NOT NULL, PRIMARY KEY (from_id, to_id))",
    "CREATE INDEX social_invitations_by_receiver ON social_invitations (to_id)",
};
// NOLINTEND(bugprone-suspicious-missing-comma)

}  // namespace

void ServeSocial(const Context& context) {
    context.database.Migrate("social", {kVersion1});
    ServeSignIn(context);
    ServePictures(context);
    ServeInvitations(context);
    ServeSocialLogins(context);
}

}  // namespace server
