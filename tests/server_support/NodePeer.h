#pragma once

#include "server_support/ChildProcess.h"
#include "server_support/ScratchFolder.h"

namespace test {

/// Runs one of the scripts in tests/support/socketio, whose packages are installed when the tests are built.
inline ChildProcess StartNodePeer(const std::string& script, std::vector<std::string> arguments,
                                  const ScratchFolder& logFolder) {
    arguments.insert(arguments.begin(), {"node", NODE_PEERS_FOLDER "/" + script});
    return {std::move(arguments), logFolder / (script + ".log")};
}

}  // namespace test
