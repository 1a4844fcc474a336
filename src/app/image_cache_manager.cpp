/*
 * Prunes the folder of downloaded pictures by age and by number of files. Each check has its own
 * preference key for its last run, so one being due does not depend on the other. The age check
 * goes first, and the limit then counts what is left.
 */
#include "app/image_cache_manager.h"

#include "app/common.h"
#include "platform/files.h"

#include <algorithm>

namespace zentiq::ImageCacheManager {

namespace {

using platform::Files;

constexpr auto folder = "Images";
constexpr size_t mostFiles = 500;
constexpr size_t filesAfterCut = 401;

bool isOlderThanADay(DateTime time) {
    return (now() - time).totalHours() > 24;
}

void runDaily(const char* key, void (*check)()) {
    if (!isOlderThanADay(prefs().getDateTime(key)))
        return;
    // Stored before the check runs, so a check that fails waits a day instead of running again at
    // the next call.
    prefs().setDateTime(key, now());
    check();
}

std::vector<Files::Entry> listImages() {
    // Makes sure there is a folder to list, even before the first picture.
    Files::instance().createFolder(folder);
    return Files::instance().list(folder);
}

} // namespace

void checkAndUpdateImagesStorage() {
    runDaily("LastImageExpiryCheck", checkImagesExpiry);
    runDaily("LastImageStorageCheck", checkImagesStorageLimit);
}

void checkImagesExpiry() {
    for (const auto& image : listImages()) {
        if (isOlderThanADay(image.lastWrite))
            Files::instance().remove(image.name);
    }
}

void checkImagesStorageLimit() {
    auto images = listImages();
    if (images.size() <= mostFiles)
        return;
    for (const auto& image : images) {
        if (isOlderThanADay(image.lastWrite) || isOlderThanADay(image.lastAccess))
            Files::instance().remove(image.name);
    }

    // The removals above made the old list stale, so the count is taken afresh.
    images = listImages();
    if (images.size() <= mostFiles)
        return;
    std::ranges::sort(images, {}, &Files::Entry::lastAccess);
    for (size_t index = filesAfterCut; index < images.size(); ++index)
        Files::instance().remove(images[index].name);
}

} // namespace zentiq::ImageCacheManager
