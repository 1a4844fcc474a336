/*
 * Declares an ad service that shows placeholders, with answers that can be adjusted for each
 * format and the game's choices open to inspection. Each format has a slot with its manners, its
 * ready mark and its listener, while the banner needs further state because it stays up across
 * loads. Notices go to the listener that is in the slot when they are sent, so listeners belong in
 * place before the first load.
 */
#pragma once

#include "platform/ad_mediation.h"
#include "platform/standin/notifier.h"

#include <map>
#include <optional>

namespace zentiq::engine {
class Node;
}

namespace zentiq::platform {

/// Shows labelled placeholders in place of ads. With the setting `adsNeverFill` it has none to show.
class StandinAdMediation : public AdMediation, engine::Owner {
public:
    /// One format: how it answers, and what it has been asked.
    struct Slot {
        // Read when a load is requested, so a later change leaves the loads under way as they are.
        Notifier::Manner loading;
        Notifier::Manner display;
        // Counts requests and not fills, so failed, stalled and refreshing loads are included.
        int loadRequests = 0;
        std::map<std::string, std::string> extraParameters;
        // True from a successful load until it is used, by show for a full-screen ad and by coming
        // into view for a banner. Destroying the banner clears it too.
        bool isReady = false;
        engine::Callback<AdNotice> listener;
    };

    /// What the game has told it.
    struct Flags {
        // Empty until the game has decided, which is not the same as a refusal.
        std::optional<bool> hasUserConsent;
        std::optional<bool> doNotSell;
        std::optional<bool> ageRestricted;
        bool muted = false;
        bool verboseLogging = false;
    };

    StandinAdMediation();

    std::string name() const override { return "standin"; }
    void initialize(const std::string& sdkKey, const std::string& userId,
                    engine::Callback<MediationConfiguration> onInitialized) override;
    bool isInitialized() const override { return initialized; }
    bool isTablet() const override;

    void listen(AdFormat format, engine::Callback<AdNotice> listener) override { slot(format).listener = listener; }
    void listenForRevenue(engine::Callback<AdInfo> listener) override { revenueListener = listener; }

    void setHasUserConsent(bool consent) override { flags.hasUserConsent = consent; }
    void setDoNotSell(bool doNotSell) override { flags.doNotSell = doNotSell; }
    void setAgeRestricted(bool restricted) override { flags.ageRestricted = restricted; }
    void setMuted(bool muted) override { flags.muted = muted; }
    void setVerboseLogging(bool verbose) override { flags.verboseLogging = verbose; }
    void showDebugger() override;

    void setLocalExtraParameter(const AdUnit& unit, std::string_view key, const std::string& value) override;
    void load(const AdUnit& unit) override;
    // Throws std::out_of_range, as slot does, for a format without an entry in the map.
    bool isReady(const AdUnit& unit) const override { return slots.at(unit.format).isReady; }
    void show(const AdUnit& unit) override;

    void createBanner(const AdUnit& unit, const BannerOptions& options) override;
    void destroyBanner(const AdUnit& unit) override;
    void setBannerVisible(const AdUnit& unit, bool visible) override;
    void setBannerAutoRefresh(const AdUnit& /*unit*/, bool refresh) override { refreshesBanner = refresh; }

    Slot& slot(AdFormat format) { return slots.at(format); }

    Notifier::Manner startUp;
    // Handed to the callback of initialize as it stands when the answer comes, not when the call
    // is made.
    MediationConfiguration configuration;
    std::string networkName = "Stand-in";
    Flags flags;

private:
    AdInfo infoOf(const AdUnit& unit) const;
    void notify(const AdUnit& unit, AdEvent event, const std::string& error = {});
    void payFor(const AdUnit& unit) const;
    void display(const AdUnit& unit);
    engine::Routine refreshBanner(AdUnit unit);
    void updateBanner(const AdUnit& unit);

    Notifier notifier;
    // No entries are added later, and lookups use at, so a new format needs one here.
    std::map<AdFormat, Slot> slots{{AdFormat::Banner, {}}, {AdFormat::Interstitial, {}}, {AdFormat::Rewarded, {}}};
    engine::Callback<AdInfo> revenueListener;
    engine::Handle<engine::Node> banner;
    // While it refers to an ad on view, show answers any further request with DisplayFailed.
    engine::Handle<engine::Node> fullscreen;
    bool initialized = false;
    // The wish and the fill are kept apart because either may come first. The banner is active
    // only when both are true.
    bool isBannerWanted = false;
    bool isBannerFilled = false;
    // Holds back the repeated loads only. The first load of a new banner happens regardless.
    bool refreshesBanner = true;
    /// So that a load can tell whether its banner has gone meanwhile.
    int bannersDestroyed = 0;
};

} // namespace zentiq::platform
