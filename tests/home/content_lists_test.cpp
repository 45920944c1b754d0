/*
 * Checks the lists that buildContentLists returns. Each category key finds its list through
 * forKey, and only exact keys match. The random mix holds every category's entries in build order,
 * each name with its folder in front. Names keep their exact spelling, and every build makes new
 * records. namesOf turns a list into its entry names, so whole lists can be compared as string
 * vectors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "home/ContentLists.h"

namespace quillfen {
namespace {

// Keeps list order, so a comparison checks order as well as content; an empty list gives an empty
// vector.
std::vector<std::string> namesOf(const ContentList& list) {
  std::vector<std::string> names;
  for (const auto& entry : list) names.push_back(entry->name);
  return names;
}

TEST(ContentLists, EveryKeyFindsItsListWithItsLength) {
  const ContentLists lists = buildContentLists();
  // The random length is the sum of the eight others: 18+24+18+22+18+20+24+15 = 159.
  const std::vector<std::pair<std::string, size_t>> cases = {
      {"fruit", 18},  {"transport", 24},    {"music", 18},   {"ocean", 22},  {"veg", 18},
      {"garden", 20}, {"buildingSite", 24}, {"weather", 15}, {"random", 159}};
  for (const auto& [key, length] : cases) {
    const ContentList* list = lists.forKey(key);
    ASSERT_NE(list, nullptr) << key;
    EXPECT_EQ(list->size(), length) << key;
  }
}

TEST(ContentLists, KeysMatchOnlyExactly) {
  const ContentLists lists = buildContentLists();
  // No partial match, no case folding, and an empty key finds nothing.
  EXPECT_EQ(lists.forKey("vegetables"), nullptr);
  EXPECT_EQ(lists.forKey("Fruit"), nullptr);
  EXPECT_EQ(lists.forKey(""), nullptr);
}

TEST(ContentLists, RandomMixFollowsTheBuildOrderWithFolders) {
  const std::vector<std::string> mix = namesOf(buildContentLists().random);
  ASSERT_EQ(mix.size(), 159u);
  // The offsets follow the lengths above: fruit fills 0 to 17, so transport begins at 18.
  EXPECT_EQ(mix[0], "fruit/apricot");
  EXPECT_EQ(mix[1], "fruit/banana");
  EXPECT_EQ(mix[17], "fruit/yellowCherries");
  EXPECT_EQ(mix[18], "transport/aeroplane");
  // Ocean is built before veg, so the mix holds the sea first.
  EXPECT_EQ(mix[60], "ocean/anchor");
  // Fruit, transport and music take 18+24+18 = 60 places, so ocean's 22 names fill 60 to 81 and
  // veg begins at 82.
  EXPECT_EQ(mix[82], "veg/asparagus");
  // Weather comes last: its 15 names fill 144 to 158, in the order of the weather list checked
  // below.
  EXPECT_EQ(mix[157], "weather/Windy");
  EXPECT_EQ(mix[158], "weather/Wind");
}

TEST(ContentLists, NamesKeepTheirExactSpelling) {
  const ContentLists lists = buildContentLists();
  const std::vector<std::string> weather = namesOf(lists.weather);
  // The whole order is pinned, including "Raining" before "Rain" and "Windy" before "Wind", so
  // this is not plain sorted order.
  EXPECT_EQ(weather, (std::vector<std::string>{"Cloudy", "Cold", "Drizzle", "Hot", "Lightning", "Overcast2",
                                               "Rainbow", "Raining", "Rain", "Sleet", "Snowing", "Snow",
                                               "Summer", "Windy", "Wind"}));
  const std::vector<std::string> site = namesOf(lists.buildingSite);
  // Positions and exact spellings are asserted, so renaming or reordering an entry breaks this
  // test.
  EXPECT_EQ(site[1], "construction10");
  EXPECT_EQ(site[4], "construction1");
  EXPECT_EQ(namesOf(lists.veg).front(), "asparagus");
  EXPECT_EQ(namesOf(lists.veg).back(), "tomatoe");
}

TEST(ContentLists, GlovesLiveInTwoFolders) {
  const std::vector<std::string> mix = namesOf(buildContentLists().random);
  // One name sits in two categories; the folder in front keeps the two apart in the mix, and each
  // is counted once.
  EXPECT_EQ(std::count(mix.begin(), mix.end(), "garden/gloves"), 1);
  EXPECT_EQ(std::count(mix.begin(), mix.end(), "buildingSite/gloves"), 1);
}

TEST(ContentLists, EveryBuildMakesNewRecords) {
  const ContentLists first = buildContentLists();
  const ContentLists second = buildContentLists();
  // The pointers differ while the names agree, so each call allocates its own records.
  EXPECT_NE(first.fruit[0], second.fruit[0]);
  EXPECT_EQ(first.fruit[0]->name, second.fruit[0]->name);
  // The mix has records of its own, not those of the category lists.
  EXPECT_NE(first.random[0], first.fruit[0]);
}

}  // namespace
}  // namespace quillfen
