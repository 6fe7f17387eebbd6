#pragma once
// The content of the "New Item" popup: a fixed icon or a placed picture, and a row of items.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

class UIPopupNewItem : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> goIcon;
    engine::Ref<engine::SceneObject> goIconContainer;
    engine::Ref<engine::SceneObject> goListContainer;
    // Distance between the centres of neighbouring items in the row, in the row's units.
    float listSpacing = 120;
    // A row wider than this (in the units the row sits in) shrinks to fit; 0: never.
    float listMaxWidth = 0;

    void useIcon();
    void useIconContainer();
    void useListContainer(bool b);
    void addToIconContainer(engine::SceneObject* go);
    void addToListContainer(engine::SceneObject* go);
    void clearIconContainer();
    void clearListContainer();

  private:
    void fitList();
    engine::Vec3 listScale_;
    bool listScaleKnown_ = false;
};
