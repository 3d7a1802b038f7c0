#pragma once
// The look axes "Mouse X" and "Mouse Y" as the follow camera reads them: the one place that
// knows where they come from. Until the touch controls feed the named axes, they are the
// script's named axis plus the mouse delta and the first gamepad's right stick (right and up
// positive).
#include <string_view>

float lookAxis(std::string_view name);
