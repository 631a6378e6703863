// A lower layer that reaches up: the include check must refuse it.
#pragma once
#include "app/Top.h"
