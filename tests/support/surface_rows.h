#pragma once
// Small surfaces as text, so a test can show the expected picture row by row.
#include <initializer_list>
#include <string>

#include "host/surface.h"

namespace test_support {

// The surface as rows of '.' (black) and '#' (anything else), joined by '\n'.
std::string SurfaceRows(host::SurfaceHandle surface);
// The given rows joined by '\n', to compare with SurfaceRows.
std::string Rows(std::initializer_list<const char*> rows);

}  // namespace test_support
