/*
 * Downloads a picture for each known country and stores it as PNG in a local folder. One method
 * walks the country table and starts the requests; the other handles a single picture, from the
 * reply through decoding to the file. Failures are logged for each picture, so one bad reply does
 * not stop the rest.
 */
#include "devtools/download_flags.h"

#include "app/countries.h"
#include "engine/draw/bitmap.h"
#include "platform/file_io.h"
#include "platform/http.h"
#include "platform/settings.h"

#include <filesystem>

namespace zentiq {

// A line for the names and one for the codes: they share a table, so both give its length.
DownloadFlags::DownloadFlags() {
    const size_t length = countries().size();
    log::info("nameCountrylist.Length: {}", length);
    log::info("nameCountrylist.Length: {}", length);
}

void DownloadFlags::getAllFlags() {
    const std::filesystem::path folder = std::filesystem::current_path() / "Flags";
    // An existing folder is no error, so the download can be repeated.
    std::filesystem::create_directory(folder);
    const std::string service = platform::settings().text("flagServiceUrl");
    int index = 0;
    // The log label joins the code with a running number from 0, so the first country is named by
    // its code followed by ",0".
    for (const Country& country : countries())
        getFlag2(fmt::format("{}{}/flat/64.png", service, country.code), folder / fmt::format("{}.png", country.code),
                 fmt::format("{},{}", country.code, index++));
}

void DownloadFlags::getFlag2(const std::string& url, const std::string& filePath, const std::string& index) {
    // Captures copies, because the reply may arrive after the caller's strings are gone.
    const auto store = [=](const platform::HttpResponse& response) {
        if (!response.replied())
            return log::error("Error index:{}, {}: Error: {}", index, url.substr(url.rfind('/') + 1), response.error);
        // Decoding comes before writing, so a reply that is no picture leaves an earlier file
        // untouched.
        const auto flag = Bitmap::decode(response.body);
        if (!flag)
            return log::error("No flag for index:{}", index);
        if (!platform::replaceFile(filePath, flag->toPng()))
            log::error("Could not write {}", filePath);
    };
    platform::Http::instance().get(url, {this, store});
}

} // namespace zentiq
