#include "glimmerfolds/modelview/ObjectModel.hpp"

#include <algorithm>

namespace glimmerfolds::modelview {

void ObjectModel::attachView(ObjectViewBase* view) {
    if (!view) return;
    attachedViews.push_back(view);
    view->onAttach(*this);
}

void ObjectModel::detachAllViews() {
    // Every view hears onDetach in list order; the list is emptied afterwards.
    for (std::size_t i = 0; i < attachedViews.size(); ++i) attachedViews[i]->onDetach(*this);
    attachedViews.clear();
}

void ObjectModel::detachView(ObjectViewBase* view) {
    if (!view) return;
    view->onDetach(*this);
    auto it = std::find(attachedViews.begin(), attachedViews.end(), view);
    if (it != attachedViews.end()) attachedViews.erase(it);
}

}  // namespace glimmerfolds::modelview
