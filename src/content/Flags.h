#pragma once

#include "framework/Vocabulary.h"

/// The assets behind the A/B flags.
struct Flags {
    // TODO: one asset for each flag, with the A/B handler.
};
