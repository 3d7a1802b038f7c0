/*
 * Writes one progress value to a bar and a label, skipping whichever is null.
 */
#include "kits/uiextras/ProgressBar.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace bm::uiextras {

std::string percentText(float value, int textSize) {
    // The cast cuts off the fraction, so 0.999 reads 99 and 100 shows only at the full value.
    const int percent = static_cast<int>(std::clamp(value, 0.f, 1.f) * 100.f);
    return "<size=" + std::to_string(textSize) + ">" + std::to_string(percent) + "%</size>";
}

void showProgress(Image* bar, Text* label, float value, int textSize) {
    if (bar) bar->setFillAmount(value);
    if (label) label->text = percentText(value, textSize);
}

void showProgress(Slider* bar, Text* label, float value, int textSize) {
    if (bar) bar->setValue(value);
    if (label) label->text = percentText(value, textSize);
}

}  // namespace bm::uiextras
