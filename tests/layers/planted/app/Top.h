// The higher layer of the planted house.
#pragma once
#include "canvas/Planted.h"
