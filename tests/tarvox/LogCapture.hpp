#pragma once

// The log capture is shared by all test programs; this name stays for the tests that include it here.
#include "common/LogCapture.hpp"
