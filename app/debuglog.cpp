/*
 * Defines the logging category, with info as its lowest default level.
 */
#include "app/debuglog.h"

Q_LOGGING_CATEGORY(krtDebug, "krt.debug", QtInfoMsg)
