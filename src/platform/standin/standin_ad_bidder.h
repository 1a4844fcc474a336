/*
 * Answers a bid request in a later frame with a result and a text that names the size asked for.
 */
#pragma once

#include "platform/ad_mediation.h"
#include "platform/standin/notifier.h"

namespace zentiq::platform {

class StandinAdBidder : public AdBidder {
public:
    void initialize(const std::string& /*appKey*/, const std::string& /*mediator*/) override {}

    void requestBid(const BidRequest& request, engine::Callback<Bid> done) override {
        // Put together now, because the request is only borrowed and the answer comes after this
        // call has returned.
        const std::string size = std::to_string(request.width) + "x" + std::to_string(request.height);
        notifier.answer(bidding, [done, size](bool fails) {
            // A request of 320 by 50 ends in "bid for 320x50" or "no bid for 320x50". The callback
            // runs on a second thread while the main one waits.
            Notifier::deliver([&] { done({!fails, (fails ? "no bid for " : "bid for ") + size}); });
        });
    }

    Notifier::Manner bidding;

private:
    Notifier notifier;
};

} // namespace zentiq::platform
