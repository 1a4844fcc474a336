#pragma once

#include "app/common.h"

namespace zentiq {

/// Starts the attribution service, and writes what it knows about this install into the profile.
class AppsFlyerInit : public Instance<AppsFlyerInit>, public Owner {
public:
    void init();

private:
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
};

} // namespace zentiq
