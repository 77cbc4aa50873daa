/*
 * Keeps a tree in which each parent owns its children, and carries activity, lookups and positions
 * through it. An object may hold a canvas node; position queries stop at the nearest one going up
 * and otherwise apply the plain parents' transforms. Activity flags are pushed down the tree
 * before components hear of the change. New components wait in the `World` until the outermost
 * `WiringScope` closes.
 */
#include "engine/objects/GameObject.h"

#include "engine/scene/World.h"
#include "engine/ui/Stage.h"

namespace engine {

WiringScope::WiringScope() {
    ++World::Current().wiringDepth;
}

WiringScope::~WiringScope() {
    World& world = World::Current();
    // Scopes nest, and only the one that brings the depth back to 0 wakes what was wired, so
    // components built inside another's constructor wait for it.
    if (--world.wiringDepth == 0) world.WakeWired();
}

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (isActiveSelf == active) return;
    isActiveSelf = active;
    RefreshActivity();
}

// All flags change before the first callback runs, so a callback that switches objects again finds a consistent tree.
void GameObject::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // Routines are stopped before `Reconcile` runs `OnDisable`.
    if (!isActiveInHierarchy) {
        for (Component* component : affected) component->StopAllCoroutines();
    }
    for (Component* component : affected) component->Reconcile();
}

void GameObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = isActiveSelf && !isBeingDestroyed && (!parent || parent->isActiveInHierarchy);
    // An item inside another item is hidden with it; one under a plain object has to be told.
    if (node) node->SetVisible(parent->node ? isActiveSelf : active);
    // This comes after the node update because an object switched on under an inactive parent
    // changes its own flag but not this result. The walk can end here, since children depend on it
    // only through `isActiveInHierarchy`.
    if (active == isActiveInHierarchy) return;
    isActiveInHierarchy = active;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->PropagateActivity(affected);
}

void GameObject::Destroy() {
    // Only queues the object, so nothing is freed under a caller that is still running.
    World::Current().doomed.emplace_back(this);
}

void GameObject::DontDestroyOnLoad() {
    SetParent(*World::Current().persistentRoot);
}

void GameObject::ExpireTree() {
    Expire();
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireTree();
}

GameObject& GameObject::CreateChild(std::string childName, bool active) {
    auto child = std::make_unique<GameObject>(std::move(childName));
    child->isActiveSelf = active;
    // Set directly and without callbacks, as a new object has no components yet.
    child->isActiveInHierarchy = active && isActiveInHierarchy;
    child->layer = layer;
    return Adopt(std::move(child));
}

GameObject& GameObject::Load(std::string_view layout) {
    Stage* stage = World::Current().stage;
    if (!stage) throw std::logic_error(fmt::format("cannot load {} without a stage", layout));
    GameObject& loaded = Adopt(stage->Load(layout, NearestItem()));
    // `CreateChild` has already set the activity flags, so this serves to tell the node whether it
    // shows, which matters under a plain parent.
    loaded.RefreshActivity();
    return loaded;
}

GameObject& GameObject::Adopt(LoadedItem item) {
    GameObject& object = CreateChild(std::move(item.name), item.isVisible);
    object.node = std::move(item.node);
    // Written straight to the fields. `localTurn` is not updated here; the transform functions
    // turn to the node before they would read it.
    object.localScale = Vec2(item.scale);
    object.localRotation = item.rotation;
    for (LoadedItem& child : item.children) object.Adopt(std::move(child));
    return object;
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    child->parent = this;
    // A kept world position was worked out from the former ancestors.
    child->ForgetPositions();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::Detach() {
    // Needs a parent. The `parent` pointer is left as it was, which `SetSiblingIndex` relies on to
    // put the object back.
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void GameObject::SetParent(GameObject& newParent) {
    if (parent == &newParent) return;
    // `newParent` must not lie within this object's own subtree, or the subtree would end up
    // owning itself.
    newParent.Adopt(Detach());
    // Plain objects have no node, so the item hangs from the nearest one further up, or gets null
    // if there is none.
    if (node) node->SetParent(newParent.NearestItem());
    RefreshActivity();
}

int GameObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<GameObject>::get) -
                            parent->children.begin());
}

void GameObject::SetSiblingIndex(int index) {
    std::unique_ptr<GameObject> self = Detach();
    auto& siblings = parent->children;
    // The index counts the siblings without this object: moving A to 2 in A, B, C inserts it after
    // B and C.
    const auto place = siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    if (!node) return;
    // Plain siblings take no part in stacking, so the search skips to the next one with an item.
    const auto next = std::find_if(place + 1, siblings.end(), [](const auto& sibling) { return sibling->HasItem(); });
    node->StackBefore(next == siblings.end() ? nullptr : (*next)->node.get());
}

GameObject& GameObject::Find(std::string_view path) const {
    if (GameObject* found = TryFind(path)) return *found;
    throw std::runtime_error(fmt::format("{} has no item named \"{}\"", node ? node->Describe() : name, path));
}

// Searches breadth first, so the shallowest match wins. Each later part of the path may again lie
// at any depth below the match. The first match is final: if the rest is not found beneath it,
// other objects of the same name are not tried.
GameObject* GameObject::TryFind(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<const GameObject*> queue{this};
    // Walked by index because the queue grows during the loop, which would invalidate iterators.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->name == first) return slash == path.npos ? child.get() : child->TryFind(path.substr(slash + 1));
            if (!child->children.empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::Named(std::string_view wanted) const {
    std::vector<GameObject*> found;
    // A lambda cannot name itself, so it is passed in as `self`. A match is listed before the
    // matches beneath it.
    const auto visit = [&](const auto& self, const GameObject& object) -> void {
        for (const auto& child : object.children) {
            if (child->name == wanted) found.push_back(child.get());
            self(self, *child);
        }
    };
    visit(visit, *this);
    // Called for its exception: a plain name that matched nothing here fails there too.
    if (found.empty()) Find(wanted);
    return found;
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
    component->hooks = hooks;
    // The raw pointer stays good after the move below, which hands over ownership but leaves the
    // component where it is.
    World::Current().unwired.push_back(component.get());
    components.push_back(std::move(component));
}

void GameObject::CollectComponents(std::vector<Component*>& found) const {
    for (const auto& component : components) found.push_back(component.get());
    for (const auto& child : children) child->CollectComponents(found);
}

Node* GameObject::NearestItem() const {
    if (node) return node.get();
    return parent ? parent->NearestItem() : nullptr;
}

Node& GameObject::Item() const {
    if (!node) throw std::logic_error(fmt::format("\"{}\" is not a canvas item", name));
    return *node;
}

void GameObject::MoveItem() {
    // The caller must know that there is a node.
    node->SetOffset(localPosition);
}

void GameObject::SetLocalRotation(float degrees) {
    localRotation = degrees;
    // Kept as a unit vector so that transforming a point needs no sine or cosine.
    localTurn = UnitVector(degrees);
    if (node) node->SetRotation(degrees);
    OnMoved();
}

void GameObject::SetLocalScale(Vec2 scale) {
    localScale = scale;
    if (node) node->SetScale(scale);
    OnMoved();
}

// Without a canvas item on the way up, the plain objects above that are not at rest in their parents each transform the
// point in turn, which is what TransformPoint does; the position is then kept.
Vec2 GameObject::FindPosition() const {
    if (node) return ComputePosition();
    Vec2 point = localPosition;
    for (const GameObject* above = parent; above; above = above->parent) {
        if (above->node) return IsLocalSpaceWorldSpace() ? localPosition : ComputePosition();
        if (!above->isIdentity) point = above->localPosition + Rotated(point * above->localScale, above->localTurn);
    }
    worldPosition = point;
    hasWorldPosition = true;
    return point;
}

// An item's children follow it on the canvas, so none of them keeps a position.
void GameObject::ForgetPositions() {
    hasWorldPosition = false;
    for (const auto& child : children) {
        if (!child->node) child->ForgetPositions();
    }
}

Vec2 GameObject::ComputePosition() const {
    return node ? node->ToCanvas(Vec2(0)) : parent->TransformPoint(localPosition);
}

Vec2 GameObject::ComputeLocalPosition(Vec2 position) const {
    return node ? node->OffsetToReach(position) : parent->InverseTransformPoint(position);
}

float GameObject::Rotation() const {
    // Angles add up without wrapping: 270 under a parent at 180 gives 450.
    return localRotation + (parent ? parent->Rotation() : 0);
}

void GameObject::SetRotation(float degrees) {
    // To face 90 under parents that total 30, the local angle becomes 60.
    SetLocalRotation(degrees - (parent ? parent->Rotation() : 0));
}

// Up the tree in a loop, since the board's pieces ask at every step and most objects above them are plain.
Vec2 GameObject::TransformPoint(Vec2 local) const {
    Vec2 point = local;
    for (const GameObject* object = this; object; object = object->parent) {
        if (object->node) return object->node->ToCanvas(point);
        // Scale, then turn, then shift. With scale 2, a quarter turn and position (10, 0), the
        // point (2, 0) becomes (4, 0), (0, 4) and finally (10, 4).
        if (!object->isIdentity) point = object->localPosition + Rotated(point * object->localScale, object->localTurn);
    }
    return point;
}

Vec2 GameObject::InverseTransformPoint(Vec2 world) const {
    if (node) return node->FromCanvas(world);
    // Undoes `TransformPoint` from the outside in, so the ancestors come first.
    const Vec2 inParent = parent ? parent->InverseTransformPoint(world) : world;
    if (isIdentity) return inParent;
    // Negating y reverses the turn. In the example above, (10, 4) less (10, 0) is (0, 4), which
    // turns back to (4, 0) and divides to (2, 0).
    const Vec2 scaled = Rotated(inParent - localPosition, Vec2(localTurn.x, -localTurn.y));
    // An axis scaled to zero has no inverse, so it yields 0 instead of dividing by zero.
    return {localScale.x == 0 ? 0 : scaled.x / localScale.x, localScale.y == 0 ? 0 : scaled.y / localScale.y};
}

Vec2 GameObject::Size() const {
    // `Item` throws for a plain object, so size exists only on canvas items.
    return Item().Size();
}

void GameObject::SetWidth(float width) {
    Item().Set("width", double{width});
}

void GameObject::SetHeight(float height) {
    Item().Set("height", double{height});
}

}  // namespace engine
