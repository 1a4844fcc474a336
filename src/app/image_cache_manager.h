#pragma once

/// Keeps the folder of downloaded pictures small.
namespace zentiq::ImageCacheManager {

/// Runs each of the two checks, at most once a day.
void checkAndUpdateImagesStorage();
/// Deletes the pictures written more than a day ago.
void checkImagesExpiry();
/// Cuts down a folder of more than 500 files.
void checkImagesStorageLimit();

} // namespace zentiq::ImageCacheManager
