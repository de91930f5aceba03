#pragma once
// Reading a number out of a text field, as the picture descriptors and the
// object table's icon fields store them.
#include <cstdint>
#include <string>

namespace revarovid::platform {

// The standard conversion: optional leading blanks, one optional sign and
// decimal digits up to the end of the field; anything else, or a value
// outside 32 bits, gives 0.
int32_t FieldNumber(const std::string& field);

}  // namespace revarovid::platform
