/*
 * Loads the configuration once, derives its version record and serves both to signed-in players
 * from memory. The text that is hashed for the version is the same text that is served, so the two
 * can't disagree. A changed file shows only after `ServeCatalogue` has run again.
 */
#include "server/backend/Catalogue.h"

#include "base/Files.h"
#include "base/Product.h"
#include "protocol/BackendOperations.h"
#include "protocol/configuration/Validator.h"
#include "server/Context.h"
#include "server/Crypto.h"
#include "server/ServerOptions.h"
#include "server/backend/Api.h"

namespace server {
namespace {

/// Few enough for a positive int.
constexpr size_t kVersionHexDigits = 7;

// An unreadable or faulty file throws here, before either route is added.
std::string LoadConfiguration(const ServerOptions& options) {
    const std::string path =
        options.configurationFile.empty() ? base::AssetPath(protocol::kConfigurationAsset) : options.configurationFile;
    const auto text = base::ReadFile(path);
    if (!text) throw std::runtime_error("Cannot read " + path);
    if (const auto fault = protocol::FindConfigurationFault(*text)) throw std::runtime_error(path + ": " + *fault);
    return base::JsonDocument(*text).Root().Dump();
}

// The version is derived from the content, so nobody can forget to raise it and every server agrees on it.
protocol::VersionRecord Announce(const std::string& configuration, const ServerOptions& options) {
    // Hash digits "00000ff" would give 255, and seven digits reach at most 268435455, where eight
    // could pass the limit of a 32-bit int and make `stoi` throw. A later configuration may get a
    // lower number, so versions tell difference, not order.
    return {.currentVersion = std::stoi(Hash(configuration).substr(0, kVersionHexDigits), nullptr, 16),
            .storeVersion = options.storeVersion.empty() ? std::string(base::ProductVersion()) : options.storeVersion,
            .connectionTime = options.pollSeconds,
            .currentVersion_FCM = options.pushVersion};
}

std::shared_ptr<const protocol::Documents> OneDocument(std::string json) {
    return std::make_shared<protocol::Documents>(protocol::Documents{{base::RawJson{std::move(json)}}});
}

}  // namespace

void ServeCatalogue(const Context& context) {
    const std::string text = LoadConfiguration(context.options);
    const auto versions = OneDocument(base::ToJson(Announce(text, context.options)));
    const auto configuration = OneDocument(text);

    // The handlers share ownership of the documents, which therefore outlast this function. An
    // unknown name or key gets an empty result, not a refusal.
    context.api.Reads<protocol::QueryCollection>([versions](Sql&, const Caller&, const auto& request) {
        return request.name == protocol::kVersionCollection ? *versions : protocol::Documents{};
    });
    context.api.Reads<protocol::GetCatalogueMetadata>([configuration](Sql&, const Caller&, const auto& request) {
        return request.key == protocol::kConfigurationKey ? *configuration : protocol::Documents{};
    });
}

}  // namespace server
