/*
 * Declares the publisher's settings and the functions that turn them, with the player's current
 * state, into lists of fields for the HTTP service.
 */
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "engine/services/Http.h"

// The publisher's forms. It relies on the names and the order of their fields.

namespace game::services {

// Declared only, since the forms take it by reference; a source file that reads its members
// includes the full type.
struct ProductData;

struct PublisherSettings {
    /// Nothing is reported.
    bool isTest = false;
    int Game_ID = 0;
    int Platform_ID = 0;
    std::string Server_ID;
    std::string Op_Game_ID;
    std::string Op_ID;
    int Cooperator_OID = 0;
    int ChannelID = 0;
    std::string packageName;
};
// Makes the members visible to reflection by name. A member added to the struct must be added here
// too, or code that walks the description will pass over it.
BOOST_DESCRIBE_STRUCT(PublisherSettings, (),
                      (isTest, Game_ID, Platform_ID, Server_ID, Op_Game_ID, Op_ID, Cooperator_OID, ChannelID,
                       packageName))

engine::Http::Fields RegistrationForm(const PublisherSettings& publisher);
engine::Http::Fields LoginForm(const PublisherSettings& publisher);
engine::Http::Fields PaymentForm(const PublisherSettings& publisher, const std::string& orderId,
                                 const ProductData& product);
engine::Http::Fields PaymentRelayQuery(const PublisherSettings& publisher, const std::string& orderId,
                                       const std::string& productId, const std::string& price);

}  // namespace game::services
