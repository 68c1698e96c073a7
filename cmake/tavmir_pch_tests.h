// The shared precompiled header of the tests.
#pragma once
#include "tavmir_pch_widgets.h"
#ifdef __cplusplus
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
#ifdef __cplusplus
#include "TestPrinters.h"
#endif
