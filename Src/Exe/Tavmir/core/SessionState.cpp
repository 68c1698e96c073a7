/*
 * Holds the one session state, built on the first call.
 */
#include "SessionState.h"

SessionState& Session() {
  static SessionState state;
  return state;
}
