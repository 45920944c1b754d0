/*
 * Finds the stage rectangles to redraw by comparing two frames' draw lists, then merges them.
 * Items are matched across frames by object pointer and part. A new item damages its bounds, a
 * vanished one its old bounds, and a matched one that no longer looksLike its earlier self damages
 * both. Unchanged items whose relative order changed are those left out of a longest increasing
 * run of their earlier indexes. mergedDamage clips and coalesces the rectangles, falling back to
 * the whole stage when they are many or large.
 */
#include "kit/sdl/DrawList.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace kit::sdl {

namespace {

struct Identity {
  const void* object;
  int part;
  bool operator==(const Identity&) const = default;
};

struct IdentityHash {
  std::size_t operator()(const Identity& id) const {
    return std::hash<const void*>()(id.object) ^ (std::hash<int>()(id.part) << 1);
  }
};

// Indexes (into `order`) of a longest run of increasing values: the items whose relative order held.
std::vector<bool> inLongestIncreasingRun(const std::vector<int>& order) {
  std::vector<int> tails;  // indexes into `order` of the smallest tail of each run length
  std::vector<int> previous(order.size(), -1);
  for (int i = 0; i < int(order.size()); ++i) {
    // lower_bound finds the first run whose tail value is not below order[i], so equal values
    // never extend a run; runs are strictly increasing.
    const auto at = std::lower_bound(tails.begin(), tails.end(), order[i],
                                     [&](int index, int value) { return order[index] < value; });
    // previous links each item to the tail it extended, for walking back over the run.
    if (at != tails.begin()) previous[i] = *(at - 1);
    if (at == tails.end())
      tails.push_back(i);
    else
      *at = i;
  }
  std::vector<bool> kept(order.size(), false);
  // Example: order {2, 0, 1} ends with tails holding indexes [1, 2]. Walking back from 2 keeps
  // indexes 2 and 1 (values 1 and 0), so index 0 (value 2) moved.
  for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[i]) kept[i] = true;
  return kept;
}

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
  // The comparisons are strict, so rectangles that only touch at an edge, or have zero width or
  // height, never overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect united(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  SDL_UnionRect(&a, &b, &r);
  return r;
}

long long area(const SDL_Rect& r) {
  // Widened before multiplying, so a large width times height cannot overflow int.
  return static_cast<long long>(r.w) * r.h;
}

}  // namespace

bool DrawItem::looksLike(const DrawItem& o) const {
  // Compares everything listed here but not picture, turn or covers.
  return kind == o.kind && contentId == o.contentId && toStage == o.toStage && alpha == o.alpha &&
         smoothing == o.smoothing && color == o.color && fill == o.fill && left == o.left && top == o.top &&
         bounds.x == o.bounds.x && bounds.y == o.bounds.y && bounds.w == o.bounds.w && bounds.h == o.bounds.h;
}

std::vector<SDL_Rect> changedAreas(const std::vector<DrawItem>& before, const std::vector<DrawItem>& now) {
  std::unordered_map<Identity, int, IdentityHash> earlier;
  earlier.reserve(before.size());
  // emplace keeps the first index for a repeated identity. Later duplicates in before are never
  // matched, and so count as gone.
  for (int i = 0; i < int(before.size()); ++i) earlier.emplace(Identity{before[i].object, before[i].part}, i);

  std::vector<SDL_Rect> damage;
  std::vector<bool> matched(before.size(), false);
  // Items that look the same as before, in this frame's order, with their earlier positions.
  std::vector<int> unchanged, earlierIndex;
  for (int i = 0; i < int(now.size()); ++i) {
    const auto found = earlier.find(Identity{now[i].object, now[i].part});
    if (found == earlier.end()) {
      damage.push_back(now[i].bounds);
      continue;
    }
    matched[found->second] = true;
    if (now[i].looksLike(before[found->second])) {
      unchanged.push_back(i);
      earlierIndex.push_back(found->second);
    } else {
      // Both old and new bounds, since the item may have moved as well as changed.
      damage.push_back(before[found->second].bounds);
      damage.push_back(now[i].bounds);
    }
  }
  for (int i = 0; i < int(before.size()); ++i)
    if (!matched[i]) damage.push_back(before[i].bounds);
  // Any two items whose order swapped include one outside the longest run that kept its order.
  const auto kept = inLongestIncreasingRun(earlierIndex);
  // kept runs parallel to unchanged, one flag per unchanged item in this frame's order.
  for (std::size_t i = 0; i < unchanged.size(); ++i)
    if (!kept[i]) damage.push_back(now[unchanged[i]].bounds);
  return damage;
}

std::vector<SDL_Rect> mergedDamage(std::vector<SDL_Rect> rects, const SDL_Rect& stage) {
  constexpr std::size_t kMostRects = 16;
  std::vector<SDL_Rect> merged;
  for (SDL_Rect r : rects) {
    SDL_Rect clipped;
    // Rectangles wholly off the stage, or empty, are dropped.
    if (!SDL_IntersectRect(&r, &stage, &clipped)) continue;
    // Absorb every rectangle it overlaps, again and again, as the union grows.
    for (bool grew = true; grew;) {
      grew = false;
      // Starts over after each erase: the iterator is invalidated, and the grown union may now
      // reach rectangles already passed.
      for (auto it = merged.begin(); it != merged.end(); ++it)
        if (overlap(*it, clipped)) {
          clipped = united(*it, clipped);
          merged.erase(it);
          grew = true;
          break;
        }
    }
    merged.push_back(clipped);
  }
  long long covered = 0;
  for (const auto& r : merged) covered += area(r);
  // Merged rectangles are pairwise disjoint, so covered counts no pixel twice. The fallback fires
  // above 16 rectangles or above 60% of the stage. On a 1000 x 1000 stage, 600,001 covered pixels
  // give 6,000,010 > 6,000,000.
  if (merged.size() > kMostRects || covered * 10 > area(stage) * 6) return {stage};
  return merged;
}

}  // namespace kit::sdl
