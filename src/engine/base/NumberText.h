#pragma once

#include <string>

/// Numbers as players see them: at most seven significant digits, so that 0.1 + 0.2 reads 0.3; halves rounded away
/// from zero; and "." as the separator whatever the system's locale.
namespace Engine::NumberText {

/// The format "{0}": no more digits than the number needs, as in 3, 0.25 and 1500.
std::string Plain(float value);

/// The format "D2": at least two digits, as in 07.
std::string TwoDigits(long long value);

/// The format "F2" for two decimals: exactly that many, as in 0.50.
std::string Fixed(float value, int decimals);

/// The format "#.##": at most two decimals and no needless zero on either side, as in 12.5 and .5.
std::string Short(float value);

} // namespace Engine::NumberText
