#pragma once

#include "app/common.h"
#include "engine/draw/bitmap.h"

/// Players' pictures from the social network, kept on disk under their ids so that each is fetched once. Whoever asks
/// hears nothing of a picture that cannot be had.
namespace zentiq::PictureCache {

using OnPicture = Callback<const Bitmap&>;

/// The graph path of the player's small picture; empty without a usable id.
std::string pathOf(std::string_view facebookId);
/// The same picture as the profile card asks for it.
std::string profilePathOf(std::string_view facebookId);
bool holds(std::string_view facebookId);

/// Takes a graph path. A stored picture is handed over at once.
void load(const std::string& path, const OnPicture& onPicture);
/// Takes a whole address. One that is not a picture of the graph is downloaded.
void loadUrl(const std::string& url, const OnPicture& onPicture);
/// A plain GET, whatever is stored.
void download(const std::string& url, const OnPicture& onPicture);

} // namespace zentiq::PictureCache
