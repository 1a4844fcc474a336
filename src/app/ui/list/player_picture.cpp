/*
 * Fetches pictures through PictureCache and shows them cut round. A new request takes a new
 * number, and a reply whose number is no longer the newest is dropped.
 */
#include "app/ui/list/player_picture.h"

#include "app/ui/list/picture_cache.h"

namespace zentiq {

void PlayerPicture::show(Sprite sprite) {
    // Makes a picture still on its way out of date, so it cannot replace this sprite later.
    ++lastRequest;
    setSprite(sprite);
}

void PlayerPicture::load(const std::string& path) {
    if (!path.empty())
        PictureCache::load(path, awaitPicture());
}

void PlayerPicture::loadUrl(const std::string& url) {
    if (!url.empty())
        PictureCache::loadUrl(url, awaitPicture());
}

void PlayerPicture::download(const std::string& url) {
    PictureCache::download(url, awaitPicture());
}

Callback<const Bitmap&> PlayerPicture::awaitPicture() {
    return {this, [this, request = ++lastRequest](const Bitmap& picture) {
                if (request == lastRequest)
                    setBitmap(std::make_shared<const Bitmap>(picture.rounded(picture.size().x / 2)));
            }};
}

} // namespace zentiq
