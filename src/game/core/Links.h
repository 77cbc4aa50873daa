/*
 * Carries the addresses as plain strings, along with the link that opens a support mail.
 */
#pragma once

#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

namespace game::core {

/// The publisher's addresses, from assets/data/links.json.
struct Links {
    static Links Load();

    std::string SupportMailUrl(std::string_view subject, std::string_view body) const;

    std::string storePage;
    std::string supportMail;
    std::string socialPage;
    std::string privacyPolicy;
    std::string termsOfService;
};
// Boost.Describe sees only the members listed here, so a new field must be added too.
BOOST_DESCRIBE_STRUCT(Links, (), (storePage, supportMail, socialPage, privacyPolicy, termsOfService))

}  // namespace game::core
