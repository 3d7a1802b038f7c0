#include "engine/app/HeadlessPlatform.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace bm {

double HeadlessPlatform::seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool HeadlessPlatform::openURL(const std::string& address) {
    Log::info("open " + address);
    Trace::write({{"type", "openURL"}, {"address", address}});
    return true;
}

}  // namespace bm
