#pragma once

#include "app/common.h"
#include "engine/widgets/image.h"

namespace zentiq {

/// An image that can fetch a player's picture, which it shows round. It keeps what it shows until the picture has
/// come, and for good if it never does. Only the picture asked for last is ever shown.
class PlayerPicture : public Image {
public:
    using Image::Image;

    void show(Sprite sprite);
    /// Takes a path on the social network's graph.
    void load(const std::string& path);
    /// Takes a whole address, and asks the graph for it if it is one of the graph's.
    void loadUrl(const std::string& url);
    /// Fetches an address with a plain GET.
    void download(const std::string& url);

private:
    Callback<const Bitmap&> awaitPicture();

    int lastRequest = 0;
};

} // namespace zentiq
