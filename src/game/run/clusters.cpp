/*
 * Gives a coin the cluster number of a neighbour with the same cell code, or opens a new cluster.
 * Numbers start at 1, which leaves 0 for no cluster.
 */
#include "game/run/clusters.hpp"

#include "game/run/stage_map.hpp"

namespace zephra {

namespace {

struct Offset {
    int down;
    int right;
};

// The neighbours that are spawned before a cell, in the order in which they get to claim it.
constexpr Offset earlier_neighbours[] = {{1, 0}, {0, 1}, {-1, 1}, {1, 1}};

int enrol(CoinClusters& clusters, int index, int number) {
    ++clusters.group[number - 1].count;
    return clusters.point[index] = number;
}

}  // namespace

int join_cluster(CoinClusters& clusters, const std::vector<int>& cells, int index) {
    const int width = map_width(cells);
    bool touches_its_kind = false;
    for (const auto [down, right] : earlier_neighbours) {
        const int row = index / width + down;
        const int column = index % width + right;
        // Row 0 is never spawned, and a column past the width would wrap into the next row.
        if (row < 1 || row >= map_rows || column >= width) continue;

        const int neighbour = row * width + column;
        if (cells[neighbour] != cells[index]) continue;
        touches_its_kind = true;
        if (const auto entry = clusters.point.find(neighbour); entry != clusters.point.end()) {
            return enrol(clusters, index, entry->second);
        }
    }
    // The neighbours have no entry any more, and a fresh cluster here would be only the remainder
    // of theirs.
    if (touches_its_kind) return 0;

    clusters.group.emplace_back();
    return enrol(clusters, index, static_cast<int>(clusters.group.size()));
}

}  // namespace zephra
