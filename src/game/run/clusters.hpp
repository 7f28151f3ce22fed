// Coins of one type that touch in the map form a cluster, which pays a bonus when all of it is collected.
#pragma once

#include <vector>

#include "game/scene/scene_tables.hpp"

namespace zephra {

// Counts the coin at that index of `cells` into its cluster and returns the cluster's number. Coins must come
// as they are spawned: column by column from the right, each from the bottom up. A coin whose neighbours have
// all left play gets 0, and clusters that meet are not merged.
int join_cluster(CoinClusters& clusters, const std::vector<int>& cells, int index);

}  // namespace zephra
