#include "server/social/Social.h"

#include "server/Clock.h"
#include "server/Context.h"
#include "server/Log.h"
#include "server/social/Invitations.h"
#include "server/social/Pictures.h"
#include "server/social/SignIn.h"
#include "server/social/SocialLogins.h"
#include "server/storage/Database.h"
#include "server/storage/Sql.h"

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
// An access token knows when it was given, in microseconds, so that an account keeps only the newest, and when it was
// last used, so that one left unused ends. Those from before are ordered by when they were made, and count as used
// when this version first starts; an account that holds more keeps its newest ten.
const Database::SchemaVersion kVersion2 = {
    "ALTER TABLE social_tokens ADD COLUMN issued BIGINT NOT NULL DEFAULT 0",
    "ALTER TABLE social_tokens ADD COLUMN used BIGINT NOT NULL DEFAULT 0",
    "UPDATE social_tokens SET issued = created * 1000000",
    "DELETE FROM social_tokens WHERE token_hash IN (SELECT token_hash FROM (SELECT token_hash, ROW_NUMBER() OVER "
    "(PARTITION BY social_id ORDER BY issued DESC, token_hash DESC) AS position FROM social_tokens) AS ranked "
    "WHERE position > 10)",
    "CREATE INDEX social_tokens_by_account ON social_tokens (social_id, issued)",
    "CREATE INDEX social_tokens_by_use ON social_tokens (used)",
};
// NOLINTEND(bugprone-suspicious-missing-comma)

}  // namespace

void ServeSocial(const Context& context) {
    context.database.Migrate("social", {kVersion1, kVersion2});
    // Queued before any request can come, and cheap once done: none is left at 0 after the first start.
    context.database.Run(
        [](Sql& sql) { sql.Execute("UPDATE social_tokens SET used = ? WHERE used = 0", UnixSeconds()); },
        [](std::exception_ptr failure) {
            if (failure) Log().error("The access tokens from before could not be dated");
        });
    ServeSignIn(context);
    ServePictures(context);
    ServeInvitations(context);
    ServeSocialLogins(context);
}

}  // namespace server
