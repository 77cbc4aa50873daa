#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace protocol {

enum class ErrorCode {
    BadRequest = 1001,
    WrongGameToken = 1002,
    NotSignedIn = 1003,
    NotFound = 1004,
    TooLarge = 1005,
    ServerFault = 1006,
    TooManyAttempts = 1007,
    Forbidden = 1008,
    /// The player's saved data holds as many keys or bytes as it may.
    StorageFull = 1009,
    /// The server has more sign-ins waiting than it takes; this one may be sent again shortly.
    Busy = 1010,
    BadCredentials = 2001,
    NameTaken = 2002,
    SocialAccountTaken = 2004,
    UnknownName = 2005,
    OwnName = 2006,
    TooManyInvitations = 2007,
    NoRecord = 7003,
    /// A save started from a record that another device's save has since replaced.
    RecordChanged = 7004,
    ReceiptOfAnotherPlayer = 8001,
    ReceiptAlreadyGranted = 8002,
};

/// The body of every reply whose status is not 200.
struct Error {
    ErrorCode code = ErrorCode::ServerFault;
    std::string description;
};
BOOST_DESCRIBE_STRUCT(Error, (), (code, description))

}  // namespace protocol
