#pragma once
// The core's console part, which the tools may include.
