/*
 * Keeps the fixed table of widget kinds and what is bound to each: class, constructors, properties
 * and construction signature. The table is built on first use, and init() then has the widget
 * classes bind themselves through bindClass() and defineProperty() before it records the
 * signatures of the skin-based kinds. Lookups go by constant name, by full class name or by C++
 * type, and the last uses a map that bindClass() and unbindClass() keep in step with the kinds.
 * New widgets come from the bound constructors, so an unregistered kind yields nullptr.
 */
#include "KORVEL2/types/WidgetType.hpp"

#include <array>
#include <map>
#include <typeindex>

#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"

namespace KORVEL2::types {

namespace {
constexpr const char* TAG = "WidgetType";
}

// Owner of the kinds. They sit on the heap and are never moved, so the pointers in values and in
// the map, and the reference each builder keeps to its kind, stay valid.
struct WidgetTypeTable {
    std::vector<std::unique_ptr<WidgetType>> kinds;
    std::vector<WidgetType*> values;
    std::map<std::type_index, WidgetType*> classToDescriptor;

    WidgetTypeTable() {
        struct Row {
            const char* constant;
            const char* simpleName;
            bool skinBased;
        };
        // The row order is the ordinal and the index used by the accessors below: LABEL is row 1
        // and LABEL() returns values[1]. Inserting or moving a row means renumbering those
        // accessors.
        static constexpr std::array<Row, 21> rows{{
            {"NONE", "Actor", false},
            {"LABEL", "QEVLabel", true},
            {"IMAGE", "QEVImage", false},
            {"TEXTBUTTON", "QEVTextButton", true},
            {"IMAGEBUTTON", "QEVImageButton", true},
            {"CHECKBOX", "QEVCheckBox", true},
            {"TEXTFIELD", "QEVTextField", true},
            {"TEXTAREA", "QEVTextArea", true},
            {"STRINGLIST", "QEVStringList", true},
            {"SLIDERHORIZONTAL", "QEVSliderHorizontal", true},
            {"SLIDERVERTICAL", "QEVSliderVertical", true},
            {"PROGRESSBAR", "QEVProgressBar", false},
            {"PARTICLES", "QEVParticles", false},
            {"ANIMATION", "QEVAnimation", false},
            {"GROUP", "QEVGroup", false},
            {"WINDOW", "QEVWindow", true},
            {"DIALOG", "QEVDialog", true},
            {"SCROLLPANE", "QEVScrollPane", true},
            {"DRAGSIMPLE", "QEVDragSimple", false},
            {"DRAGSOURCE", "QEVDragSource", false},
            {"DRAGTARGET", "QEVDragTarget", false},
        }};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Plain new, because the constructor is private and only this friend can call it;
            // std::make_unique could not.
            kinds.emplace_back(new WidgetType(static_cast<int>(i), rows[i].constant, rows[i].simpleName,
                                              rows[i].skinBased));
            values.push_back(kinds.back().get());
        }
        // The plain actor is the class of NONE; it has no properties.
        WidgetType& none = *values[0];
        none.fullClassName_ = "gdx.Actor";
        none.widgetClass_ = &typeid(gdx::Actor);
        none.defaultConstructor_ = [] { return std::make_shared<gdx::Actor>(); };
        classToDescriptor[std::type_index(typeid(gdx::Actor))] = &none;
    }

    static WidgetTypeTable& get() {
        static WidgetTypeTable table;
        return table;
    }
};

// The full name is built from name_, which works because name_ is declared before fullClassName_
// and members are initialised in declaration order.
WidgetType::WidgetType(int ordinal, std::string constantName, std::string simpleName, bool skinBased)
    : ordinal_(ordinal),
      constantName_(std::move(constantName)),
      name_(std::move(simpleName)),
      fullClassName_(std::string(WIDGET_NAMESPACE) + "." + name_),
      skinBased_(skinBased),
      builder_(*this) {}

WidgetType& WidgetType::NONE() { return *WidgetTypeTable::get().values[0]; }
WidgetType& WidgetType::LABEL() { return *WidgetTypeTable::get().values[1]; }
WidgetType& WidgetType::IMAGE() { return *WidgetTypeTable::get().values[2]; }
WidgetType& WidgetType::TEXTBUTTON() { return *WidgetTypeTable::get().values[3]; }
WidgetType& WidgetType::IMAGEBUTTON() { return *WidgetTypeTable::get().values[4]; }
WidgetType& WidgetType::CHECKBOX() { return *WidgetTypeTable::get().values[5]; }
WidgetType& WidgetType::TEXTFIELD() { return *WidgetTypeTable::get().values[6]; }
WidgetType& WidgetType::TEXTAREA() { return *WidgetTypeTable::get().values[7]; }
WidgetType& WidgetType::STRINGLIST() { return *WidgetTypeTable::get().values[8]; }
WidgetType& WidgetType::SLIDERHORIZONTAL() { return *WidgetTypeTable::get().values[9]; }
WidgetType& WidgetType::SLIDERVERTICAL() { return *WidgetTypeTable::get().values[10]; }
WidgetType& WidgetType::PROGRESSBAR() { return *WidgetTypeTable::get().values[11]; }
WidgetType& WidgetType::PARTICLES() { return *WidgetTypeTable::get().values[12]; }
WidgetType& WidgetType::ANIMATION() { return *WidgetTypeTable::get().values[13]; }
WidgetType& WidgetType::GROUP() { return *WidgetTypeTable::get().values[14]; }
WidgetType& WidgetType::WINDOW() { return *WidgetTypeTable::get().values[15]; }
WidgetType& WidgetType::DIALOG() { return *WidgetTypeTable::get().values[16]; }
WidgetType& WidgetType::SCROLLPANE() { return *WidgetTypeTable::get().values[17]; }
WidgetType& WidgetType::DRAGSIMPLE() { return *WidgetTypeTable::get().values[18]; }
WidgetType& WidgetType::DRAGSOURCE() { return *WidgetTypeTable::get().values[19]; }
WidgetType& WidgetType::DRAGTARGET() { return *WidgetTypeTable::get().values[20]; }

const std::vector<WidgetType*>& WidgetType::values() { return WidgetTypeTable::get().values; }

// Matches the exact, case-sensitive constant name; "NONE" is found as well.
WidgetType* WidgetType::valueOf(std::string_view constantName) {
    for (WidgetType* kind : values())
        if (kind->constantName_ == constantName) return kind;
    return nullptr;
}

// The map is keyed by exact type, so a subclass of a registered class is not found and falls back
// to NONE.
WidgetType& WidgetType::getType(const std::type_info& widgetClass) {
    auto& map = WidgetTypeTable::get().classToDescriptor;
    auto it = map.find(std::type_index(widgetClass));
    return it == map.end() ? NONE() : *it->second;
}

// typeid on a reference gives the object's dynamic class only if gdx::Actor has a virtual method;
// without one, each widget would come out as a plain actor.
WidgetType& WidgetType::getType(const gdx::Actor& widget) { return getType(typeid(widget)); }

// Unregistered kinds are passed over even when the name matches. NONE is bound from the start, so
// "gdx.Actor" finds it.
WidgetType* WidgetType::forClassName(std::string_view fullClassName) {
    for (WidgetType* kind : values())
        if (kind->isRegistered() && kind->fullClassName_ == fullClassName) return kind;
    return nullptr;
}

bool WidgetType::init() {
    // The static's initialiser runs the registrations on the first call only. The loop below runs
    // on each call and records the signatures again from the current bindings.
    static const bool registered = [] {
        registerWidgetKinds();
        return true;
    }();
    (void)registered;
    for (WidgetType* kind : values())
        if (!kind->setSerializationConstructor()) return false;
    return true;
}

// Walks this kind's table, so both widgets should be of this kind. Nothing checks the outcome of a
// setter, and the later properties are still copied.
void WidgetType::copyProperties(gdx::Actor& from, gdx::Actor& to) const {
    for (const auto& entry : propertySet_) entry.second.setValue(to, entry.second.getValue(from));
}

std::shared_ptr<gdx::Actor> WidgetType::constructDefault() const {
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    return defaultConstructor_ ? defaultConstructor_() : nullptr;
}

std::shared_ptr<gdx::Actor> WidgetType::constructWithSkin(const std::string& skinName,
                                                          const std::string& styleName) const {
    return skinStyleConstructor_ ? skinStyleConstructor_(skinName, styleName) : nullptr;
}

// Builds the widget, names it, then applies the starting values of its kind. A TEXTFIELD, for
// example, is made with ("uiskin", "default"), gets width 150 with its height left as constructed,
// and has Text set to "<Empty>".
std::shared_ptr<gdx::Actor> WidgetType::createInstance(const std::string& widgetName) const {
    std::shared_ptr<gdx::Actor> widget;
    if (skinBased_) {
        const bool slider = this == &SLIDERHORIZONTAL() || this == &SLIDERVERTICAL();
        widget = constructWithSkin("uiskin", slider ? "default-horizontal" : "default");
    } else {
        widget = constructDefault();
    }
    if (!widget) {
        gdx::Log::error(TAG, "Cannot create a widget of kind " + constantName_ + ": its class is not registered");
        return nullptr;
    }
    widget->setName(widgetName);
    // A key that the kind's table does not define is skipped without a message.
    auto set = [&](const char* key, PropertyValue value) {
        if (const Property* p = getProperty(key)) p->setValue(*widget, value);
    };
    if (this == &SCROLLPANE() || this == &GROUP()) widget->setSize(150, 150);
    if (this == &IMAGE() || this == &PROGRESSBAR() || this == &PARTICLES() || this == &ANIMATION() ||
        this == &DRAGSOURCE() || this == &DRAGTARGET())
        widget->setSize(50, 50);
    if (this == &SLIDERHORIZONTAL() || this == &SLIDERVERTICAL()) widget->setSize(150, 50);
    if (this == &TEXTFIELD() || this == &TEXTAREA()) {
        widget->setWidth(150);
        set("Text", std::string("<Empty>"));
    }
    if (this == &STRINGLIST()) set("Item", std::string("<Empty>"));
    if (this == &IMAGE() || this == &PROGRESSBAR()) set("Glyph", std::string("uiskin/white"));
    if (this == &DRAGSIMPLE() || this == &DRAGSOURCE() || this == &DRAGTARGET())
        set("Active", std::string("uiskin/white"));
    return widget;
}

void WidgetType::defineProperty(Property property) {
    // The key is copied out first, because the property is moved from in the next statement.
    std::string key = property.getName();
    propertySet_.put(key, std::move(property));
}

bool WidgetType::setSerializationConstructor() {
    // Kinds with nothing to record count as success, so init() goes on past them.
    if (!skinBased_ || !isRegistered()) return true;
    const Property* skin = getProperty("Skin");
    const Property* style = getProperty("Style");
    if (!skinStyleConstructor_ || !skin || !style) {
        gdx::Log::error(TAG, "Kind " + constantName_ + " has no constructor taking (Skin, Style)");
        return false;
    }
    // The closure holds its own copy of the constructor and does not refer to this kind, so
    // clearing the member later does not affect a signature already copied out.
    SkinStyleConstructor ctor = skinStyleConstructor_;
    builder_.setConstructor(ConstructorSignature(
        name_ + "(skinName, styleName)",
        [ctor](const std::vector<PropertyValue>& arguments) -> std::shared_ptr<gdx::Actor> {
            // Arguments go by position, skin name first. A wrong count or a value that is not a
            // string, such as monostate, gives nullptr instead of a widget.
            if (arguments.size() != 2) return nullptr;
            const std::string* skinName = std::get_if<std::string>(&arguments[0]);
            const std::string* styleName = std::get_if<std::string>(&arguments[1]);
            if (!skinName || !styleName) return nullptr;
            return ctor(*skinName, *styleName);
        },
        {*skin, *style}));
    return true;
}

// Starts a binding afresh, so it must come before the defineProperty() calls: properties defined
// earlier are cleared here.
void WidgetType::bindClass(const std::type_info& widgetClass, DefaultConstructor defaultConstructor,
                           SkinStyleConstructor skinStyleConstructor) {
    auto& map = WidgetTypeTable::get().classToDescriptor;
    // On a rebind the previous class must leave the map, or getType() would still lead from it to
    // this kind.
    if (widgetClass_) map.erase(std::type_index(*widgetClass_));
    widgetClass_ = &widgetClass;
    defaultConstructor_ = std::move(defaultConstructor);
    skinStyleConstructor_ = std::move(skinStyleConstructor);
    propertySet_.clear();
    map[std::type_index(widgetClass)] = this;
}

void WidgetType::unbindClass() {
    // NONE keeps its binding, as it is the fallback of getType().
    if (this == &NONE()) return;
    if (widgetClass_) {
        // The map key comes from widgetClass_, so the entry has to go before the pointer is
        // cleared.
        WidgetTypeTable::get().classToDescriptor.erase(std::type_index(*widgetClass_));
        builder_.setConstructor(ConstructorSignature());
    }
    widgetClass_ = nullptr;
    defaultConstructor_ = nullptr;
    skinStyleConstructor_ = nullptr;
    propertySet_.clear();
}

}  // namespace KORVEL2::types
