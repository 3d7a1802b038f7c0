/*
 * Turns each ad-revenue report into one JSON record and hands it to the shared file and the trace.
 */
#include "kits/attribution/LocalAttribution.h"

namespace bm::attribution {

void LocalAttribution::trackAdRevenue(const AdRevenue& revenue) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // These stay in an object of their own, so a key such as "revenue" cannot replace the report's
    // field; a repeated key keeps its last value.
    for (const auto& [key, value] : revenue.additionalParameters) params[key] = value;
    sdk::recordToFileAndTrace(file_.get(), {{"type", "attribution"},
                                            {"network", revenue.monetizationNetwork},
                                            {"mediation", revenue.mediationNetwork},
                                            {"revenue", revenue.revenue},
                                            {"currency", revenue.currency},
                                            {"params", params}});
}

}  // namespace bm::attribution
