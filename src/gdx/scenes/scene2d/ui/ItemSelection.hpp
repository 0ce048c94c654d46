#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace gdx {

// The item and index rules shared by the string list and the select box.
class ItemSelection {
public:
    // The position of item, or -1.
    static int indexOf(const std::vector<std::string>& items, const std::string& item) {
        auto it = std::find(items.begin(), items.end(), item);
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }
    // The item at index, or nullptr outside the list.
    static const std::string* itemAt(const std::vector<std::string>& items, int index) {
        if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
        return &items[static_cast<std::size_t>(index)];
    }
    // Which index stays selected when the items change: the previous selection where it is still
    // there, else the first item, else none.
    static int indexAfterChange(const std::vector<std::string>& items, const std::string* previous) {
        int index = previous ? indexOf(items, *previous) : -1;
        if (index == -1 && !items.empty()) index = 0;
        return index;
    }
};

}  // namespace gdx
