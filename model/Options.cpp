/*
 * Defines the one global options instance, starting at TOptions' defaults.
 */
#include "Options.h"

TOptions AppOptions;
