#pragma once
// The shared log capture, under the name the framework tests use.
#include "../support/LogCapture.h"

namespace frameworktest {
using testing_support::LogCapture;
} // namespace frameworktest
