#pragma once
// The ad-revenue attribution SDK as the game sees it, shaped like a mobile attribution SDK.
// The offline build installs LocalAttribution. Main thread.
#include <string>
#include <utility>
#include <vector>

#include "kits/sdk/Installable.h"

namespace bm::attribution {

struct AdRevenue {
    std::string monetizationNetwork;  // who filled the slot
    std::string mediationNetwork;     // the mediation platform
    double revenue = 0;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> additionalParameters;
};

class AttributionSdk : public sdk::Installable<AttributionSdk> {
public:
    virtual ~AttributionSdk() = default;
    virtual void trackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace bm::attribution
