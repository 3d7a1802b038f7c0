#pragma once
// The offline attribution SDK: each report goes to the shared JSON-lines file and to the run
// trace as {"type":"attribution","network":..,"mediation":..,"revenue":..,"currency":..,
// "params":{...}}; nothing leaves the machine.
#include <memory>

#include "kits/attribution/AttributionSdk.h"
#include "kits/sdk/JsonLinesFile.h"

namespace bm::attribution {

class LocalAttribution final : public AttributionSdk {
public:
    explicit LocalAttribution(std::shared_ptr<sdk::JsonLinesFile> file) : file_(std::move(file)) {}
    void trackAdRevenue(const AdRevenue& revenue) override;

private:
    std::shared_ptr<sdk::JsonLinesFile> file_;
};

}  // namespace bm::attribution
