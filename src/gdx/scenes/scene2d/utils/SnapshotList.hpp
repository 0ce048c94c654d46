#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace gdx {

// A vector that may change while someone walks over it: snapshot() hands out the current contents,
// and the first change made while a snapshot is alive copies the vector first (copy on write).
// Children, listeners and touch focuses use it so that handlers may add or remove entries safely.
template <class T>
class SnapshotList {
public:
    using Vector = std::vector<T>;

    const Vector& items() const { return *data_; }
    std::shared_ptr<const Vector> snapshot() const { return data_; }

    // The vector to change; copied first when a snapshot of it is alive.
    Vector& edit() {
        if (data_.use_count() > 1) data_ = std::make_shared<Vector>(*data_);
        return *data_;
    }

    std::size_t size() const { return data_->size(); }
    bool empty() const { return data_->empty(); }

    template <class U>
    int indexOf(const U* item) const {
        const Vector& v = *data_;
        for (std::size_t i = 0; i < v.size(); i++)
            if (v[i].get() == item) return static_cast<int>(i);
        return -1;
    }

private:
    std::shared_ptr<Vector> data_ = std::make_shared<Vector>();
};

}  // namespace gdx
