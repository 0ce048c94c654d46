#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "KORVEL2/types/Property.hpp"
#include "KORVEL2/types/WidgetBuilder.hpp"
#include "gdx/core/OrderedMap.hpp"

namespace gdx {
class Actor;
}

namespace KORVEL2::types {

// The 21 widget kinds an actor list can hold. Each kind has its simple class name ("QEVLabel"),
// the full name that actor-list lines carry ("com.mossgate.KORVEL2.actors.widgets.QEVLabel"), its
// ordered property table and its line builder.
//
// Widget classes register themselves: each widget class has a static registerKind() that binds
// its class, its constructors and its property table to its constant (see PropertyTable.hpp):
//
//     void QEVLabel::registerKind() {
//         types::registerWidgetClass<QEVLabel>(types::WidgetType::LABEL(), &types::PropertyTable<QEVLabel>::label);
//     }
//
// and one line in registerWidgetKinds() (WidgetKinds.cpp) calls it. A kind whose class has not
// registered has an empty table and no class; a line naming it yields no widget. init() runs the
// registrations and then records every kind's construction signature, in constant order; call it
// once at start, before the first actor list is read (it may be called again; it changes nothing
// then).
class WidgetType {
public:
    using DefaultConstructor = std::function<std::shared_ptr<gdx::Actor>()>;
    using SkinStyleConstructor =
        std::function<std::shared_ptr<gdx::Actor>(const std::string& skinName, const std::string& styleName)>;

    static constexpr const char* WIDGET_NAMESPACE = "com.mossgate.KORVEL2.actors.widgets";

    static WidgetType& NONE();
    static WidgetType& LABEL();
    static WidgetType& IMAGE();
    static WidgetType& TEXTBUTTON();
    static WidgetType& IMAGEBUTTON();
    static WidgetType& CHECKBOX();
    static WidgetType& TEXTFIELD();
    static WidgetType& TEXTAREA();
    static WidgetType& STRINGLIST();
    static WidgetType& SLIDERHORIZONTAL();
    static WidgetType& SLIDERVERTICAL();
    static WidgetType& PROGRESSBAR();
    static WidgetType& PARTICLES();
    static WidgetType& ANIMATION();
    static WidgetType& GROUP();
    static WidgetType& WINDOW();
    static WidgetType& DIALOG();
    static WidgetType& SCROLLPANE();
    static WidgetType& DRAGSIMPLE();
    static WidgetType& DRAGSOURCE();
    static WidgetType& DRAGTARGET();

    // Every kind in constant order.
    static const std::vector<WidgetType*>& values();
    // The kind of that constant name ("LABEL"), or nullptr.
    static WidgetType* valueOf(std::string_view constantName);
    // The kind registered for exactly this class; NONE for any other class (subclasses included).
    static WidgetType& getType(const std::type_info& widgetClass);
    static WidgetType& getType(const gdx::Actor& widget);
    // The registered kind whose widget class has this full name, or nullptr.
    static WidgetType* forClassName(std::string_view fullClassName);

    // Runs the widget classes' registrations (once) and records each kind's construction signature,
    // in constant order. False when a kind could not record its signature (logged); the kinds after
    // it then have none.
    static bool init();

    WidgetType(const WidgetType&) = delete;
    WidgetType& operator=(const WidgetType&) = delete;

    int ordinal() const { return ordinal_; }
    const std::string& constantName() const { return constantName_; }
    // The widget class's simple name ("QEVLabel").
    const std::string& getName() const { return name_; }
    const std::string& getFullClassName() const { return fullClassName_; }
    // Whether the kind is built from a skin and a style name (its signature is Skin, Style).
    bool isSkinBased() const { return skinBased_; }
    bool isRegistered() const { return widgetClass_ != nullptr; }
    const std::type_info* getWidgetClass() const { return widgetClass_; }

    const gdx::OrderedMap<std::string, Property>& getPropertySet() const { return propertySet_; }
    const Property* getProperty(const std::string& key) const { return propertySet_.get(key); }
    WidgetBuilder& getBuilder() { return builder_; }
    const WidgetBuilder& getBuilder() const { return builder_; }

    // For every property of the table, in order and whatever its flags: to.set(from.get()).
    void copyProperties(gdx::Actor& from, gdx::Actor& to) const;
    // A new widget of the kind as an editor makes one (skin "uiskin", style "default"; starting
    // sizes and contents per kind); nullptr when the kind's class is not registered.
    std::shared_ptr<gdx::Actor> createInstance(const std::string& name) const;
    // A widget made with the constructor without arguments; nullptr when the class has none.
    std::shared_ptr<gdx::Actor> constructDefault() const;
    // A widget made from a skin and a style name; nullptr when the class has no such constructor.
    std::shared_ptr<gdx::Actor> constructWithSkin(const std::string& skinName, const std::string& styleName) const;

    // Adds a property (a repeated key replaces the earlier definition in its place).
    void defineProperty(Property property);
    // Records the construction signature with the builder; nothing for kinds without one. False
    // (logged) when a skin-based kind lacks its constructor or its Skin and Style properties.
    bool setSerializationConstructor();

    // Used by registerWidgetClass: binds the class and its constructors and empties the table.
    void bindClass(const std::type_info& widgetClass, DefaultConstructor defaultConstructor,
                   SkinStyleConstructor skinStyleConstructor);
    // Forgets the class, its constructors, its table and its signature (the kind is then as if its
    // class never registered).
    void unbindClass();

private:
    WidgetType(int ordinal, std::string constantName, std::string simpleName, bool skinBased);
    friend struct WidgetTypeTable;

    int ordinal_;
    std::string constantName_;
    std::string name_;
    std::string fullClassName_;
    bool skinBased_;
    const std::type_info* widgetClass_ = nullptr;
    DefaultConstructor defaultConstructor_;
    SkinStyleConstructor skinStyleConstructor_;
    gdx::OrderedMap<std::string, Property> propertySet_;
    WidgetBuilder builder_;
};

// Calls every widget class's registerKind() (WidgetKinds.cpp). WidgetType::init() runs it once.
void registerWidgetKinds();

}  // namespace KORVEL2::types
