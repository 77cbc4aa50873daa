#pragma once

#include <string>
#include <string_view>

namespace server {

struct Context;

/// Every account's picture: a rosette whose colours and petals follow from the id. Opponents fetch it too, so it
/// needs no login.
void ServePictures(const Context& context);

std::string PicturePath(std::string_view socialId);

}  // namespace server
