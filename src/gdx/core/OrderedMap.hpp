#pragma once

// A map that keeps its keys in insertion order, like the framework's OrderedMap.
//
//   OrderedMap<std::string, int> m;
//   m.put("b", 2); m.put("a", 1); m.put("b", 3);   // "b" keeps its place, value becomes 3
//   m.get("a") -> int* (nullptr when absent);  m.get("x", -1) -> value or the default
//   m.containsKey("a"); m.remove("b") -> bool; m.size(); m.empty(); m.clear();
//   m.keys() -> keys in order;  for (auto& [key, value] : m) ...  (in order)
//   m.indexOf("a") -> position or -1;  m[key] inserts a default value when absent.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gdx {

template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    V& put(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return entries_[it->second].second;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second;
        return put(key, V{});
    }

    V* get(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* get(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V get(const K& key, const V& def) const {
        const V* v = get(key);
        return v ? *v : def;
    }

    bool containsKey(const K& key) const { return index_.count(key) != 0; }
    int indexOf(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? -1 : static_cast<int>(it->second);
    }

    bool remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(entries_.size());
        for (const Entry& e : entries_) out.push_back(e.first);
        return out;
    }
    const Entry& entryAt(std::size_t i) const { return entries_.at(i); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t, Hash> index_;
};

}  // namespace gdx
