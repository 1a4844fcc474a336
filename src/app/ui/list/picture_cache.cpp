/*
 * Fetches players' pictures and keeps them on disk under the player's id. `load` tries the stored
 * file and then the graph. `loadUrl` sends a graph picture's address through `load` and any other
 * address to `download`. A reply is decoded before it is stored or handed over, so one that is not
 * a picture does neither.
 */
#include "app/ui/list/picture_cache.h"

#include "platform/files.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "platform/social_login.h"

namespace zentiq::PictureCache {
namespace {

using platform::Files;

/// A download no longer than this is an error page or a blank.
constexpr size_t longestNonPicture = 1000;

/// The id in `root` + id + "/picture?..."; empty for any other address.
std::string_view idIn(std::string_view address, std::string_view root) {
    // For "/42/picture?width=128" and the root "/" the search starts at 1 and finds 3, which
    // leaves "42". An address shorter than the root finds nothing.
    const size_t end = address.find("/picture?", root.size());
    if (!address.starts_with(root) || end == std::string_view::npos)
        return {};
    return address.substr(root.size(), end - root.size());
}

std::string_view idInUrl(std::string_view url) {
    return idIn(url, platform::settings().text("socialGraphUrl"));
}

std::optional<std::string> fileOf(std::string_view facebookId) {
    return platform::pathWithId("Images/", facebookId, ".jpg");
}

} // namespace

std::string pathOf(std::string_view facebookId) {
    return platform::pathWithId("/", facebookId, "/picture?width=128&height=128").value_or("");
}

// Only the order of the query differs from `pathOf`. Files are named by the id alone, so both
// share one stored picture.
std::string profilePathOf(std::string_view facebookId) {
    return platform::pathWithId("/", facebookId, "/picture?height=128&width=128").value_or("");
}

// Tells only that the file is there. `load` still asks the graph if it does not decode.
bool holds(std::string_view facebookId) {
    const auto file = fileOf(facebookId);
    return file && Files::instance().exists(*file);
}

void load(const std::string& path, const OnPicture& onPicture) {
    const auto file = fileOf(idIn(path, "/"));
    if (const auto stored = Bitmap::decode(file ? Files::instance().read(*file).value_or("") : ""))
        return onPicture(*stored);

    // The picture is worth keeping even when whoever asked for it has gone.
    const auto keep = [file, onPicture](const platform::GraphResult& result) {
        const auto picture = result.error.empty() ? Bitmap::decode(result.rawResult) : std::nullopt;
        if (!picture)
            return;
        // Without a usable id there is no file name, and the picture is handed over without being
        // stored.
        if (file)
            Files::instance().write(*file, picture->toJpg());
        onPicture(*picture);
    };
    platform::socialLogin().graph(path, Callback<const platform::GraphResult&>::unowned(keep));
}

void loadUrl(const std::string& url, const OnPicture& onPicture) {
    // Only the id survives from a graph address. Its own query is dropped, and `pathOf` asks for
    // 128 by 128 instead.
    if (const std::string path = pathOf(idInUrl(url)); !path.empty())
        load(path, onPicture);
    else
        download(url, onPicture);
}

void download(const std::string& url, const OnPicture& onPicture) {
    const auto keep = [file = fileOf(idInUrl(url)), onPicture](const platform::HttpResponse& response) {
        // A body of exactly 1000 bytes is still refused, and one of 1001 goes on to be decoded.
        const bool plausible = response.succeeded() && response.body.size() > longestNonPicture;
        const auto picture = plausible ? Bitmap::decode(response.body) : std::nullopt;
        if (!picture)
            return;
        // Stores the bytes as they came, where `load` stores the picture encoded anew as JPEG.
        if (file)
            Files::instance().write(*file, response.body);
        onPicture(*picture);
    };
    platform::Http::instance().get(url, platform::HttpCallback::unowned(keep));
}

} // namespace zentiq::PictureCache
