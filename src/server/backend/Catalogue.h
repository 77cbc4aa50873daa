#pragma once

namespace server {

struct Context;

/// The configuration document and the version record that announces it. Throws when the document is bad.
void ServeCatalogue(const Context& context);

}  // namespace server
