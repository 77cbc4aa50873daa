/*
 * An interface for signing in with an Apple account: `Login` reports through its callback, and
 * either error text in the result makes it a failure.
 */
#pragma once

#include <functional>
#include <string>

namespace engine {

/// Only Apple's platforms provide it.
class AppleSignIn {
public:
    struct Result {
        bool IsSuccess() const { return error.empty() && userInfoError.empty(); }

        std::string userId;
        std::string displayName;
        std::string error;
        std::string userInfoError;
    };

    virtual ~AppleSignIn() = default;

    virtual void Login(std::function<void(const Result&)> done) = 0;
};

}  // namespace engine
