#pragma once
// A number from the settings (bm::Settings) that must lie in a range: a value outside it is
// reported in the log and the fallback is used, so a typo in a settings file cannot make an
// SDK wait an hour or fill more than every slot.
#include <string_view>

namespace bm::sdk {

double rangedSetting(std::string_view key, double fallback, double min, double max);

}  // namespace bm::sdk
