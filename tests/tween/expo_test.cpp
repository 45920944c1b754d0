/*
 * Checks the Expo ease curves against known values and their overall shape. A parameterized suite
 * runs each EaseCase through its curve, comparing end points exactly and inner points within a few
 * ulps. A second test samples both curves at 101 points and requires every value to exceed the one
 * before and stay at or below 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "tween/Actuate.h"

namespace {

struct EaseCase {
  const char* name;
  tween::Ease curve;
  double k;
  double expected;
  bool exact;  // the ends are exact, not merely close
};

// Lets gtest show a failing case by its name.
void PrintTo(const EaseCase& c, std::ostream* os) {
  *os << c.name;
}

class TweenEase : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEase, GivesTheCurveValue) {
  const EaseCase& c = GetParam();
  // Exact cases use EXPECT_EQ, so an end value off by one ulp fails; the others use
  // EXPECT_DOUBLE_EQ, which allows 4 ulps.
  if (c.exact) {
    EXPECT_EQ(c.curve(c.k), c.expected);
  } else {
    EXPECT_DOUBLE_EQ(c.curve(c.k), c.expected);
  }
}

// Each test is named from its case name, so names must be unique and valid identifiers. For
// example, OutAtHalf expects 1 - 2^-5 = 0.96875 and InOutAtQuarter expects 0.5 * 2^-5 = 0.015625.
INSTANTIATE_TEST_SUITE_P(Expo, TweenEase,
                         ::testing::Values(EaseCase{"OutAt0", &tween::Expo::easeOut, 0.0, 0.0, true},
                                           EaseCase{"OutAt1", &tween::Expo::easeOut, 1.0, 1.0, true},
                                           EaseCase{"OutAtHalf", &tween::Expo::easeOut, 0.5,
                                                    1 - std::pow(2.0, -5), false},
                                           EaseCase{"OutAtTenth", &tween::Expo::easeOut, 0.1, 0.5, false},
                                           EaseCase{"InOutAt0", &tween::Expo::easeInOut, 0.0, 0.0, true},
                                           EaseCase{"InOutAt1", &tween::Expo::easeInOut, 1.0, 1.0, true},
                                           EaseCase{"InOutAtHalf", &tween::Expo::easeInOut, 0.5, 0.5, false},
                                           EaseCase{"InOutAtQuarter", &tween::Expo::easeInOut, 0.25,
                                                    0.5 * std::pow(2.0, -5), false},
                                           EaseCase{"InOutAtThreeQuarters", &tween::Expo::easeInOut, 0.75,
                                                    1 - 0.5 * std::pow(2.0, -5), false}),
                         [](const ::testing::TestParamInfo<EaseCase>& info) { return info.param.name; });

TEST(TweenEaseShape, CurvesRiseSteadily) {
  for (tween::Ease curve : {&tween::Expo::easeOut, &tween::Expo::easeInOut}) {
    // Starting from curve(0) means the first check requires k = 0.01 to already exceed the start
    // value.
    double previous = curve(0);
    for (int i = 1; i <= 100; ++i) {
      const double value = curve(i / 100.0);
      EXPECT_GT(value, previous) << "at k = " << i / 100.0;
      EXPECT_LE(value, 1.0);
      previous = value;
    }
  }
}

}  // namespace
