/*
 * Keeps one table, built on first use so that static initialisers elsewhere can fill it in any
 * order.
 */
#include "drive/samples.h"

namespace zentiq {
namespace {

Samples& table() {
    static Samples all;
    return all;
}

} // namespace

const Samples& samples() {
    return table();
}

bool addSamples(Samples more) {
    // Entries whose screen is already in the table stay behind in `more`, so a duplicate is not
    // taken and gives false.
    table().merge(more);
    return more.empty();
}

} // namespace zentiq
