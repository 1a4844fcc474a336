/*
 * Queues what is recorded, up to a fixed number of entries, until a caller takes it all.
 */
#include "platform/standin/journal.h"

namespace zentiq::platform {
namespace {

/// In a player's game nobody ever takes them.
constexpr size_t maxEntries = 2000;

} // namespace

void Journal::record(std::string service, std::string name, Json params) {
    // Making room first keeps the size at 2000 or less: the 2001st entry pushes out the first.
    if (entries_.size() == maxEntries)
        entries_.pop_front();
    entries_.push_back({std::move(service), std::move(name), std::move(params)});
}

std::vector<Journal::Entry> Journal::take() {
    std::vector<Entry> taken(std::move_iterator(entries_.begin()), std::move_iterator(entries_.end()));
    // The entries have only been moved from so far, so without this they would be returned again
    // as leftovers.
    entries_.clear();
    return taken;
}

} // namespace zentiq::platform
