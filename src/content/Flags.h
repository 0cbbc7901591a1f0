#pragma once

#include "framework/Vocabulary.h"

class ABTestHandler;
class QvABTests;
struct FixedFlags;

/// The assets behind the A/B flags, each named after its flag.
struct Flags {
    Flags();

    Ref<QvABTests> tests;
    Ref<FixedFlags> fixed;

    /// Throws when there is no such flag.
    Ref<GlobalBool> Named(std::string_view name) const;
    /// A handler with every flag asset, on an object that hasn't woken yet.
    Ref<ABTestHandler> AddHandler(Ref<Object> host) const;
};
