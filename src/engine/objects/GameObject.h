#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/objects/Component.h"

namespace engine {

class Node;
struct LoadedItem;

/// Holds back the waking of new components until the outermost scope ends; they then wake in scene order.
class WiringScope {
public:
    WiringScope();
    ~WiringScope();
    WiringScope(const WiringScope&) = delete;
    WiringScope& operator=(const WiringScope&) = delete;
};

/// A named place in the scene's tree that carries components. It is either a point in the board's world or, when it
/// comes from a layout, a named item on the canvas.
class GameObject final : public Tracked {
public:
    explicit GameObject(std::string name);
    ~GameObject();

    const std::string& Name() const { return name; }

    void SetActive(bool active);
    bool IsActive() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }

    /// Takes effect at the end of the frame.
    void Destroy();
    /// Moves this object out of the scene, so that it survives scene loads.
    void DontDestroyOnLoad();

    // ---- Tree

    GameObject& CreateChild(std::string name, bool active = true);
    /// Instantiates assets/ui/<layout>.qml as a child. Every item with an objectName becomes an object.
    GameObject& Load(std::string_view layout);

    GameObject* Parent() const { return parent; }
    /// Keeps the local position, rotation and scale.
    void SetParent(GameObject& newParent);
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

    /// The nearest descendant of that name; "a/b" looks for b under a. Throws, naming the layout, when there is none.
    GameObject& Find(std::string_view path) const;
    GameObject* TryFind(std::string_view path) const;

    /// Every descendant of that name in scene order, as handles such as `Text`.
    template <class Handle = Ref<GameObject>>
    std::vector<Handle> FindAll(std::string_view name) const {
        std::vector<Handle> handles;
        for (GameObject* object : Named(name)) handles.emplace_back(*object);
        return handles;
    }

    // ---- Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        const WiringScope wiring;
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), HooksOf<T>());
        return added;
    }

    /// Adds a `T` to every descendant of that name.
    template <class T, class... Args>
    std::vector<Ref<T>> AddToAll(std::string_view name, const Args&... args) {
        std::vector<Ref<T>> added;
        for (GameObject* object : Named(name)) added.emplace_back(object->Add<T>(args...));
        return added;
    }

    /// A new child that carries a `T`: the layout `T::kLayout` when the class names one, or else an empty object.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        if constexpr (requires { T::kLayout; }) {
            return Load(T::kLayout).template Add<T>(std::forward<Args>(args)...);
        } else {
            return CreateChild({}).Add<T>(std::forward<Args>(args)...);
        }
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The first `T` on this object or below it, inactive ones included.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }

    // ---- Transform: y is up and angles are counter-clockwise degrees. For a canvas item the local position is its
    // offset from where the layout puts it, and the position is that of its centre on the canvas.

    Vec2 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec2 position) {
        localPosition = position;
        OnMoved();
    }
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

    Vec2 Position() const { return hasWorldPosition ? worldPosition : FindPosition(); }
    void SetPosition(Vec2 position) {
        SetLocalPosition(IsLocalSpaceWorldSpace() ? position : ComputeLocalPosition(position));
    }
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 Right() const { return UnitVector(Rotation()); }
    Vec2 Up() const { return Rotated({0, 1}, Right()); }
    void SetUp(Vec2 direction) { SetRotation(SignedAngle({0, 1}, direction)); }
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    /// The canvas item's size. Setting it replaces the layout's width or height; anchors still hold.
    Vec2 Size() const;
    void SetWidth(float width);
    void SetHeight(float height);

    /// The canvas item behind this object. Throws for an object of the board's world.
    Node& Item() const;
    bool HasItem() const { return node != nullptr; }

    /// For queries and cameras, 0 to 31.
    int layer = 0;

private:
    friend class World;

    template <class T>
    static constexpr std::uint8_t HooksOf() {
        // A class that leaves a callback alone inherits Component's, and is not called for it.
        using Inherited = void (Component::*)();
        constexpr bool skipsFixed = requires {
            requires std::same_as<decltype(&T::FixedUpdate), Inherited>;
        };
        constexpr bool skipsUpdate = requires {
            requires std::same_as<decltype(&T::Update), Inherited>;
        };
        constexpr bool skipsLate = requires {
            requires std::same_as<decltype(&T::LateUpdate), Inherited>;
        };
        return (skipsFixed ? 0 : Component::kFixedUpdate) | (skipsUpdate ? 0 : Component::kUpdate) |
               (skipsLate ? 0 : Component::kLateUpdate);
    }

    bool IsLocalSpaceWorldSpace() const {
        if (node) return false;
        for (const GameObject* above = parent; above; above = above->parent) {
            if (!above->isIdentity) return false;
        }
        return true;
    }

    void OnMoved() {
        isIdentity = localPosition == Vec2(0) && localRotation == 0 && localScale == Vec2(1);
        if (node) {
            MoveItem();
        } else {
            ForgetPositions();
        }
    }

    void MoveItem();
    /// Computes the position, and keeps it when no canvas item lies above, whose layout could move it unseen.
    Vec2 FindPosition() const;
    /// After this object has moved: it and the plain objects below it compute their positions again.
    void ForgetPositions();
    Vec2 ComputePosition() const;
    Vec2 ComputeLocalPosition(Vec2 position) const;
    void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    GameObject& Adopt(LoadedItem item);
    std::unique_ptr<GameObject> Detach();
    Node* NearestItem() const;
    std::vector<GameObject*> Named(std::string_view name) const;
    void CollectComponents(std::vector<Component*>& found) const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void ExpireTree();

    std::string name;
    GameObject* parent = nullptr;
    Vec2 localPosition{0};
    Vec2 localScale{1};
    Vec2 localTurn{1, 0};
    float localRotation = 0;
    bool isIdentity = true;
    /// Whether `worldPosition` holds the position.
    mutable bool hasWorldPosition = false;
    mutable Vec2 worldPosition{0};
    bool isActiveSelf = true;
    bool isActiveInHierarchy = true;
    bool isBeingDestroyed = false;
    std::vector<std::unique_ptr<GameObject>> children;
    std::unique_ptr<Node> node;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
