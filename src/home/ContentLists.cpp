/*
 * Keeps the nine category lists. The build step copies each catalogue name into its own category
 * and, prefixed with its folder, into the random list.
 */
#include "home/ContentLists.h"

#include <memory>

#include "shell/CategoryNames.h"

namespace quillfen {

namespace {

ContentEntryPtr entry(std::string name) {
  return std::make_shared<const ContentEntry>(ContentEntry{std::move(name)});
}

}  // namespace

const ContentList* ContentLists::forKey(const std::string& key) const {
  // Reuses the non-const lookup and hands its result back as const.
  return const_cast<ContentLists*>(this)->forKey(key);
}

ContentList* ContentLists::forKey(const std::string& key) {
  if (key == "fruit") return &fruit;
  if (key == "transport") return &transport;
  if (key == "music") return &music;
  if (key == "ocean") return &ocean;
  if (key == "veg") return &veg;
  if (key == "garden") return &garden;
  if (key == "buildingSite") return &buildingSite;
  if (key == "weather") return &weather;
  if (key == "random") return &random;
  return nullptr;
}

// For category "fruit" with the name "apricot", fruit gains "apricot" and random gains
// "fruit/apricot".
ContentLists buildContentLists() {
  ContentLists lists;
  for (const CategoryNames& category : categoryNames()) {
    // The category key selects the field, so the random list fills in the catalogue's category
    // order.
    ContentList& list = *lists.forKey(category.key);
    for (const std::string& name : category.names) {
      list.push_back(entry(name));
      // The folder prefix lets picturePath find the file even though the random key adds no
      // folder.
      lists.random.push_back(entry(category.key + "/" + name));
    }
  }
  return lists;
}

}  // namespace quillfen
