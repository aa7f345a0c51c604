// The asset groups: each writes one part of the data folder and lives in its own file.
// Adding a group is one line in ASSET_GROUPS plus the file that defines Make<Name>.
#pragma once

#include "out.h"

// X(Name) declares `void MakeName(const Out&)`; main runs them all, in parallel, in any order.
#define ASSET_GROUPS(X) \
  X(Common)             \
  X(Icons)              \
  X(Players)            \
  X(Baddies)            \
  X(Pickups)            \
  X(Gauges)             \
  X(Logos)              \
  X(Sounds)             \
  X(Theme)              \
  X(MusicSamples)       \
  X(SongRules)

#define ASSET_DECLARE_GROUP(Name) void Make##Name(const Out& out);
ASSET_GROUPS(ASSET_DECLARE_GROUP)
#undef ASSET_DECLARE_GROUP
