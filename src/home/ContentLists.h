#pragma once

#include <string>

#include "shell/ContentEntry.h"

namespace quillfen {

// The nine category lists, one field per category key, declared in the order they are built: "ocean" comes
// before "veg" although the menu shows the vegetables card first, and the random mix follows this order.
struct ContentLists {
  ContentList fruit;
  ContentList transport;
  ContentList music;
  ContentList ocean;
  ContentList veg;
  ContentList garden;
  ContentList buildingSite;
  ContentList weather;
  ContentList random;

  // The list of a category key, compared as an exact string; null for a key that names no category.
  const ContentList* forKey(const std::string& key) const;
  ContentList* forKey(const std::string& key);
};

// Builds all nine lists anew from the catalogue's category names: every call gives new records, none shared
// between lists or calls. The random list holds "<key>/<stem>" for every entry of the other eight, in their
// build order.
ContentLists buildContentLists();

}  // namespace quillfen
