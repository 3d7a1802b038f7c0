#pragma once
// The filling bar of a loading panel: the bar's fill and its percentage text, "<size=N>P%</size>"
// with P the whole percent (clamped to 0..100, so a bar that overshoots between frames reads 100).
#include <string>

namespace bm {
class Image;
class Slider;
class Text;
}  // namespace bm

namespace bm::uiextras {

std::string percentText(float value, int textSize);
// Either of `bar` and `label` may be null.
void showProgress(Image* bar, Text* label, float value, int textSize);
void showProgress(Slider* bar, Text* label, float value, int textSize);

}  // namespace bm::uiextras
