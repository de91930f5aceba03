/*
 * FieldNumber accepts leading spaces or tabs, one optional sign and then digits only. Anything
 * else yields 0: a double sign, a trailing space, a hex prefix, or a value outside the 32-bit
 * signed range. The range ends at -2147483648 and 2147483647.
 */
#include "toolkit/platform/field_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace rp = revarovid::platform;

namespace {

TEST(FieldNumberTest, ReadsBlanksOneSignAndDigitsAndNothingElse) {
  struct Case {
    std::string field;
    int32_t value;
  };
  const Case cases[] = {
      {"12", 12},           {"  \t7", 7},          {"+5", 5},     {"-5", -5},
      {"", 0},              {"   ", 0},            {"+", 0},      {"-", 0},
      {"+-3", 0},           {"-+3", 0},            {"--3", 0},    {"3 ", 0},
      {"1x", 0},            {"0x10", 0},           {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN}, {"2147483648", 0}, {"-2147483649", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(rp::FieldNumber(c.field), c.value) << '"' << c.field << '"';
}

}  // namespace
