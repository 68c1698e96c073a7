#pragma once
#include "SessionState.h"
