#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvox::extra {

// A map of at most maxEntries entries kept in access order (reads count as uses). Inserting past
// the limit drops the least recently used entry and reports it to the listener, if any.
template <typename K, typename V>
class LRUCache {
public:
    class CacheEntryRemovedListener {
    public:
        virtual ~CacheEntryRemovedListener() = default;
        virtual void notifyEntryRemoved(const K& key, const V& value) = 0;
    };

    explicit LRUCache(std::size_t maxEntries) : maxEntries_(maxEntries) { index_.reserve(maxEntries + 1); }

    // Inserts or replaces; either way the key becomes the most recently used.
    void add(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            it->second->second = std::move(value);
            order_.splice(order_.end(), order_, it->second);
        } else {
            order_.emplace_back(key, std::move(value));
            index_.emplace(key, std::prev(order_.end()));
        }
        if (order_.size() > maxEntries_) {
            auto eldest = order_.front();
            index_.erase(eldest.first);
            order_.pop_front();
            if (listener_) listener_->notifyEntryRemoved(eldest.first, eldest.second);
        }
    }

    // The value (and the key becomes the most recently used); nullopt when absent.
    std::optional<V> get(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return std::nullopt;
        order_.splice(order_.end(), order_, it->second);
        return it->second->second;
    }

    // Values from the least to the most recently used.
    std::vector<V> retrieveAll() const {
        std::vector<V> out;
        out.reserve(order_.size());
        for (const auto& entry : order_) out.push_back(entry.second);
        return out;
    }

    // The listener is not owned; nullptr removes it.
    void setEntryRemovedListener(CacheEntryRemovedListener* listener) { listener_ = listener; }
    std::size_t size() const { return order_.size(); }

private:
    using Order = std::list<std::pair<K, V>>;
    std::size_t maxEntries_;
    Order order_;
    std::unordered_map<K, typename Order::iterator> index_;
    CacheEntryRemovedListener* listener_ = nullptr;
};

}  // namespace tarvox::extra
