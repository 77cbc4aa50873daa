/*
 * Answers picture requests by turning the account id into one of the rosette designs, which a
 * single painter thread draws on first use and keeps. The finished picture is posted back to the
 * io context, where the response is sent.
 */
#include "server/social/Pictures.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include "base/Strings.h"
#include "protocol/SocialIds.h"
#include "protocol/SocialOperations.h"
#include "server/Context.h"
#include "server/http/Router.h"
#include "server/social/Rosette.h"

namespace server {
namespace {

/// Draws each design once, away from the network thread.
class Gallery {
public:
    explicit Gallery(boost::asio::io_context& io) : io(io) {}

    void Serve(const HttpRequest& request, Respond respond) {
        const auto id = request.query.find("id");
        if (id == request.query.end() || !protocol::IsSocialId(id->second)) {
            throw Refusal(protocol::ErrorCode::NotFound, "No such picture");
        }
        // Ids share designs by remainder: 1000 and 1192 both give design 40.
        const int design = static_cast<int>(base::ParseNumber<std::uint64_t>(id->second).value() % kRosetteDesigns);
        boost::asio::post(painter, [this, design, respond = std::move(respond)]() mutable {
            // An empty entry means not drawn yet; a drawing that failed also leaves it empty, so
            // the next request tries again.
            std::string& png = drawn[design];
            if (png.empty()) png = DrawRosette(design, protocol::kSocialPictureSize);
            // The handler takes its own copy of the picture, so the map stays with the painter.
            boost::asio::post(
                io, [png, respond = std::move(respond)] { respond({.body = png, .contentType = "image/png"}); });
        });
    }

private:
    boost::asio::io_context& io;
    /// Only the painter touches it.
    std::map<int, std::string> drawn;
    // One thread, so the map needs no lock. Declared last, it is destroyed first, which joins the
    // thread before the map goes.
    boost::asio::thread_pool painter{1};
};

}  // namespace

void ServePictures(const Context& context) {
    context.router.Get(protocol::kSocialPicturePath,
                       std::bind_front(&Gallery::Serve, std::make_shared<Gallery>(context.io)));
}

std::string PicturePath(std::string_view socialId) {
    return fmt::format("{}?id={}", protocol::kSocialPicturePath, socialId);
}

}  // namespace server
